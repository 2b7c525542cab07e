// The "Análise" commands on random tables, random ticks and random dialog
// answers: the summary (with its working), the frequency table, box plots,
// the pie chart, the regression chart with its estimate, residuals and
// working, data in classes, the ogive, the stem-and-leaf and the dot plot.
// Only FloatError may escape (arithmetic beyond the range reaches the error
// report). A chart is drawn at the picture's size with its explanation, or
// refused with its reason; a drawn chart tells itself (a sentence, elements
// whose sentences are said, a sound that renders) and every element sounds.
#include "FuzzCheck.h"
#include "FuzzGui.h"
#include "FuzzTable.h"

#include "charts/BoxPlot.h"
#include "charts/ChartTones.h"
#include "charts/DotPlot.h"
#include "charts/Ogive.h"
#include "charts/PieChart.h"
#include "charts/RegressionPlot.h"
#include "charts/ResidualPlot.h"
#include "core/Errors.h"
#include "stats/ClassTable.h"
#include "stats/FrequencyTable.h"
#include "stats/GroupedData.h"
#include "stats/Regression.h"
#include "stats/RegressionWorking.h"
#include "stats/Residuals.h"
#include "stats/Statistics.h"
#include "stats/StemAndLeaf.h"
#include "stats/Summary.h"


using namespace numivo;
using fuzztable::Quiet;

namespace {

const QSize ChartSize(335, 153);
// Low, so a whole chart's sound renders quickly.
constexpr int FuzzSampleRate = 2000;

template <typename Command>
void Guarded(Command command)
{
    try {
        command();
    } catch (const FloatError &) {
    }
}

// `answered`: the chart's columns were chosen (ticks, or "Seleccione"
// answered with some ticked); a cancelled or empty choice ends silently.
void CheckChart(const ChartResult &result, const Quiet &quiet, const char *name, bool answered = true)
{
    if (!result.drawn()) {
        FUZZ_CHECK(quiet.lines > 0 || !answered,
                   QStringLiteral("%1 refused without a reason").arg(QLatin1String(name)));
        return;
    }
    FUZZ_CHECK(result.picture.size() == ChartSize, QLatin1String(name));
    FUZZ_CHECK(quiet.lines > 0, QStringLiteral("%1 drawn without explanation").arg(QLatin1String(name)));
    const ChartAccount &account = result.account;
    FUZZ_CHECK(!account.description.isEmpty(), QStringLiteral("%1 without a description").arg(QLatin1String(name)));
    for (const ChartElement &element : account.elements)
        FUZZ_CHECK(!element.sentence.isEmpty(), QStringLiteral("%1: an element says nothing").arg(QLatin1String(name)));
    for (const QStringList &row : account.rows)
        FUZZ_CHECK(row.size() <= account.headings.size() || account.headings.isEmpty(),
                   QStringLiteral("%1: a row wider than the headings").arg(QLatin1String(name)));
    const SoundBuffer whole = ChartSound(account, FuzzSampleRate);
    Q_UNUSED(whole);
    for (int i = 0; i < account.elements.size(); ++i)
        Q_UNUSED(ElementSound(account, i, FuzzSampleRate));
}

bool Answered(int code)
{
    for (int ticks = 1; ticks < 8; ++ticks)
        if (code == SelectionCode(ticks & 1, ticks & 2, ticks & 4))
            return true;
    return false;
}

int AnyCode(FuzzedDataProvider &input)
{
    if (input.ConsumeIntegralInRange<int>(0, 7) == 0)
        return input.ConsumeIntegral<int>();
    return SelectionCode(input.ConsumeBool(), input.ConsumeBool(), input.ConsumeBool());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzgui::StartApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    DataTable table;
    fuzztable::Fill(table, input);
    const ColumnTicks ticks{input.ConsumeBool(), input.ConsumeBool(), input.ConsumeBool()};
    const int code = AnyCode(input);
    const QuartileRule rule = input.ConsumeBool() ? QuartileRule::Halves : QuartileRule::Percentiles;
    const bool outliers = input.ConsumeBool();
    const bool working = input.ConsumeBool();
    const int withCoordinates = input.ConsumeBool() ? 1 : 0;

    Guarded([&] {
        Quiet quiet;
        SummaryCommand(table, code, rule, quiet, quiet, working);
    });
    Guarded([&] {
        Quiet quiet;
        FrequencyTableCommand(table, code, quiet, quiet);
    });
    Guarded([&] {
        Quiet quiet;
        StemAndLeafCommand(table, code, quiet, quiet);
    });
    Guarded([&] {
        Quiet quiet;
        CheckChart(DrawBoxPlot(table, ticks, rule, ChartSize, quiet, quiet, outliers), quiet, "box plot");
    });
    Guarded([&] {
        Quiet quiet;
        CheckChart(DrawFrequencyBoxPlot(table, code, rule, ChartSize, quiet, quiet, outliers), quiet,
                   "frequency box plot", Answered(code));
    });
    Guarded([&] {
        Quiet quiet;
        CheckChart(DrawPieChart(table, ticks, ChartSize, quiet, quiet), quiet, "pie chart");
    });
    Guarded([&] {
        Quiet quiet;
        CheckChart(DrawDotPlot(table, ticks, ChartSize, quiet, quiet), quiet, "dot plot");
    });
    Guarded([&] {
        Quiet quiet;
        const RegressionChart regression = RegressionPlot(table, ticks, withCoordinates, ChartSize, quiet, quiet);
        CheckChart(regression.chart, quiet, "regression");
        FUZZ_CHECK(regression.fit.has_value() == regression.chart.drawn(), QStringLiteral("a line without its chart"));
        if (!regression.fit)
            return;
        const LinearRegression &fit = *regression.fit;
        RegressionWorkingLines(regression.source.xCells.mid(0, fit.n), regression.source.yCells.mid(0, fit.n), fit);
        ResidualLines(fit, ResidualsOf(fit));
        // "Estimar y" from a number on the display.
        const Extended x = input.ConsumeBool() ? Extended(input.ConsumeIntegralInRange<int>(-100000, 100000)) / 100
                                               : input.ConsumeFloatingPoint<long double>();
        if (std::isfinite(x)) {
            const Extended y = EstimateY(fit, FloatToStr(x));
            EstimateLines(fit, x, y);
        }
    });
    Guarded([&] {
        Quiet quiet;
        CheckChart(ResidualPlot(table, ticks, ChartSize, quiet, quiet).chart, quiet, "residual plot");
    });

    // Data in classes: the histogram's, or a first limit and a width typed.
    const int choice = input.ConsumeBool() ? ClassChoice::Histogram : ClassChoice::Chosen;
    const QString first = fuzztable::Cell(input), width = fuzztable::Cell(input);
    Guarded([&] {
        Quiet quiet;
        GroupingData grouping;
        StatResult ending;
        if (!ReadSelectedGroupingData(table, code, quiet, quiet, grouping, ending))
            return;
        ClassField field = ClassField::None;
        Quiet checked;
        const QStringList refusal = ClassesRefusal(grouping, first, width, checked, field);
        FUZZ_CHECK(refusal.isEmpty() == (checked.beeps == 0), QStringLiteral("a refusal without its beep"));
        FUZZ_CHECK(checked.lines == 0, QStringLiteral("the dialog's check wrote to the panel"));
        Quiet classes;
        ClassTableCommand(grouping, choice, first, width, classes, classes);
        if (choice == ClassChoice::Chosen)
            FUZZ_CHECK(refusal.isEmpty() == (classes.beeps == 0),
                       QStringLiteral("the dialog and the command disagree on '%1', '%2'").arg(first, width));
        Quiet ogive;
        CheckChart(DrawOgive(grouping, choice, first, width, ChartSize, ogive, ogive), ogive, "ogive");
    });
    return 0;
}

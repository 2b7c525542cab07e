// Time of each command on a full table (200 values in each of the three
// columns), as the user runs it: the statistics, the sort, a save and an open,
// each chart kind and the printed report on image pages. The goal is under a
// millisecond each; the summary at the end gives the median of each, to
// compare between runs.
#include "charts/BarChart.h"
#include "charts/BoxPlot.h"
#include "charts/DotPlot.h"
#include "charts/Histogram.h"
#include "charts/LineChart.h"
#include "charts/Ogive.h"
#include "charts/RegressionPlot.h"
#include "charts/ResidualPlot.h"
#include "charts/PieChart.h"
#include "charts/ScatterPlot.h"
#include "print/PrintedReport.h"
#include "stats/ClassTable.h"
#include "stats/FrequencyTable.h"
#include "stats/StemAndLeaf.h"
#include "stats/Statistics.h"
#include "stats/Summary.h"
#include "table/ColumnChecks.h"
#include "table/DataFile.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace numivo;

namespace {

struct Quiet : Beeper, InfoPanel {
    void beep() override {}
    void appendLine(const QString &) override {}
};

const QSize ChartSize(335, 153);

// Column 1 values with decimals, column 2 small whole frequencies, column 3
// values of both signs (the point charts then centre their axes); rows in
// random order, so the sort has work to do.
void Fill(DataTable &t)
{
    t.writeHeadings();
    std::mt19937 rng(20);
    std::uniform_int_distribution<int> value(0, 99999), frequency(1, 9), signedValue(-500, 500);
    for (int r = 1; r <= DataRows; ++r) {
        t.setCell(1, r, FloatToStr(value(rng) / 100.0L));
        t.setCell(2, r, QString::number(frequency(rng)));
        t.setCell(3, r, QString::number(signedValue(rng)));
    }
}

const DataTable &FullTable()
{
    static DataTable table;
    static const bool filled = (Fill(table), true);
    Q_UNUSED(filled);
    return table;
}

// Column 1 of 200 categories among seven colours, as a pie chart takes them;
// column 2 their frequencies.
const DataTable &CategoryTable()
{
    static DataTable table;
    static const bool filled = [] {
        table.writeHeadings();
        const char *names[] = {"Azul", "Verde", "Amarelo", "Vermelho", "Laranja", "Castanho", "Violeta"};
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pick(0, 6), frequency(1, 9);
        for (int r = 1; r <= DataRows; ++r) {
            table.setCell(1, r, QString::fromUtf8(names[pick(rng)]));
            table.setCell(2, r, QString::number(frequency(rng)));
        }
        return true;
    }();
    Q_UNUSED(filled);
    return table;
}

// Two columns of 200 marks out of 20 with one decimal, as a stem-and-leaf
// diagram takes them: 21 stems, 400 leaves back to back.
const DataTable &MarksTable()
{
    static DataTable table;
    static const bool filled = [] {
        table.writeHeadings();
        std::mt19937 rng(31);
        std::uniform_int_distribution<int> tenths(0, 200);
        for (int r = 1; r <= DataRows; ++r) {
            table.setCell(1, r, FloatToStr(tenths(rng) / 10.0L));
            table.setCell(2, r, FloatToStr(tenths(rng) / 10.0L));
        }
        return true;
    }();
    Q_UNUSED(filled);
    return table;
}

template <typename Command>
void Run(benchmark::State &state, Command command)
{
    Quiet quiet;
    for (auto _ : state)
        benchmark::DoNotOptimize(command(quiet));
}

void ColumnChecks(benchmark::State &state)
{
    Run(state, [](Quiet &) {
        int n = 0;
        for (int c = 1; c <= 3; ++c)
            n += ValidateColumn(FullTable(), c).size() + CountColumnEntries(FullTable(), c);
        return n;
    });
}

void Mean(benchmark::State &state) { Run(state, [](Quiet &q) { return ColumnMean(FullTable(), 1, q, q).value; }); }
void Median(benchmark::State &state) { Run(state, [](Quiet &q) { return ColumnMedian(FullTable(), 1, q, q).value; }); }
void SampleDeviation(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return ColumnStdDev(FullTable(), 1, Deviation::Sample, q, q).value; });
}
void PopulationDeviation(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return ColumnStdDev(FullTable(), 1, Deviation::Population, q, q).value; });
}
// Values in column 1, frequencies in column 2.
void FrequencyTableMean(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return FrequencyMean(FullTable(), 120, q, q).value; });
}
void FrequencyTableMedian(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return FrequencyMedian(FullTable(), 120, q, q).value; });
}
void FrequencyTableDeviation(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return FrequencyWeightedStdDev(FullTable(), 120, Deviation::Sample, q, q).value; });
}
void ColumnTotals(benchmark::State &state)
{
    const QString separator = TotalsSeparator();
    Run(state, [&](Quiet &q) {
        qsizetype length = 0;
        for (int c = 1; c <= 3; ++c)
            length += ColumnTotal(FullTable(), c, separator, q, q).size();
        return length;
    });
}

// The summary of column 1 (200 distinct values) and of column 1 weighted by
// column 2; the frequency tables of the same and of 200 categories.
void SummaryOneColumn(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return SummaryCommand(FullTable(), 100, QuartileRule::Halves, q, q).scrollPanel; });
}
void SummaryWeighted(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return SummaryCommand(FullTable(), 120, QuartileRule::Percentiles, q, q).scrollPanel; });
}
void FrequencyTableOneColumn(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return FrequencyTableCommand(FullTable(), 100, q, q).scrollPanel; });
}
void FrequencyTableCategories(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return FrequencyTableCommand(CategoryTable(), 100, q, q).scrollPanel; });
}

// Sorted by column 1, the others moving along; the unsorted table comes back
// between runs, outside the time.
// "Tabela de classes" as the user runs it: the columns read, the histogram's
// classes worked out for the dialog, then the table of the classes chosen.
bool ClassTable(Quiet &q, int code, int choice, const QString &first, const QString &width)
{
    GroupingData data;
    StatResult ending;
    if (!ReadSelectedGroupingData(FullTable(), code, q, q, data, ending))
        return false;
    benchmark::DoNotOptimize(HistogramClassesOf(data));
    return ClassTableCommand(data, choice, first, width, q, q).scrollPanel;
}
void ClassTableHistogram(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return ClassTable(q, 100, ClassChoice::Histogram, {}, {}); });
}
void ClassTableWeighted(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return ClassTable(q, 120, ClassChoice::Chosen, QStringLiteral("0"), QStringLiteral("20")); });
}

void StemAndLeafBackToBack(benchmark::State &state)
{
    Run(state, [](Quiet &q) { return StemAndLeafCommand(MarksTable(), 120, q, q).scrollPanel; });
}

void Sort(benchmark::State &state)
{
    Quiet quiet;
    DataTable table;
    for (auto _ : state) {
        state.PauseTiming();
        table.assign(FullTable());
        state.ResumeTiming();
        benchmark::DoNotOptimize(SortColumns(table, 2, quiet, quiet));
    }
}

// A real file in a temporary folder, the save with its flush to the disk.
void SaveAndOpen(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dados.imp"));
    DataTable opened;
    for (auto _ : state) {
        SaveDataFile(FullTable(), path);
        OpenDataFile(opened, path);
    }
}

// The same without the disk: the file's bytes written and read in memory.
void EncodeAndDecode(benchmark::State &state)
{
    DataTable opened;
    for (auto _ : state) {
        const DataFileContents contents = DecodeDataFile(EncodeDataFile(FullTable()));
        opened.assign(contents.columns, contents.rows, contents.cells);
    }
}

// A chart the checks refuse would time the refusal alone.
template <typename Chart>
void ChartOf(benchmark::State &state, Chart chart)
{
    Quiet quiet;
    if (!chart(quiet).drawn()) {
        state.SkipWithError("the chart was refused");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(chart(quiet).picture);
}

// The polygon of the histogram's classes, from the ticks to the picture.
void OgiveHistogramClasses(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) {
        GroupingData data;
        if (!ReadTickedGroupingData(FullTable(), {true, false, false}, q, q, data))
            return ChartResult{};
        return DrawOgive(data, ClassChoice::Histogram, {}, {}, ChartSize, q, q);
    });
}

// Column 2's 200 values among nine: stacks of two data a dot. (Columns of
// 200 distinct values are refused: their dots would touch.)
void DotPlotOneColumn(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return DrawDotPlot(FullTable(), {false, true, false}, ChartSize, q, q); });
}

// One column: the frequencies of column 2's nine values; two: column 2's
// values weighted by column 1.
void BarChartOneColumn(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return DrawBarChart(FullTable(), {false, true, false}, ChartSize, q, q); });
}
void BarChartWeighted(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return DrawBarChart(FullTable(), {true, true, false}, ChartSize, q, q); });
}
void HistogramOneColumn(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return DrawHistogram(FullTable(), {true, false, false}, ChartSize, q, q); });
}
void HistogramWeighted(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return DrawHistogram(FullTable(), {true, true, false}, ChartSize, q, q); });
}
// Columns 1 and 2 in the first quadrant; 1 and 3 about the centre.
void LineChartFirstQuadrant(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return LineChart(FullTable(), {true, true, false}, 1, ChartSize, q, q); });
}
void LineChartCentred(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return LineChart(FullTable(), {true, false, true}, 1, ChartSize, q, q); });
}
void ScatterFirstQuadrant(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return ScatterPlot(FullTable(), {true, true, false}, 1, ChartSize, q, q); });
}
void ScatterCentred(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return ScatterPlot(FullTable(), {true, false, true}, 1, ChartSize, q, q); });
}

// The points on scales of their own, the line and its figures.
ChartResult Regression(Quiet &q, const ColumnTicks &ticks, int withCoordinates = 1)
{
    return RegressionPlot(FullTable(), ticks, withCoordinates, ChartSize, q, q).chart;
}
void RegressionPositive(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return Regression(q, {true, true, false}); });
}
void RegressionBothSigns(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return Regression(q, {true, false, true}); });
}
// "Resíduos": every residual on the typed digits, their table and plot.
void ResidualsPlot(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return ResidualPlot(FullTable(), {true, false, true}, ChartSize, q, q).chart; });
}
// "Estimar y": ŷ on the typed digits, from the line of the last run.
void EstimateOnTheDigits(benchmark::State &state)
{
    Quiet quiet;
    const RegressionChart chart = RegressionPlot(FullTable(), {true, false, true}, 0, ChartSize, quiet, quiet);
    Run(state, [&chart](Quiet &) { return EstimateY(*chart.fit, QStringLiteral("123,4567")); });
}
// Three boxes on one scale; the pie of 200 categories, and weighted.
void BoxPlotThreeColumns(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) {
        return DrawBoxPlot(FullTable(), {true, true, true}, QuartileRule::Halves, ChartSize, q, q);
    });
}
// The same with the outliers marked (fences on the digits); the box of a
// frequency table (column 1 weighted by column 2).
void BoxPlotOutliers(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) {
        return DrawBoxPlot(FullTable(), {true, true, true}, QuartileRule::Halves, ChartSize, q, q, true);
    });
}
void BoxPlotFrequencyTable(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) {
        return DrawFrequencyBoxPlot(FullTable(), 120, QuartileRule::Percentiles, ChartSize, q, q, true);
    });
}
void PieChartCategories(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return DrawPieChart(CategoryTable(), {true, false, false}, ChartSize, q, q); });
}
void PieChartWeighted(benchmark::State &state)
{
    ChartOf(state, [](Quiet &q) { return DrawPieChart(CategoryTable(), {true, true, false}, ChartSize, q, q); });
}

// A first drawing, each run on a thread of its own (its start is not timed),
// as for the first chart after Numivo starts: the thread's carried faces are
// not loaded yet (FreeType faces and glyphs are kept per thread) and nothing
// of its labels is drawn; what the process keeps stays warm after the first
// run (the faces' data, compiled into the program), as a started program has it.
template <typename Chart>
void FirstDrawing(benchmark::State &state, Chart chart)
{
    for (auto _ : state) {
        double seconds = 0;
        std::thread([&seconds, &chart] {
            Quiet quiet;
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(chart(quiet).picture);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }).join();
        state.SetIterationTime(seconds);
    }
}
ChartResult BoxPlotFirst(Quiet &q)
{
    return DrawBoxPlot(FullTable(), {true, true, true}, QuartileRule::Halves, ChartSize, q, q);
}
ChartResult PieChartFirst(Quiet &q) { return DrawPieChart(CategoryTable(), {true, false, false}, ChartSize, q, q); }
// The regression chart as the menu command first draws it, without the
// points' coordinates.
ChartResult RegressionFirst(Quiet &q) { return Regression(q, {true, true, false}, 0); }
ChartResult BarChartFirst(Quiet &q) { return DrawBarChart(FullTable(), {false, true, false}, ChartSize, q, q); }
ChartResult HistogramFirst(Quiet &q) { return DrawHistogram(FullTable(), {true, false, false}, ChartSize, q, q); }
// With the points' coordinates: 200 labels of their own.
ChartResult LineChartFirst(Quiet &q) { return LineChart(FullTable(), {true, true, false}, 1, ChartSize, q, q); }
ChartResult ScatterFirst(Quiet &q) { return ScatterPlot(FullTable(), {true, true, false}, 1, ChartSize, q, q); }

void BoxPlotCold(benchmark::State &state) { FirstDrawing(state, BoxPlotFirst); }
void PieChartCold(benchmark::State &state) { FirstDrawing(state, PieChartFirst); }
void RegressionCold(benchmark::State &state) { FirstDrawing(state, RegressionFirst); }
void BarChartCold(benchmark::State &state) { FirstDrawing(state, BarChartFirst); }
void HistogramCold(benchmark::State &state) { FirstDrawing(state, HistogramFirst); }
void LineChartCold(benchmark::State &state) { FirstDrawing(state, LineChartFirst); }
void ScatterCold(benchmark::State &state) { FirstDrawing(state, ScatterFirst); }
// Pages of A4 at the screen's 96 pixels per inch, scale 1: the chart picture
// and the three columns, each page a fresh white image.
void PrintedReport(benchmark::State &state)
{
    Quiet quiet;
    ReportContent content;
    content.picture = LineChart(FullTable(), {true, true, false}, 1, ChartSize, quiet, quiet).picture;
    content.pictureBoxHeight = ChartSize.height();
    content.table = &FullTable();
    qsizetype pages = 0;
    for (auto _ : state)
        pages = DrawReportOnImages(content, QSize(794, 1123), PrintScale{}).size();
    state.counters["pages"] = double(pages);
}

// The console table as usual, then one line per command with its median, to
// put side by side with another run's.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians.push_back({run.run_name.function_name, run.GetAdjustedRealTime()});
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nMedian time of each command on a full table (goal: under 1000 us)\n");
        for (const auto &[name, micros] : m_medians)
            std::printf("  %-26s %10.1f us  %s\n", name.c_str(), micros, micros < 1000 ? "ok" : "OVER THE GOAL");
    }

private:
    std::vector<std::pair<std::string, double>> m_medians;
};

} // namespace

BENCHMARK(ColumnChecks);
BENCHMARK(Mean);
BENCHMARK(Median);
BENCHMARK(SampleDeviation);
BENCHMARK(PopulationDeviation);
BENCHMARK(FrequencyTableMean);
BENCHMARK(FrequencyTableMedian);
BENCHMARK(FrequencyTableDeviation);
BENCHMARK(ColumnTotals);
BENCHMARK(SummaryOneColumn);
BENCHMARK(SummaryWeighted);
BENCHMARK(FrequencyTableOneColumn);
BENCHMARK(FrequencyTableCategories);
BENCHMARK(ClassTableHistogram);
BENCHMARK(ClassTableWeighted);
BENCHMARK(OgiveHistogramClasses);
BENCHMARK(StemAndLeafBackToBack);
BENCHMARK(DotPlotOneColumn);
BENCHMARK(Sort);
BENCHMARK(SaveAndOpen);
BENCHMARK(EncodeAndDecode);
BENCHMARK(BarChartOneColumn);
BENCHMARK(BarChartWeighted);
BENCHMARK(HistogramOneColumn);
BENCHMARK(HistogramWeighted);
BENCHMARK(LineChartFirstQuadrant);
BENCHMARK(LineChartCentred);
BENCHMARK(ScatterFirstQuadrant);
BENCHMARK(ScatterCentred);
BENCHMARK(RegressionPositive);
BENCHMARK(RegressionBothSigns);
BENCHMARK(EstimateOnTheDigits);
BENCHMARK(ResidualsPlot);
BENCHMARK(BoxPlotThreeColumns);
BENCHMARK(BoxPlotOutliers);
BENCHMARK(BoxPlotFrequencyTable);
BENCHMARK(PieChartCategories);
BENCHMARK(PieChartWeighted);
BENCHMARK(BarChartCold)->UseManualTime();
BENCHMARK(HistogramCold)->UseManualTime();
BENCHMARK(LineChartCold)->UseManualTime();
BENCHMARK(ScatterCold)->UseManualTime();
BENCHMARK(RegressionCold)->UseManualTime();
BENCHMARK(BoxPlotCold)->UseManualTime();
BENCHMARK(PieChartCold)->UseManualTime();
BENCHMARK(PrintedReport);

int main(int argc, char **argv)
{
    // Fonts need a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Medians over repetitions unless asked otherwise on the command line.
    std::vector<char *> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=9";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static char unit[] = "--benchmark_time_unit=us";
    args.insert(args.begin() + 1, {repetitions, aggregates, unit});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

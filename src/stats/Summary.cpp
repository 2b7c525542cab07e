/*
 * Computes the descriptive figures of one distribution and writes them as panel lines.
 * SummaryCommand reads the selected columns into a Distribution and passes it to SummaryLines,
 * which takes positions (extremes, quartiles, mean) from the values themselves and spreads from a
 * copy shifted to distances from its first row. The count n is a divisor throughout, so the
 * distribution must hold at least one datum.
 */
#include "stats/Summary.h"
#include "stats/FrequencyTable.h"
#include "stats/MeanWorking.h"
#include "stats/Mode.h"

namespace numivo {

namespace {

// The figure beside its name where the narrow panel holds both, under it
// where not.
void AddFigure(QStringList &lines, const QString &name, Extended figure)
{
    const QString text = FloatToStr(figure);
    // The 2 is for the colon and space. "amplitude interquartil" has 22 characters, so a figure of
    // up to 12 stays beside it and one of 13 goes below.
    if (name.size() + 2 + text.size() <= 36)
        lines << name + QStringLiteral(": ") + text;
    else
        lines << name + QStringLiteral(":") << QStringLiteral("  ") + text;
}

} // namespace

QStringList SummaryLines(const Distribution &distribution, QuartileRule rule, bool showWorking)
{
    const qint64 n = distribution.total;
    const Extended min = OrderedValue(distribution, 1), max = OrderedValue(distribution, n);
    const QuartileValues q = QuartilesOf(distribution, rule);

    const Extended mean = Div(WeightedSum(distribution), Extended(n));
    // Spreads from the distances, so that no digit is lost in a difference.
    const Distribution shifted = DistancesFromFirstRow(distribution);
    // Shifting all values by the same amount leaves their differences unchanged, so Q3 - Q1 can be
    // taken from the distances.
    const QuartileValues spread = QuartilesOf(shifted, rule);
    const Extended shiftedMean = Div(WeightedSum(shifted), Extended(n));
    Extended squares = 0;
    for (const Tally &row : shifted.rows) {
        // Values 1 and 3 have distances 0 and 2 with mean 1, so the squares add up to 2:
        // population deviation 1, sample deviation √2.
        const Extended d = Sub(row.value, shiftedMean);
        squares = Add(squares, Mul(Mul(d, d), Extended(row.count)));
    }

    QStringList lines{QString(34, QLatin1Char('-')), QStringLiteral("Resumo estatístico")};
    lines << DistributionColumnLines(distribution);
    lines << QStringLiteral("n = ") + QString::number(n);
    AddFigure(lines, QStringLiteral("mínimo"), min);
    AddFigure(lines, QStringLiteral("máximo"), max);
    AddFigure(lines, QStringLiteral("amplitude"), Sub(OrderedValue(shifted, n), OrderedValue(shifted, 1)));
    AddFigure(lines, QStringLiteral("Q1"), q.q1);
    AddFigure(lines, QStringLiteral("mediana"), q.median);
    AddFigure(lines, QStringLiteral("Q3"), q.q3);
    AddFigure(lines, QStringLiteral("amplitude interquartil"), Sub(spread.q3, spread.q1));
    lines << ModeLines(distribution);
    AddFigure(lines, QStringLiteral("média"), mean);
    // Under a heading of their own, so the longest numbers fit the panel.
    lines << QStringLiteral("desvio padrão:");
    // A single datum would make the divisor n - 1 zero, so a text stands in place of the figure.
    lines << QStringLiteral("  amostra: ")
            + (n > 1 ? FloatToStr(Sqrt(Div(squares, Extended(n - 1)))) : QStringLiteral("não há (n = 1)"));
    lines << QStringLiteral("  população: ") + FloatToStr(Sqrt(Div(squares, Extended(n))));
    lines << QuartileExplanation(distribution, rule);
    if (showWorking)
        lines << MeanWorkingLines(distribution);
    return lines;
}

StatResult SummaryCommand(const DataTable &table, int code, QuartileRule rule, Beeper &beeper, InfoPanel &panel,
                          bool showWorking)
{
    Distribution distribution;
    StatResult ending;
    if (!ReadSelectedDistribution(table, code, false, beeper, panel, distribution, ending))
        return ending;
    // Every figure first: an error leaves the panel as it was.
    const QStringList lines = SummaryLines(distribution, rule, showWorking);
    for (const QString &line : lines)
        panel.appendLine(line);
    return {StatResult::Show::Nothing, 0, true};
}

} // namespace numivo

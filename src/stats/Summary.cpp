#include "stats/Summary.h"
#include "stats/FrequencyTable.h"
#include "stats/Mode.h"

namespace numivo {

QStringList SummaryLines(const Distribution &distribution, QuartileRule rule)
{
    const qint64 n = distribution.total;
    const Extended min = OrderedValue(distribution, 1), max = OrderedValue(distribution, n);
    const QuartileValues q = QuartilesOf(distribution, rule);

    Extended sum = 0;
    for (const Tally &row : distribution.rows)
        sum = Add(sum, Mul(row.value, Extended(row.count)));
    const Extended mean = Div(sum, Extended(n));
    Extended squares = 0;
    for (const Tally &row : distribution.rows) {
        const Extended d = Sub(row.value, mean);
        squares = Add(squares, Mul(Mul(d, d), Extended(row.count)));
    }

    QStringList lines{QString(34, QLatin1Char('-')), QStringLiteral("Resumo estatístico")};
    lines << DistributionColumnLines(distribution);
    lines << QStringLiteral("n = ") + QString::number(n);
    lines << QStringLiteral("mínimo: ") + FloatToStr(min);
    lines << QStringLiteral("máximo: ") + FloatToStr(max);
    lines << QStringLiteral("amplitude: ") + FloatToStr(Sub(max, min));
    lines << QStringLiteral("Q1: ") + FloatToStr(q.q1);
    lines << QStringLiteral("mediana: ") + FloatToStr(q.median);
    lines << QStringLiteral("Q3: ") + FloatToStr(q.q3);
    lines << QStringLiteral("amplitude interquartil: ") + FloatToStr(Sub(q.q3, q.q1));
    lines << ModeLines(distribution);
    lines << QStringLiteral("média: ") + FloatToStr(mean);
    lines << QStringLiteral("desvio padrão (amostra): ")
            + (n > 1 ? FloatToStr(Sqrt(Div(squares, Extended(n - 1)))) : QStringLiteral("não há (n = 1)"));
    lines << QStringLiteral("desvio padrão (população): ") + FloatToStr(Sqrt(Div(squares, Extended(n))));
    lines << QuartileExplanation(n, rule);
    return lines;
}

StatResult SummaryCommand(const DataTable &table, int code, QuartileRule rule, Beeper &beeper, InfoPanel &panel)
{
    Distribution distribution;
    StatResult ending;
    if (!ReadSelectedDistribution(table, code, false, beeper, panel, distribution, ending))
        return ending;
    // Every figure first: an error leaves the panel as it was.
    const QStringList lines = SummaryLines(distribution, rule);
    for (const QString &line : lines)
        panel.appendLine(line);
    return {StatResult::Show::Nothing, 0, true};
}

} // namespace numivo

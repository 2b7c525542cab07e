/*
 * Writes out the working of the mean and both standard deviations as tab-separated rows followed
 * by formulas. MeanWorkingLines makes one pass over the distribution, writing each row while
 * adding up the squares, then uses that sum for s² and σ². Formula puts a result on one line or,
 * when it is too wide for the panel, on several. The total must be above 0, as it divides the
 * sums.
 */
#include "stats/MeanWorking.h"
#include "stats/PanelText.h"

namespace numivo {

namespace {

QString Row(const QStringList &cells) { return cells.join(u'\t'); }

// "name = formula" and, under it, "= numbers = result", the "=" in line.
QStringList Formula(const QString &name, const QString &formula, const QString &numbers)
{
    const QString under(name.size() + 1, u' ');
    const QString oneLine = name + QStringLiteral(" = ") + formula + QStringLiteral(" = ") + numbers;
    if (oneLine.size() <= PanelWidth)
        return {oneLine};
    return QStringList{name + QStringLiteral(" = ") + formula} + PanelWrapped(QStringLiteral("= ") + numbers, under, true);
}

} // namespace

QStringList MeanWorkingLines(const Distribution &distribution)
{
    const bool table = distribution.columns.size() > 1;
    const qint64 n = distribution.total;
    const Extended sum = WeightedSum(distribution);
    const Extended mean = Div(sum, Extended(n));
    // Deviations are taken between distances from the first row, as the shift cancels out: 1000001
    // and 1000003 become 0 and 2 with mean 1, giving -1 and 1. Large values that lie close
    // together so lose fewer digits than by subtracting the mean itself.
    const Distribution shifted = DistancesFromFirstRow(distribution);
    const Extended shiftedMean = Div(WeightedSum(shifted), Extended(n));

    QStringList lines{QStringLiteral("Cálculos: média e desvio padrão")};
    if (table)
        lines << Row({QStringLiteral("xi"), QStringLiteral("ni"), QStringLiteral("ni·xi"), QStringLiteral("xi - x̄"),
                      QStringLiteral("(xi - x̄)²"), QStringLiteral("ni·(xi - x̄)²")});
    else
        lines << Row({QStringLiteral("xi"), QStringLiteral("xi - x̄"), QStringLiteral("(xi - x̄)²")});
    Extended squares = 0;
    for (qsizetype i = 0; i < distribution.rows.size(); ++i) {
        const Tally &row = distribution.rows[i];
        const Extended d = Sub(shifted.rows[i].value, shiftedMean);
        const Extended square = Mul(d, d);
        const Extended weighted = Mul(square, Extended(row.count));
        // Added once per row with its count already in it, however many lines the row prints
        // below.
        squares = Add(squares, weighted);
        // A single column repeats the line for each occurrence, so a value found 3 times takes
        // three lines.
        if (table)
            lines << Row({row.label, QString::number(row.count), FloatToStr(Mul(row.value, Extended(row.count))),
                          FloatToStr(d), FloatToStr(square), FloatToStr(weighted)});
        else
            for (qint64 c = 0; c < row.count; ++c)
                lines << Row({row.label, FloatToStr(d), FloatToStr(square)});
    }
    // The deviations from the mean always add up to 0 exactly.
    if (table)
        lines << Row({QStringLiteral("Σ"), QString::number(n), FloatToStr(sum), QString(), QString(), FloatToStr(squares)});
    else
        lines << Row({QStringLiteral("Σ"), QStringLiteral("0"), FloatToStr(squares)});

    const QString x = table ? QStringLiteral("ni·xi") : QStringLiteral("xi");
    const QString squared = table ? QStringLiteral("ni·(xi - x̄)²") : QStringLiteral("(xi - x̄)²");
    // These texts are only for show: the divisions below use the unrounded sums, so a result may
    // differ in its last digit from one worked out from the printed numbers.
    const QString sumText = FloatToStr(sum), squaresText = FloatToStr(squares);
    lines << Formula(QStringLiteral("x̄"), QStringLiteral("Σ %1 / n").arg(x),
                     QStringLiteral("%1 / %2 = %3").arg(sumText).arg(n).arg(FloatToStr(mean)));
    // With n = 1 the divisor n - 1 would be 0, so a line says there is no s; σ divides by n and is
    // still given.
    if (n > 1) {
        const Extended variance = Div(squares, Extended(n - 1));
        lines << Formula(QStringLiteral("s²"), QStringLiteral("Σ %1 / (n - 1)").arg(squared),
                         QStringLiteral("%1 / %2 = %3").arg(squaresText).arg(n - 1).arg(FloatToStr(variance)));
        lines << Formula(QStringLiteral("s"), QStringLiteral("√s²"),
                         QStringLiteral("√%1 = %2").arg(FloatToStr(variance), FloatToStr(Sqrt(variance))));
    } else {
        lines << QStringLiteral("s: não há (n = 1, n - 1 = 0).");
    }
    const Extended population = Div(squares, Extended(n));
    lines << Formula(QStringLiteral("σ²"), QStringLiteral("Σ %1 / n").arg(squared),
                     QStringLiteral("%1 / %2 = %3").arg(squaresText).arg(n).arg(FloatToStr(population)));
    lines << Formula(QStringLiteral("σ"), QStringLiteral("√σ²"),
                     QStringLiteral("√%1 = %2").arg(FloatToStr(population), FloatToStr(Sqrt(population))));
    return lines;
}

} // namespace numivo

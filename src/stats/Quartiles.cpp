/*
 * Works out which ordered positions give the quartiles, then fetches the values there, so the same
 * positions serve both the figures and their explanation. Positions count from 1 and depend only
 * on n and the rule. Values come through a function of the position, which lets a plain list and a
 * distribution share one calculation.
 */
#include "stats/Quartiles.h"

#include <algorithm>

namespace numivo {

QString QuartileRuleName(QuartileRule rule)
{
    return rule == QuartileRule::Halves ? QStringLiteral("regra das metades") : QStringLiteral("percentis");
}

namespace {

// The median of the `count` data from x(from + 1) on.
OrderPosition MedianOf(qint64 from, qint64 count)
{
    // Five data from 0 give x3 alone; four data from 5 give x7 and x8.
    if (count % 2 == 1)
        return {from + (count + 1) / 2, from + (count + 1) / 2};
    return {from + count / 2, from + count / 2 + 1};
}

OrderPosition Percentile(qint64 n, int k)
{
    // Kept in whole numbers so the test for a whole nk/100 is exact. For k = 25, n = 10 gives 250
    // and so x3, while n = 8 gives 200 and so the mean of x2 and x3.
    const qint64 nk = n * k;
    if (nk % 100 == 0)
        return {nk / 100, nk / 100 + 1};
    return {nk / 100 + 1, nk / 100 + 1};
}

// x(i) "x5", or "(x5 + x6)/2".
QString PositionText(const OrderPosition &p)
{
    if (p.single())
        return QStringLiteral("x%1").arg(p.first);
    return QStringLiteral("(x%1 + x%2)/2").arg(p.first).arg(p.second);
}

// "x1 a x5", or "x1" for a half of one.
QString RangeText(qint64 from, qint64 to)
{
    if (from == to)
        return QStringLiteral("x%1").arg(from);
    return QStringLiteral("x%1 a x%2").arg(from).arg(to);
}

// "Q1 = P25: 10 × 25/100 = 2,5 → x3"
QString PercentileLine(qint64 n, int k, const QString &name)
{
    // "%2" stands twice in the pattern, and one arg(k) fills both.
    return QStringLiteral("%1 = P%2: %3 × %2/100 = %4 → %5")
        .arg(name).arg(k).arg(n).arg(FloatToStr(Extended(n * k) / 100), PositionText(Percentile(n, k)));
}

// A single position is fetched once and returned untouched, with no rounding.
Extended Middle(const OrderPosition &p, const std::function<Extended(qint64)> &x)
{
    const Extended a = x(p.first);
    if (p.single())
        return a;
    // Halved first: the same rounding as the sum halved, and no overflow.
    return Add(Mul(a, 0.5L), Mul(x(p.second), 0.5L));
}

} // namespace

// Expects n of at least 1, since positions start there. The median is the same under both rules:
// P50 lands on the same positions as the middle of the data.
QuartilePositions QuartilePositionsFor(qint64 n, QuartileRule rule)
{
    QuartilePositions q;
    q.median = MedianOf(0, n);
    if (n <= 1)
        return q; // one value is every quartile
    if (rule == QuartileRule::Halves) {
        // The division drops the middle datum when n is odd. For n = 9 the halves are x1 to x4 and
        // x6 to x9, so Q1 is the mean of x2 and x3, and Q3 that of x7 and x8.
        const qint64 half = n / 2;
        q.q1 = MedianOf(0, half);
        q.q3 = MedianOf(n - half, half);
    } else {
        q.q1 = Percentile(n, 25);
        q.q3 = Percentile(n, 75);
    }
    return q;
}

QuartileValues QuartilesOf(qint64 n, QuartileRule rule, const std::function<Extended(qint64)> &x)
{
    const QuartilePositions p = QuartilePositionsFor(n, rule);
    return {Middle(p.q1, x), Middle(p.median, x), Middle(p.q3, x)};
}

// The list must already be in increasing order; nothing here sorts it. Position i is index i - 1.
QuartileValues QuartilesOf(const QVector<Extended> &ordered, QuartileRule rule)
{
    return QuartilesOf(ordered.size(), rule, [&ordered](qint64 i) { return ordered[i - 1]; });
}

QuartileValues QuartilesOf(const Distribution &distribution, QuartileRule rule)
{
    // Positions by the counts, never the list of every repetition.
    return QuartilesOf(distribution.total, rule,
                       [&distribution](qint64 i) { return OrderedValue(distribution, i); });
}

namespace {

// As many characters as the narrow panel shows: a longer line goes on with
// its result, from its last "=" or "→", on the next one.
constexpr int PanelLine = 38;

QStringList Fitted(const QStringList &lines)
{
    QStringList fitted;
    for (const QString &line : lines) {
        // Takes whichever separator comes last, so the calculation stays whole and only its result
        // moves down. Without either one, `cut` is -1 and the line stays as it is.
        const qsizetype cut = std::max(line.lastIndexOf(QStringLiteral(" = ")), line.lastIndexOf(QStringLiteral(" → ")));
        // Skipping one character at the cut drops the space before the sign, so the second line
        // starts with the two-space indent and then "=" or "→". A line is split once at most.
        if (line.size() > PanelLine && cut > 0)
            fitted << line.left(cut) << QStringLiteral("  ") + line.mid(cut + 1);
        else
            fitted << line;
    }
    return fitted;
}

} // namespace

QStringList QuartileExplanation(qint64 n, QuartileRule rule)
{
    const QuartilePositions p = QuartilePositionsFor(n, rule);
    QStringList lines{QStringLiteral("Quartis: %1, n = %2.").arg(QuartileRuleName(rule)).arg(n)};
    // Handled apart because with n = 1 the halves would be empty and have no range to show.
    if (n == 1) {
        lines << QStringLiteral("Um só dado: Q1 = Me = Q3 = x1.");
        return lines;
    }
    if (rule == QuartileRule::Halves) {
        const qint64 half = n / 2;
        lines << QStringLiteral("Me = ") + PositionText(p.median)
                + (n % 2 ? QStringLiteral(", fora das metades;") : QStringLiteral(";"));
        lines << QStringLiteral("Q1 = mediana de %1 = %2;").arg(RangeText(1, half), PositionText(p.q1));
        // The range starts one after n - half, the offset used to find Q3: x6 a x9 for n = 9.
        lines << QStringLiteral("Q3 = mediana de %1 = %2.").arg(RangeText(n - half + 1, n), PositionText(p.q3));
        return Fitted(lines);
    }
    lines << PercentileLine(n, 25, QStringLiteral("Q1")) + QStringLiteral(";");
    lines << QStringLiteral("Me = P50 = ") + PositionText(p.median) + QStringLiteral(";");
    lines << PercentileLine(n, 75, QStringLiteral("Q3")) + QStringLiteral(".");
    lines << QStringLiteral("Não inteiro: a ordem seguinte;");
    lines << QStringLiteral("inteiro: média dessa e da seguinte.");
    return Fitted(lines);
}

} // namespace numivo

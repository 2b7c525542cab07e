/*
 * Turns the count of data into order positions first and into values only afterwards, through a
 * function x(i) that gives the i-th ordered datum, i from 1. The figures and their explanation
 * draw on the same position functions, so the words agree with the values. An explanation asked
 * for with n alone passes a null x, and its equations then stop at the positions. The count has to
 * be at least 1.
 */
#include "stats/Quartiles.h"
#include "stats/PanelText.h"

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
    // Equal positions mean a single datum: from 0, count 5 gives x(3). An even count gives the two
    // in the middle: from 5, count 4 gives x(7) and x(8).
    if (count % 2 == 1)
        return {from + (count + 1) / 2, from + (count + 1) / 2};
    return {from + count / 2, from + count / 2 + 1};
}

OrderPosition Percentile(qint64 n, int k)
{
    // Decided in whole numbers, so no rounding can blur whether n·k/100 is whole: n = 10, k = 25
    // gives 250, remainder 50, hence x(3); n = 8 gives 200, hence x(2) and x(3). With k below 100
    // the second position never passes n.
    const qint64 nk = n * k;
    if (nk % 100 == 0)
        return {nk / 100, nk / 100 + 1};
    return {nk / 100 + 1, nk / 100 + 1};
}

Extended Middle(const OrderPosition &p, const std::function<Extended(qint64)> &x)
{
    const Extended a = x(p.first);
    if (p.single())
        return a;
    // Halved first: the same rounding as the sum halved, and no overflow.
    return Add(Mul(a, 0.5L), Mul(x(p.second), 0.5L));
}

} // namespace

QuartilePositions QuartilePositionsFor(qint64 n, QuartileRule rule)
{
    QuartilePositions q;
    q.median = MedianOf(0, n);
    // The default positions are already x(1). Going on with the halves rule would take the median
    // of no data and ask for x(0).
    if (n <= 1)
        return q; // one value is every quartile
    if (rule == QuartileRule::Halves) {
        const qint64 half = n / 2;
        q.q1 = MedianOf(0, half);
        // Starting at n - half skips the middle datum when n is odd: n = 9 gives half = 4, so the
        // upper half is x(6) to x(9) and Q3 the mean of x(7) and x(8).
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

QuartileValues QuartilesOf(const QVector<Extended> &ordered, QuartileRule rule)
{
    // Positions count from 1, the vector from 0.
    return QuartilesOf(ordered.size(), rule, [&ordered](qint64 i) { return ordered[i - 1]; });
}

QuartileValues QuartilesOf(const Distribution &distribution, QuartileRule rule)
{
    // Positions by the counts, never the list of every repetition.
    return QuartilesOf(distribution.total, rule,
                       [&distribution](qint64 i) { return OrderedValue(distribution, i); });
}

namespace {

QString X(qint64 i) { return QStringLiteral("x(%1)").arg(i); }

// "x(5)", or "(x(5) + x(6))/2".
QString PositionText(const OrderPosition &p)
{
    if (p.single())
        return X(p.first);
    return QStringLiteral("(%1 + %2)/2").arg(X(p.first), X(p.second));
}

// "x(1) a x(5)", or "x(1)" for a half of one.
QString RangeText(qint64 from, qint64 to)
{
    return from == to ? X(from) : X(from) + QStringLiteral(" a ") + X(to);
}

// The data a position stands for, when they are known.
using Data = std::function<Extended(qint64)>;

// "Q1 = x(3) = 5.", or the mean of two with its numbers under it, the "="
// in line: "Q1 = (x(2) + x(3))/2" and "   = (4 + 4)/2 = 4."; without the
// data "Q1 = x(3).".
QStringList Equation(const QString &name, const OrderPosition &p, const Data *x)
{
    const QString head = name + QStringLiteral(" = ") + PositionText(p);
    // With no data known the equation ends at its positions.
    if (!x)
        return PanelWrapped(head + u'.');
    const QString result = FloatToStr(Middle(p, *x));
    if (p.single())
        return PanelWrapped(head + QStringLiteral(" = ") + result + u'.', QStringLiteral("   "));
    // A negative second term goes in brackets, so that no sign follows the plus: "(4 + (-2))/2 =
    // 1.".
    const Extended b = (*x)(p.second);
    const QString second = b < 0 ? QStringLiteral("(%1)").arg(FloatToStr(b)) : FloatToStr(b);
    // As many blanks as the name and the blank after it, which puts this "=" under the one in the
    // line above.
    const QString under = QString(name.size() + 1, u' ');
    return QStringList{head}
        + PanelWrapped(QStringLiteral("= (%1 + %2)/2 = %3.").arg(FloatToStr((*x)(p.first)), second, result), under, true);
}

// "Q1 = P25: 10 × 25/100 = 2,5.", "2,5 não é inteiro: ordem 3." and
// "Q1 = x(3) = 5.".
QStringList PercentileLines(qint64 n, int k, const QString &name, const Data *x)
{
    const QString nk = FloatToStr(Extended(n * k) / 100);
    const OrderPosition p = Percentile(n, k);
    QStringList lines = PanelWrapped(QStringLiteral("%1 = P%2: %3 × %2/100 = %4.").arg(name).arg(k).arg(n).arg(nk));
    if (p.single())
        lines << QStringLiteral("%1 não é inteiro: ordem %2.").arg(nk).arg(p.first);
    else
        lines << QStringLiteral("%1 é inteiro: ordens %2 e %3.").arg(nk).arg(p.first).arg(p.second);
    return lines << Equation(name, p, x);
}

// The ordered data when they fit in three lines of the panel, else the
// line that says what x(1) to x(n) stand for.
QStringList OrderLines(qint64 n, const QStringList *ordered)
{
    // A list left empty because the data are too many fails the size test and falls through to the
    // chain, as does one that wraps to more than three lines.
    if (ordered && ordered->size() == n) {
        const QStringList data = PanelWrapped(ordered->join(QStringLiteral("; ")) + u'.');
        if (data.size() <= 3)
            return QStringList{QStringLiteral("Por ordem crescente, %1 a %2:").arg(X(1), X(n))} + data;
    }
    // Needs n of at least 2, since x(2) is always written; Explanation returns earlier for n = 1.
    // For n = 2 the chain is "x(1) ≤ x(2)", for n = 3 it adds x(3), and from n = 4 the dots stand
    // for what lies between.
    QString chain = X(1) + QStringLiteral(" ≤ ") + X(2);
    if (n > 3)
        chain += QStringLiteral(" ≤ …");
    if (n > 2)
        chain += QStringLiteral(" ≤ ") + X(n);
    return {chain + u':', QStringLiteral("os dados por ordem crescente.")};
}

QStringList Explanation(qint64 n, QuartileRule rule, const Data *x, const QStringList *ordered)
{
    const QuartilePositions p = QuartilePositionsFor(n, rule);
    QStringList lines{QStringLiteral("Quartis: %1, n = %2.").arg(QuartileRuleName(rule)).arg(n)};
    if (n == 1) {
        lines << QStringLiteral("Um só dado: Q1 = Me = Q3 = x(1).");
        if (x)
            lines << PanelWrapped(QStringLiteral("x(1) = ") + FloatToStr((*x)(1)) + u'.');
        return lines;
    }
    lines << OrderLines(n, ordered);
    if (rule == QuartileRule::Percentiles) {
        lines << QStringLiteral("Para Pk calcula-se n × k/100:") << QStringLiteral("se não é inteiro, arredonda-se para")
              << QStringLiteral("cima e Pk é o dado dessa ordem;") << QStringLiteral("se é inteiro, Pk é a média do dado")
              << QStringLiteral("dessa ordem e do seguinte.");
        lines << PercentileLines(n, 25, QStringLiteral("Q1"), x);
        // P50 gives the same positions as the median of all the data: n = 9 gives 450, hence x(5);
        // n = 10 gives 500, hence x(5) and x(6).
        lines << PercentileLines(n, 50, QStringLiteral("Me"), x);
        lines << PercentileLines(n, 75, QStringLiteral("Q3"), x);
        return lines;
    }
    if (n % 2 == 0)
        lines << QStringLiteral("n = %1 é par: a mediana é a média").arg(n) << QStringLiteral("dos dois dados do meio.");
    else
        lines << QStringLiteral("n = %1 é ímpar: a mediana é").arg(n) << QStringLiteral("o dado do meio.");
    lines << Equation(QStringLiteral("Me"), p.median, x);
    const qint64 half = n / 2;
    // The ranges follow the positions found above: n = 9 gives x(1) to x(4) and x(6) to x(9), with
    // x(5) left out; n = 10 gives x(1) to x(5) and x(6) to x(10).
    lines << QStringLiteral("Metade inferior: %1;").arg(RangeText(1, half));
    if (n % 2)
        lines << QStringLiteral("metade superior: %1;").arg(RangeText(n - half + 1, n))
              << QStringLiteral("a mediana, %1, fica de fora.").arg(X(p.median.first));
    else
        lines << QStringLiteral("metade superior: %1.").arg(RangeText(n - half + 1, n));
    lines << QStringLiteral("Q1 é a mediana da metade inferior:")
          << Equation(QStringLiteral("Q1"), p.q1, x);
    lines << QStringLiteral("Q3 é a mediana da metade superior:")
          << Equation(QStringLiteral("Q3"), p.q3, x);
    return lines;
}

} // namespace

QStringList QuartileExplanation(qint64 n, QuartileRule rule) { return Explanation(n, rule, nullptr, nullptr); }

QStringList QuartileExplanation(const Distribution &distribution, QuartileRule rule)
{
    // Holds the distribution by reference, which is enough because Explanation uses it only during
    // this call.
    const Data x = [&distribution](qint64 i) { return OrderedValue(distribution, i); };
    // Listed when a few lines hold them: never more than the panel shows.
    QStringList ordered;
    // One-character labels take three characters each with semicolon and blank, twelve to a line,
    // so more than 36 never fit in three lines. The bound keeps a large count from being written
    // out for nothing. The list is in order only if the rows are.
    constexpr qint64 Listed = 40;
    if (distribution.total <= Listed)
        for (const Tally &row : distribution.rows)
            for (qint64 c = 0; c < row.count; ++c)
                ordered << row.label;
    return Explanation(distribution.total, rule, &x, &ordered);
}

} // namespace numivo

#pragma once
// The quartiles of the ordered data x(1) <= ... <= x(n) by the two rules the
// schools teach, and the lines that say which positions gave them.
#include "core/Numbers.h"
#include "stats/Distribution.h"
#include <QStringList>
#include <QVector>
#include <functional>

namespace numivo {

enum class QuartileRule {
    // Basic school: Q1 and Q3 are the medians of the lower and the upper half;
    // with n odd the median belongs to neither half.
    Halves,
    // Secondary school: Q1 = P25, Q3 = P75, with Pk = x(floor(nk/100) + 1)
    // when nk/100 is not whole, else the mean of x(nk/100) and x(nk/100 + 1).
    Percentiles,
};

// "regra das metades", "percentis".
QString QuartileRuleName(QuartileRule rule);

// Where a figure comes from: x(first), or the mean of x(first) and x(second).
struct OrderPosition {
    qint64 first = 1;
    qint64 second = 1;
    bool single() const { return first == second; }
};

struct QuartilePositions {
    OrderPosition q1, median, q3;
};
QuartilePositions QuartilePositionsFor(qint64 n, QuartileRule rule);

struct QuartileValues {
    Extended q1 = 0, median = 0, q3 = 0;
};
// From x(i), i from 1 to n; the two middle values are averaged in extended
// precision.
QuartileValues QuartilesOf(qint64 n, QuartileRule rule, const std::function<Extended(qint64)> &x);
QuartileValues QuartilesOf(const QVector<Extended> &ordered, QuartileRule rule);
QuartileValues QuartilesOf(const Distribution &distribution, QuartileRule rule);

// How the quartiles of n data are found by the rule, in a learner's words and
// lines of the narrow panel: what x(1) to x(n) are, which positions give Me,
// Q1 and Q3, and why.
QStringList QuartileExplanation(qint64 n, QuartileRule rule);
// The same for these data: the ordered data listed when they fit in a few
// lines, and each position's values worked out ("= (4 + 5)/2 = 4,5").
QStringList QuartileExplanation(const Distribution &distribution, QuartileRule rule);

} // namespace numivo

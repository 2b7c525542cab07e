#include "stats/Outliers.h"

#include "core/AlignedDigits.h"
#include "core/BigInteger.h"

#include <algorithm>
#include <optional>

namespace numivo {

namespace {

// The row holding x(i), i from 1 to n.
int RowOf(const Distribution &d, qint64 i)
{
    for (int r = 0; r < d.rows.size(); ++r) {
        if (i <= d.rows[r].count)
            return r;
        i -= d.rows[r].count;
    }
    return int(d.rows.size()) - 1;
}

// The rows' values as integers on one exponent, when their digits line up
// within a few dozen places (as typed data do).
std::optional<AlignedDigits> Aligned(const Distribution &d)
{
    QStringList labels;
    labels.reserve(d.rows.size());
    for (const Tally &row : d.rows)
        labels << row.label;
    return AlignDigits(labels);
}

QString WithCount(const Tally &t)
{
    return t.count == 1 ? t.label : t.label + QStringLiteral(" (") + QString::number(t.count) + QStringLiteral(" vezes)");
}

} // namespace

Fences FencesOf(const Distribution &d, QuartileRule rule)
{
    const QuartileValues q = QuartilesOf(d, rule);
    Fences f;
    f.iqr = Sub(q.q3, q.q1);
    f.lower = Sub(q.q1, Mul(1.5L, f.iqr));
    f.upper = Add(q.q3, Mul(1.5L, f.iqr));

    // 4·lower = 5 (a + b) − 3 (c + d) and 4·upper = 5 (c + d) − 3 (a + b),
    // where Q1 = (a + b)/2 and Q3 = (c + d)/2: on the integers, exactly.
    QVector<int> beyond(d.rows.size(), 0); // −1 below, +1 above
    const QuartilePositions p = QuartilePositionsFor(d.total, rule);
    if (const std::optional<AlignedDigits> aligned = Aligned(d)) {
        const QVector<BigInteger> &v = aligned->values;
        const BigInteger q1Twice = v[RowOf(d, p.q1.first)] + v[RowOf(d, p.q1.second)];
        const BigInteger q3Twice = v[RowOf(d, p.q3.first)] + v[RowOf(d, p.q3.second)];
        const BigInteger lower4 = BigInteger(5) * q1Twice - BigInteger(3) * q3Twice;
        const BigInteger upper4 = BigInteger(5) * q3Twice - BigInteger(3) * q1Twice;
        // The figures too, rounded once: Q3 − Q1 of 10000000,5 and
        // 10000000,2 is 0,3, and 0,3 − 1,5 × 0,2 is 0, not 2,7E-20.
        f.iqr = DecimalQuotient(q3Twice - q1Twice, BigInteger(2), aligned->exponent);
        f.lower = DecimalQuotient(lower4, BigInteger(4), aligned->exponent);
        f.upper = DecimalQuotient(upper4, BigInteger(4), aligned->exponent);
        for (int r = 0; r < d.rows.size(); ++r) {
            const BigInteger x4 = BigInteger(4) * v[r];
            if ((x4 - lower4).isNegative())
                beyond[r] = -1;
            else if ((upper4 - x4).isNegative())
                beyond[r] = 1;
        }
    } else {
        for (int r = 0; r < d.rows.size(); ++r)
            beyond[r] = d.rows[r].value < f.lower ? -1 : d.rows[r].value > f.upper ? 1 : 0;
    }
    bool whiskerFound = false;
    for (int r = 0; r < d.rows.size(); ++r) {
        const Tally &row = d.rows[r];
        if (row.count == 0)
            continue;
        if (beyond[r] < 0) {
            f.below << row;
        } else if (beyond[r] > 0) {
            f.above << row;
        } else {
            if (!whiskerFound)
                f.lowWhisker = row.value;
            f.highWhisker = row.value;
            whiskerFound = true;
        }
    }
    return f;
}

QStringList FenceLines(const Fences &f)
{
    QStringList lines{QStringLiteral("AIQ = Q3 - Q1 = ") + FloatToStr(f.iqr),
                      QStringLiteral("barreiras: Q1 - 1,5 × AIQ = ") + FloatToStr(f.lower),
                      QStringLiteral("e Q3 + 1,5 × AIQ = ") + FloatToStr(f.upper),
                      QStringLiteral("bigodes de ") + FloatToStr(f.lowWhisker) + QStringLiteral(" a ")
                          + FloatToStr(f.highWhisker)};
    if (!f.any()) {
        lines << QStringLiteral("sem valores atípicos.");
        return lines;
    }
    QStringList items;
    for (const Tally &t : f.below + f.above)
        items << WithCount(t);
    // Wrapped for the narrow panel, an item never cut.
    QString line = QStringLiteral("valores atípicos:");
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString piece = items[i] + (i + 1 < items.size() ? QStringLiteral(";") : QStringLiteral("."));
        if (line.size() + 1 + piece.size() > 36) {
            lines << line;
            line = piece;
        } else {
            line += QLatin1Char(' ') + piece;
        }
    }
    lines << line;
    return lines;
}

} // namespace numivo

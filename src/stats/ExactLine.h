#pragma once
// The least-squares line of two columns of typed numbers in exact arithmetic
// on their digits, for what is read from it point by point: ŷ at any x and
// the residuals y − ŷ. Each is rounded once, at the end, so an estimate that
// nearly cancels (ŷ near 0 from ȳ and a·(x − x̄) near 300 apart) keeps its
// 15 digits, as no sequence of rounded steps can promise.
#include "core/AlignedDigits.h"
#include "core/BigInteger.h"
#include "core/Numbers.h"

#include <QStringList>
#include <QVector>
#include <optional>

namespace numivo {

class ExactLine {
public:
    // Empty when a text is not a plain decimal number (at most 38 significant
    // digits), when lining up the digits of a column would take more than
    // MaxAlignedDigits, or when the x are all equal.
    static std::optional<ExactLine> Of(const QStringList &xs, const QStringList &ys);
    static constexpr int MaxAlignedDigits = numivo::MaxAlignedDigits;

    int size() const { return int(m_x.size()); }
    // ŷ at x, a text of the decimal form; false when its digits cannot be
    // lined up with those of the xs.
    bool estimate(const QString &x, Extended &y) const;
    // ŷ and y − ŷ at the i-th point (from 0).
    Extended fitted(int i) const;
    Extended residual(int i) const;
    // Both at once, from one product of the line's sums.
    void point(int i, Extended &fitted, Extended &residual) const;
    // Σ (y − ŷ)².
    Extended squaredResiduals() const;
    // a and b of y = a x + b: b is ŷ at 0, so an intercept of 0 is 0, however
    // far ȳ and a·x̄ lie from it.
    Extended slope() const;
    Extended intercept() const;

private:
    // 10^exponentY × numerator / denominator.
    Extended scaled(const BigInteger &numerator, const BigInteger &denominator) const;
    // SY·K + A·(n·X − SX) for X on the xs' exponent.
    BigInteger fittedNumerator(const BigInteger &x) const;

    QVector<BigInteger> m_x, m_y;
    long long m_exponentX = 0, m_exponentY = 0;
    BigInteger m_n, m_sumX, m_sumY;
    BigInteger m_k; // n·Σx² − (Σx)², on the integers
    BigInteger m_a; // n·Σxy − Σx·Σy
    BigInteger m_l; // n·Σy² − (Σy)²
    BigInteger m_denominator; // n·K
};

} // namespace numivo

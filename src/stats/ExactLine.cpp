/*
 * Fits a least-squares line to decimal texts using whole numbers throughout, rounding only when a
 * figure is handed out. ExactLine::Of scales the xs and the ys to integers, each list with its own
 * power of ten, and keeps the sums; the other methods form a numerator and denominator from them
 * and leave the division to DecimalQuotient. No object exists without a non-zero denominator, so
 * they divide without checking.
 */
#include "stats/ExactLine.h"

#include "core/DecimalDifference.h"

#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

BigInteger Integer(const DecimalParts &parts, long long shift)
{
    return BigInteger::FromMagnitude(parts.significand, parts.negative) * BigInteger::PowerOfTen(int(shift));
}

} // namespace

std::optional<ExactLine> ExactLine::Of(const QStringList &xs, const QStringList &ys)
{
    const std::optional<AlignedDigits> x = AlignDigits(xs, MaxAlignedDigits), y = AlignDigits(ys, MaxAlignedDigits);
    if (!x || !y || xs.size() != ys.size() || xs.isEmpty())
        return {};
    ExactLine line;
    line.m_x = x->values;
    line.m_y = y->values;
    line.m_exponentX = x->exponent;
    line.m_exponentY = y->exponent;
    line.m_n = BigInteger(xs.size());
    BigInteger sxx, syy, sxy;
    for (qsizetype i = 0; i < xs.size(); ++i) {
        const BigInteger &xi = line.m_x[i], &yi = line.m_y[i];
        line.m_sumX += xi;
        line.m_sumY += yi;
        sxx += xi * xi;
        syy += yi * yi;
        sxy += xi * yi;
    }
    // For xs 1, 2, 3 and ys 2, 4, 7: K = 3·14 − 6² = 6 and A = 3·31 − 6·13 = 15, a slope of 2,5.
    line.m_k = line.m_n * sxx - line.m_sumX * line.m_sumX;
    line.m_a = line.m_n * sxy - line.m_sumX * line.m_sumY;
    line.m_l = line.m_n * syy - line.m_sumY * line.m_sumY;
    // K is zero exactly when all xs are equal, a single point included; no line is defined then.
    if (line.m_k.isZero())
        return {};
    line.m_denominator = line.m_n * line.m_k;
    return line;
}

Extended ExactLine::scaled(const BigInteger &numerator, const BigInteger &denominator) const
{
    return DecimalQuotient(numerator, denominator, m_exponentY);
}

BigInteger ExactLine::fittedNumerator(const BigInteger &x) const
{
    // Mean of y plus slope times distance from the mean of x, over the common denominator n·K. `x`
    // must be in the scale of m_x. In the example, x = 2 gives 78/18, the mean 13/3.
    return m_sumY * m_k + m_a * (m_n * x - m_sumX);
}

bool ExactLine::estimate(const QString &text, Extended &y) const
{
    DecimalParts parts;
    if (!ReadDecimalParts(text, parts))
        return false;
    // Zero needs no alignment, so its exponent is kept out of the size check below; the result
    // equals intercept().
    if (parts.digits == 0) {
        y = scaled(fittedNumerator(BigInteger()), m_denominator);
        return true;
    }
    const long long shift = parts.exponent - m_exponentX;
    // Bounds the power of ten, and with it the size of the integers, before any is built.
    if (std::abs(shift) + parts.digits > MaxAlignedDigits)
        return false;
    if (shift >= 0) {
        y = scaled(fittedNumerator(Integer(parts, shift)), m_denominator);
        return true;
    }
    // More decimals than the xs have: everything else moves up to them.
    const BigInteger up = BigInteger::PowerOfTen(int(-shift));
    const BigInteger x = Integer(parts, 0);
    // With m_exponentX = -1, "0,25" is 25 with exponent -2, so `up` is 10; numerator and
    // denominator both grow by it and the quotient is unchanged.
    y = scaled(m_sumY * m_k * up + m_a * (m_n * x - m_sumX * up), m_denominator * up);
    return true;
}

Extended ExactLine::fitted(int i) const { return scaled(fittedNumerator(m_x[i]), m_denominator); }

Extended ExactLine::residual(int i) const
{
    // The subtraction is exact and the rounding comes after it, so a tiny residual keeps its
    // digits, unlike y less the rounded fitted value.
    return scaled(m_denominator * m_y[i] - fittedNumerator(m_x[i]), m_denominator);
}

void ExactLine::point(int i, Extended &fitted, Extended &residual) const
{
    // Computed once for both figures, which equal those of fitted() and residual().
    const BigInteger numerator = fittedNumerator(m_x[i]);
    fitted = scaled(numerator, m_denominator);
    residual = scaled(m_denominator * m_y[i] - numerator, m_denominator);
}

Extended ExactLine::slope() const { return DecimalQuotient(m_a, m_k, m_exponentY - m_exponentX); }

Extended ExactLine::intercept() const { return scaled(fittedNumerator(BigInteger()), m_denominator); }

Extended ExactLine::squaredResiduals() const
{
    // Syy − Sxy²/Sxx = 10^(2·exponentY)·(K·L − A²)/(n·K).
    return DecimalQuotient(m_k * m_l - m_a * m_a, m_denominator, 2 * m_exponentY);
}

} // namespace numivo

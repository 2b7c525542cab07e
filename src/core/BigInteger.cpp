/*
 * Does exact signed arithmetic on a sign and a magnitude of 32-bit limbs, and rounds only on the
 * way out to Extended. The operators pass bare magnitudes to the helpers at the top, settle the
 * sign themselves and end with trim, since the helpers can leave zero limbs at the high end.
 * Comparison by size, the zero test and bitLength all rely on that trimmed form. The quotients
 * convert both operands through toExtended under one shared shift, which cancels in the division.
 */
#include "core/BigInteger.h"

#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

using Limbs = BigIntegerLimbs;

int CompareMagnitudes(const Limbs &a, const Limbs &b)
{
    // Without leading zero limbs, the longer magnitude is the larger one.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = a.size() - 1; i >= 0; --i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

Limbs AddMagnitudes(const Limbs &a, const Limbs &b)
{
    const Limbs &longer = a.size() >= b.size() ? a : b;
    const Limbs &shorter = a.size() >= b.size() ? b : a;
    // The extra limb takes the final carry; when that is zero, the caller's trim removes it.
    Limbs sum(longer.size() + 1);
    std::uint64_t carry = 0;
    for (qsizetype i = 0; i < longer.size(); ++i) {
        carry += std::uint64_t(longer[i]) + (i < shorter.size() ? shorter[i] : 0);
        sum[i] = std::uint32_t(carry);
        carry >>= 32;
    }
    sum[longer.size()] = std::uint32_t(carry);
    return sum;
}

// a − b for |a| >= |b|.
Limbs SubtractMagnitudes(const Limbs &a, const Limbs &b)
{
    Limbs difference(a.size());
    std::int64_t borrow = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        std::int64_t d = std::int64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = d < 0;
        // Borrows 2^32 from the next limb: 0 - 1 leaves 4294967295 here and a borrow of 1.
        if (d < 0)
            d += std::int64_t(1) << 32;
        difference[i] = std::uint32_t(d);
    }
    return difference;
}

} // namespace

// Widened before it is negated, so the lowest long long, whose opposite does not fit its own type,
// keeps its magnitude.
BigInteger::BigInteger(long long value)
{
    *this = FromMagnitude(value < 0 ? -(unsigned __int128)(value) : (unsigned __int128)(value), value < 0);
}

BigInteger BigInteger::FromMagnitude(unsigned __int128 magnitude, bool negative)
{
    BigInteger result;
    while (magnitude != 0) {
        result.m_limbs << std::uint32_t(magnitude);
        magnitude >>= 32;
    }
    // Zero has no limbs and no sign, so operator== finds just one form of it.
    result.m_negative = negative && !result.m_limbs.isEmpty();
    return result;
}

BigInteger BigInteger::PowerOfTen(int exponent)
{
    BigInteger result(1);
    // 10^9 is the largest power of ten that fits one limb: 10^20 takes two steps and a rest of
    // 100.
    const BigInteger step(1000000000LL);
    for (; exponent >= 9; exponent -= 9)
        result = result * step;
    long long rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 10;
    return result * BigInteger(rest);
}

void BigInteger::trim()
{
    while (!m_limbs.isEmpty() && m_limbs.last() == 0)
        m_limbs.removeLast();
    if (m_limbs.isEmpty())
        m_negative = false;
}

int BigInteger::bitLength() const
{
    if (m_limbs.isEmpty())
        return 0;
    // __builtin_clz is undefined for 0, so the top limb must not be zero. Two limbs with a top
    // limb of 1 give 32 + 1 = 33.
    return int(m_limbs.size() - 1) * 32 + (32 - __builtin_clz(m_limbs.last()));
}

BigInteger operator+(const BigInteger &a, const BigInteger &b)
{
    BigInteger result;
    // Like signs add; otherwise the smaller magnitude is taken from the larger, whose sign wins: 3
    // + -5 is -(5 - 3). Equal magnitudes leave only zero limbs, and trim then clears the sign too.
    if (a.m_negative == b.m_negative) {
        result.m_limbs = AddMagnitudes(a.m_limbs, b.m_limbs);
        result.m_negative = a.m_negative;
    } else if (CompareMagnitudes(a.m_limbs, b.m_limbs) >= 0) {
        result.m_limbs = SubtractMagnitudes(a.m_limbs, b.m_limbs);
        result.m_negative = a.m_negative;
    } else {
        result.m_limbs = SubtractMagnitudes(b.m_limbs, a.m_limbs);
        result.m_negative = b.m_negative;
    }
    result.trim();
    return result;
}

BigInteger BigInteger::operator-() const
{
    BigInteger result = *this;
    result.m_negative = !m_negative && !m_limbs.isEmpty();
    return result;
}

BigInteger operator-(const BigInteger &a, const BigInteger &b) { return a + -b; }

BigInteger operator*(const BigInteger &a, const BigInteger &b)
{
    BigInteger result;
    if (a.isZero() || b.isZero())
        return result;
    result.m_limbs = Limbs(a.m_limbs.size() + b.m_limbs.size());
    for (qsizetype i = 0; i < a.m_limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (qsizetype j = 0; j < b.m_limbs.size(); ++j) {
            // Cannot overflow: (2^32 - 1)^2 plus a limb and a carry of at most 2^32 - 1 each is at
            // most 2^64 - 1.
            carry += std::uint64_t(a.m_limbs[i]) * b.m_limbs[j] + result.m_limbs[i + j];
            result.m_limbs[i + j] = std::uint32_t(carry);
            carry >>= 32;
        }
        // Earlier rows have not reached this limb, so the carry is stored, not added.
        result.m_limbs[i + b.m_limbs.size()] = std::uint32_t(carry);
    }
    result.m_negative = a.m_negative != b.m_negative;
    result.trim();
    return result;
}

Extended BigInteger::toExtended(int shift) const
{
    if (m_limbs.isEmpty())
        return 0;
    // The top 96 bits hold the 64 of the significand and its rounding; a
    // sticky bit below them keeps a discarded non-zero rest from reading as
    // a tie, so the one conversion rounds correctly.
    unsigned __int128 head = 0;
    qsizetype next = m_limbs.size() - 1;
    for (int taken = 0; taken < 3 && next >= 0; ++taken, --next)
        head = (head << 32) | m_limbs[next];
    bool sticky = false;
    for (qsizetype i = 0; i <= next && !sticky; ++i)
        sticky = m_limbs[i] != 0;
    head = (head << 1) | (sticky ? 1 : 0);
    // The next + 1 limbs left out weigh 32 bits each, less one for the sticky bit: a lone limb 5
    // becomes head 10, and 10 × 2^-1 is 5.
    const int below = int(next + 1) * 32 - 1;
    const Extended magnitude = std::ldexp(Extended(head), below - shift);
    return m_negative ? -magnitude : magnitude;
}

Extended Quotient(const BigInteger &a, const BigInteger &b)
{
    // Both scaled by one power of two, so neither leaves the extended range.
    const int shift = std::max(0, std::max(a.bitLength(), b.bitLength()) - 128);
    return a.toExtended(shift) / b.toExtended(shift);
}

Extended DecimalQuotient(const BigInteger &a, const BigInteger &b, long long exponent)
{
    const Extended value = Quotient(a, b);
    const long long magnitude = exponent < 0 ? -exponent : exponent;
    // Up to 10^27 each product in the loop is exact, so the power adds no rounding of its own.
    Extended power = 1, more = 1;
    if (magnitude <= 27) {
        for (long long k = 0; k < magnitude; ++k)
            power *= 10;
    } else {
        // In two halves, so neither power leaves the extended range.
        power = std::pow(10.0L, Extended(magnitude / 2));
        more = std::pow(10.0L, Extended(magnitude - magnitude / 2));
    }
    return exponent < 0 ? value / power / more : value * power * more;
}

} // namespace numivo

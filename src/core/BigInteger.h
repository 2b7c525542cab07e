#pragma once
// Signed integers of any size, for sums of products of typed numbers taken
// exactly on their digits: the differences of such sums keep every digit,
// however close the sums lie, and only the last step rounds.
#include "core/Numbers.h"

#include <QList>
#include <algorithm>
#include <cstdint>

namespace numivo {

class BigInteger {
public:
    BigInteger() = default;
    BigInteger(long long value);
    static BigInteger FromMagnitude(unsigned __int128 magnitude, bool negative);
    static BigInteger PowerOfTen(int exponent); // exponent >= 0

    bool isZero() const { return m_limbs.isEmpty(); }
    bool isNegative() const { return m_negative; }
    // Binary digits of the magnitude (0 for zero).
    int bitLength() const;

    friend BigInteger operator+(const BigInteger &a, const BigInteger &b);
    friend BigInteger operator-(const BigInteger &a, const BigInteger &b);
    friend BigInteger operator*(const BigInteger &a, const BigInteger &b);
    BigInteger operator-() const;
    BigInteger &operator+=(const BigInteger &b) { return *this = *this + b; }
    BigInteger &operator-=(const BigInteger &b) { return *this = *this - b; }
    // Not QList's own comparison: Qt 6.4 compares two empty lists (zero)
    // through memcmp of null pointers.
    friend bool operator==(const BigInteger &a, const BigInteger &b)
    {
        return a.m_negative == b.m_negative
            && std::equal(a.m_limbs.begin(), a.m_limbs.end(), b.m_limbs.begin(), b.m_limbs.end());
    }

    // The value × 2^-shift, correctly rounded to extended precision; infinite
    // beyond the extended range.
    Extended toExtended(int shift = 0) const;

private:
    bool m_negative = false;
    // Not QVarLengthArray: Qt 6.4's move assignment leaks the buffer the
    // moved-to array held before.
    QList<std::uint32_t> m_limbs; // magnitude, least significant first, no leading zero limb
    void trim();
};

// a / b from the two operands each rounded once, and the quotient: within
// two units of the last place of the exact value. b must not be zero.
Extended Quotient(const BigInteger &a, const BigInteger &b);

} // namespace numivo

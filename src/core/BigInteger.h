#pragma once
// Signed integers of any size, for sums of products of typed numbers taken
// exactly on their digits: the differences of such sums keep every digit,
// however close the sums lie, and only the last step rounds.
#include "core/Numbers.h"

#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace numivo {

// The limbs of a magnitude, least significant first: up to 512 bits in place,
// so a table's sums and products take no allocation; more on the heap.
class BigIntegerLimbs {
public:
    BigIntegerLimbs() = default;
    explicit BigIntegerLimbs(qsizetype size) { resize(size); }
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    std::uint32_t &operator[](qsizetype i) { return data()[i]; }
    std::uint32_t operator[](qsizetype i) const { return data()[i]; }
    std::uint32_t last() const { return data()[m_size - 1]; }
    void removeLast() { --m_size; }
    BigIntegerLimbs &operator<<(std::uint32_t limb)
    {
        resize(m_size + 1);
        data()[m_size - 1] = limb;
        return *this;
    }
    const std::uint32_t *begin() const { return data(); }
    const std::uint32_t *end() const { return data() + m_size; }

private:
    static constexpr qsizetype InPlace = 16;
    std::uint32_t *data() { return m_heap.empty() ? m_inPlace : m_heap.data(); }
    const std::uint32_t *data() const { return m_heap.empty() ? m_inPlace : m_heap.data(); }
    // New limbs are zero.
    void resize(qsizetype size)
    {
        if (!m_heap.empty()) {
            m_heap.resize(std::size_t(size), 0);
        } else if (size > InPlace) {
            m_heap.assign(m_inPlace, m_inPlace + m_size);
            m_heap.resize(std::size_t(size), 0);
        } else if (size > m_size) {
            std::fill(m_inPlace + m_size, m_inPlace + size, 0u);
        }
        m_size = size;
    }
    std::uint32_t m_inPlace[InPlace];
    std::vector<std::uint32_t> m_heap; // holds the limbs once they outgrow m_inPlace
    qsizetype m_size = 0;
};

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
    // Limb by limb: no memcmp of null pointers for zero (Qt 6.4's lists
    // compared so, which the sanitizer build stops on).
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
    BigIntegerLimbs m_limbs; // magnitude, no leading zero limb
    void trim();
};

// a / b from the two operands each rounded once, and the quotient: within
// two units of the last place of the exact value. b must not be zero.
Extended Quotient(const BigInteger &a, const BigInteger &b);
// a / b × 10^exponent, as Quotient and one more rounding: 10^27 and below
// are exact in extended precision; larger ones (values such as 1E-3000)
// within a unit of their last place.
Extended DecimalQuotient(const BigInteger &a, const BigInteger &b, long long exponent);

} // namespace numivo

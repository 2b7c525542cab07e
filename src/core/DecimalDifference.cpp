/*
 * Subtracts typed numbers as 128-bit integers, so that the result is exact until its single
 * rounding. ReadDecimalParts splits each text into sign, significand and exponent, and
 * ScaledMagnitude brings both to the lower exponent, where they are whole numbers. The signed
 * difference then goes through QuickValue if it is small enough, or else is written out as text
 * for TryStrToFloat to round.
 */
#include "core/DecimalDifference.h"

#include <algorithm>

namespace numivo {

namespace {

using Wide = unsigned __int128;
using Decimal = DecimalParts;

// 10^38 < 2^128 / 2: two such magnitudes still add up without wrapping.
constexpr int MaxDigits = 38;

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

bool ReadDecimalParts(const QString &text, DecimalParts &d)
{
    d = {};
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        d.negative = text[i++] == u'-';
    long long fraction = 0;
    long long zeros = 0; // held back until a later digit shows they are not trailing
    bool comma = false, any = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IsDigit(c)) {
            any = true;
            if (comma)
                ++fraction;
            if (c == u'0') {
                // Leading zeros are not digits of the significand, but after the comma they still
                // count in fraction: 0,05 is 5 at -2.
                if (d.digits > 0)
                    ++zeros;
                continue;
            }
            // Tested before multiplying, so the significand cannot wrap. Zeros still held back do
            // not count: 1 followed by fifty zeros has one digit.
            if (d.digits + zeros + 1 > MaxDigits)
                return false;
            for (; zeros > 0; --zeros)
                d.significand *= 10;
            d.significand = d.significand * 10 + Wide(c.unicode() - u'0');
            d.digits += int(zeros) + 1;
            zeros = 0;
        } else if (c == u',' && !comma) {
            comma = true;
        } else {
            break;
        }
    }
    if (!any)
        return false;
    long long exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool minus = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            minus = text[i++] == u'-';
        bool expDigits = false;
        for (; i < n && IsDigit(text[i]); ++i) {
            expDigits = true;
            // Far beyond any exponent the extended range allows.
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), 1000000LL);
        }
        if (!expDigits)
            return false;
        if (minus)
            exponent = -exponent;
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return false;
    // In 1200,50 the significand is 12005, fraction is 2 and one zero is still held back, so the
    // exponent is 0 - 2 + 1 = -1.
    d.exponent = exponent - fraction + zeros;
    return true;
}

bool ScaledMagnitude(const DecimalParts &d, long long exponent, int maxDigits, unsigned __int128 &magnitude)
{
    magnitude = 0;
    if (d.digits == 0)
        return true;
    const long long shift = d.exponent - exponent;
    // A negative shift would have to drop digits. The length test comes before the loop, so it
    // also bounds the number of steps for exponents such as 1E1000000.
    if (shift < 0 || d.digits + shift > maxDigits)
        return false;
    magnitude = d.significand;
    for (long long k = 0; k < shift; ++k)
        magnitude *= 10;
    return true;
}

namespace {

QString WideText(Wide value)
{
    QString text;
    // Runs at least once, so 0 gives "0". Digits come lowest first, hence the prepending.
    do {
        text.prepend(QChar(u'0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return text;
}

// m × 10^e rounded once: exact operands (m below 2^64, 10^|e| exact up to
// 10^27 in 64 bits) give a correctly rounded product or quotient.
bool QuickValue(Wide m, long long e, Extended &value)
{
    if (m >> 64 || e < -27 || e > 27)
        return false;
    Extended power = 1;
    for (long long k = 0; k < (e < 0 ? -e : e); ++k)
        power *= 10;
    // Negative exponents divide by the exact 10^|e|, because 10^e itself has no exact binary form.
    value = e < 0 ? Extended(quint64(m)) / power : Extended(quint64(m)) * power;
    return true;
}

} // namespace

bool DecimalDifference(const QString &a, const QString &b, Extended &difference)
{
    Decimal da, db;
    if (!ReadDecimalParts(a, da) || !ReadDecimalParts(b, db))
        return false;
    // A zero has no digits and lines up with any exponent.
    if (da.digits == 0)
        da.exponent = db.exponent;
    if (db.digits == 0)
        db.exponent = da.exponent;
    // 12,5 and 0,25 meet at -2 as 1250 and 25, and their difference is 1225 at -2.
    const long long common = std::min(da.exponent, db.exponent);
    Wide ma = 0, mb = 0;
    if (!ScaledMagnitude(da, common, MaxDigits, ma) || !ScaledMagnitude(db, common, MaxDigits, mb))
        return false;
    // a − b = sa·ma − sb·mb, as a sign and a magnitude.
    bool negative;
    Wide magnitude;
    // Unlike signs add the magnitudes under a's sign: -3 - 2 is -(3 + 2). With like signs the
    // smaller is subtracted, and the sign turns when b is the larger: 2 - 5 is -(5 - 2).
    if (da.negative != db.negative) {
        negative = da.negative;
        magnitude = ma + mb;
    } else if (ma >= mb) {
        negative = da.negative;
        magnitude = ma - mb;
    } else {
        negative = !da.negative;
        magnitude = mb - ma;
    }
    if (magnitude == 0) {
        difference = 0;
        return true;
    }
    // One correctly rounded conversion of the exact result.
    if (QuickValue(magnitude, common, difference)) {
        if (negative)
            difference = -difference;
        return true;
    }
    // Digits, E and a whole exponent are a form TryStrToFloat reads, so no comma has to be placed.
    const QString text = (negative ? QStringLiteral("-") : QString()) + WideText(magnitude) + QLatin1Char('E')
        + QString::number(common);
    return TryStrToFloat(text, difference);
}

} // namespace numivo

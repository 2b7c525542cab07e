/*
 * Turns decimal-comma text into extended values and back, and wraps arithmetic so that bad results
 * throw. Reading checks the text and rewrites it in toCForm, then leaves the rounding to
 * strtold_l. Writing takes 16 truncated digits from truncatedDigits, and generalText alone rounds
 * them and lays them out, so the text functions agree on form. Add, Sub and Mul judge the finished
 * result together with its operands; Div and Sqrt also test their operands first.
 */
#include "core/Numbers.h"
#include "core/Errors.h"

#include <cerrno>
#include <cfenv>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace numivo {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Checks the decimal-comma form and rewrites it for the "C" conversion
// ("," becomes "."); blanks are spaces only.
bool toCForm(const QString &text, std::string &out)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        out += char(text[i++].unicode());
    int digits = 0;
    bool comma = false;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            out += char(text[i].unicode());
            ++digits;
        } else if (text[i] == QLatin1Char(',') && !comma) {
            out += '.';
            comma = true;
        } else {
            break;
        }
    }
    // Digits on both sides of the comma are counted together, so a lone comma or sign is refused.
    if (digits == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        out += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            out += char(text[i++].unicode());
        int expDigits = 0;
        for (; i < n && isDigit(text[i]); ++i, ++expDigits)
            out += char(text[i].unicode());
        if (expDigits == 0)
            return false;
    }
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    // Anything left over refuses the text, so strtold_l is not called on a partly valid one.
    return i == n;
}

locale_t cLocale()
{
    // Made once and kept, so the point is the decimal sign whatever locale the program runs in.
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return loc;
}

// The first 16 significant digits of |v| (v finite, non-zero), truncated toward
// zero from the exact value, and the decimal exponent of the first one. They
// decide rounding half away from zero at any precision up to 15.
struct Truncated {
    char digits[16];
    int exponent;
};

Truncated truncatedDigits(Extended v)
{
    char buf[48];
    const int mode = std::fegetround();
    // Rounding here and again in generalText would round twice: a 16th digit 4 followed by 96
    // would become 5 and push the 15th up. The old mode is put back because it governs the
    // thread's other arithmetic too.
    std::fesetround(FE_TOWARDZERO);
    std::snprintf(buf, sizeof buf, "%.15Le", std::fabs(v));
    std::fesetround(mode);
    // buf is "d.ddddddddddddddde±x…"
    Truncated t;
    t.digits[0] = buf[0];
    for (int k = 1; k < 16; ++k)
        t.digits[k] = buf[k + 1];
    // One digit, the decimal sign, 15 digits and the e fill places 0 to 17, so the exponent's sign
    // stands at 18.
    t.exponent = std::atoi(buf + 18);
    return t;
}

// The general number text of v rounded to `precision` significant digits.
QString generalText(bool negative, const Truncated &t, int precision)
{
    char d[16];
    int exponent = t.exponent;
    // precision must lie from 1 to 15, as the digit after the last one kept is read to decide the
    // rounding.
    std::copy(t.digits, t.digits + precision, d);
    if (t.digits[precision] >= '5') {
        // The carry runs through nines: 9,996 to three digits becomes 000, then 100 with the
        // exponent raised to 1, which prints as 10.
        int k = precision - 1;
        while (k >= 0 && d[k] == '9')
            d[k--] = '0';
        if (k >= 0) {
            ++d[k];
        } else {
            d[0] = '1';
            ++exponent;
        }
    }
    int count = precision;
    while (count > 1 && d[count - 1] == '0')
        --count;

    QString s;
    if (negative)
        s += QLatin1Char('-');
    // Decided after rounding: 999999999999999,6 at 15 digits rounds up to exponent 15 and prints
    // as 1E15.
    if (exponent >= -4 && exponent <= 14) {
        if (exponent < 0) {
            s += QStringLiteral("0,");
            // 0,0012 has exponent -3, so two zeros go between the comma and 12.
            s += QString(-exponent - 1, QLatin1Char('0'));
            s += QLatin1String(d, count);
        } else {
            const int whole = exponent + 1;
            // Places past the kept digits are filled with zeros: 1200 keeps only 12 but has four
            // whole places.
            for (int k = 0; k < whole; ++k)
                s += QLatin1Char(k < count ? d[k] : '0');
            if (count > whole) {
                s += QLatin1Char(',');
                s += QLatin1String(d + whole, count - whole);
            }
        }
    } else {
        s += QLatin1Char(d[0]);
        if (count > 1) {
            s += QLatin1Char(',');
            s += QLatin1String(d + 1, count - 1);
        }
        s += QLatin1Char('E');
        s += QString::number(exponent);
    }
    return s;
}

QString nonFiniteText(Extended value)
{
    // Tested first, since a NaN compares false with 0 and would otherwise read as INF.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

bool TryStrToFloat(const QString &text, Extended &value)
{
    std::string c;
    if (!toCForm(text, c))
        return false;
    errno = 0;
    const Extended v = strtold_l(c.c_str(), nullptr, cLocale());
    // ERANGE also reports underflow, which keeps its rounded value.
    if (std::isinf(v))
        return false;
    // Written only on success; a refused text leaves the caller's value as it was.
    value = v;
    return true;
}

Extended StrToFloat(const QString &text)
{
    Extended v;
    if (!TryStrToFloat(text, v))
        throw ConvertError(text);
    return v;
}

QString FloatToStr(Extended value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    // True for negative zero as well, whose sign bit would otherwise print as -0.
    if (value == 0)
        return QStringLiteral("0");
    return generalText(std::signbit(value), truncatedDigits(value), 15);
}

QString DigitsToStr(bool negative, const char (&digits)[16], int exponent)
{
    Truncated t;
    std::copy(digits, digits + 16, t.digits);
    t.exponent = exponent;
    // The 16th digit only decides the rounding and is not printed itself.
    return generalText(negative, t, 15);
}

QString FitFloatToStr(Extended value, int maxLength)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0)
        return QStringLiteral("0");
    const Truncated t = truncatedDigits(value);
    QString s;
    // Every try rounds the same 16 digits, not the previous text, so errors do not build up.
    // -1,23456789012345E-4000 has 23 characters and fits in 20 at precision 12, as
    // -1,23456789012E-4000. If even one digit is too long, that text is returned anyway.
    for (int precision = 15; precision >= 1; --precision) {
        s = generalText(std::signbit(value), t, precision);
        if (s.size() <= maxLength)
            break;
    }
    return s;
}

// Explicit tests of operands and results rather than the floating-point
// status flags, which the optimiser may reorder around the operation.
Extended Checked(Extended result)
{
    if (std::isnan(result))
        throw FloatError(FloatError::Kind::Invalid);
    if (std::isinf(result))
        throw FloatError(FloatError::Kind::Overflow);
    return result;
}

namespace {

// An infinity is an overflow only when it came from finite operands.
Extended checkedResult(Extended r, Extended a, Extended b)
{
    if (std::isnan(r) || std::isnan(a) || std::isnan(b))
        throw FloatError(FloatError::Kind::Invalid);
    // An infinite operand may pass its infinity on: infinity plus 1 is returned, not thrown.
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        throw FloatError(FloatError::Kind::Overflow);
    return r;
}

} // namespace

Extended Add(Extended a, Extended b) { return checkedResult(a + b, a, b); }

Extended Sub(Extended a, Extended b) { return checkedResult(a - b, a, b); }

Extended Mul(Extended a, Extended b) { return checkedResult(a * b, a, b); }

Extended Div(Extended a, Extended b)
{
    // Comes before the zero test so that 0 / 0 is Invalid, not ZeroDivide. An infinity divided by
    // 0 passes both tests and stays infinite.
    if (std::isnan(a) || std::isnan(b) || (a == 0 && b == 0) || (std::isinf(a) && std::isinf(b)))
        throw FloatError(FloatError::Kind::Invalid);
    if (b == 0 && std::isfinite(a))
        throw FloatError(FloatError::Kind::ZeroDivide);
    return checkedResult(a / b, a, b);
}

Extended Sqrt(Extended a)
{
    // Negative zero is not below 0, so it passes, as does positive infinity.
    if (std::isnan(a) || a < 0)
        throw FloatError(FloatError::Kind::Invalid);
    return std::sqrt(a);
}

} // namespace numivo

#include "stats/ExactFraction.h"
#include <string>

namespace numivo {

namespace {

using Unsigned = unsigned __int128;

// The first `count` significant digits of m / den (m above 0), truncated, and
// the decimal exponent of the first. den stays below 2^124, so ten times a
// remainder never wraps.
std::string Digits(Unsigned m, Unsigned den, int count, int &exponent)
{
    Unsigned whole = m / den, rest = m % den;
    std::string digits;
    exponent = -1;
    if (whole > 0) {
        for (; whole > 0; whole /= 10)
            digits.insert(digits.begin(), char('0' + int(whole % 10)));
        exponent = int(digits.size()) - 1;
        if (int(digits.size()) > count)
            digits.resize(size_t(count));
    }
    while (int(digits.size()) < count) {
        rest *= 10;
        const int digit = int(rest / den);
        rest %= den;
        if (digits.empty() && digit == 0)
            --exponent; // a leading zero after the comma
        else
            digits += char('0' + digit);
    }
    return digits;
}

Unsigned Magnitude(Whole value) { return value < 0 ? Unsigned(0) - Unsigned(value) : Unsigned(value); }

} // namespace

QString FractionText(Whole num, Whole den, int exponent)
{
    if (num == 0)
        return QStringLiteral("0");
    int first = 0;
    const std::string digits = Digits(Magnitude(num), Unsigned(den), 16, first);
    char sixteen[16];
    std::copy(digits.begin(), digits.end(), sixteen);
    return DigitsToStr(num < 0, sixteen, first + exponent);
}

namespace {

// More digits than the 64-bit significand holds, for one conversion.
QString ValueText(Whole num, Whole den, int exponent)
{
    int first = 0;
    const std::string digits = Digits(Magnitude(num), Unsigned(den), 24, first);
    return (num < 0 ? QStringLiteral("-0,") : QStringLiteral("0,")) + QString::fromLatin1(digits) + QLatin1Char('E')
        + QString::number(first + exponent + 1);
}

} // namespace

Extended FractionValue(Whole num, Whole den, int exponent)
{
    if (num == 0)
        return 0;
    return StrToFloat(ValueText(num, den, exponent));
}

bool FractionFits(Whole num, Whole den, int exponent)
{
    Extended value = 0;
    return num == 0 || TryStrToFloat(ValueText(num, den, exponent), value);
}

} // namespace numivo

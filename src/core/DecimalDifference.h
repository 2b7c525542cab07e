#pragma once
// The difference of two numbers as typed, taken on their decimal digits, so
// that values large and close together (10000000,1 and 10000000,2) differ by
// exactly 0,1 before the one rounding to extended precision; the binary forms
// of the two values alone would already be 10⁻¹² apart from their texts.
#include "core/Numbers.h"
#include <QString>

namespace numivo {

// ±significand × 10^exponent, read without a single allocation: a table's
// worth of them is read for every line.
struct DecimalParts {
    bool negative = false;
    unsigned __int128 significand = 0;
    int digits = 0; // of the significand, trailing zeros dropped; 0 for a zero
    long long exponent = 0;
};
// A text of the decimal-comma form; false for any other text, or for one of
// more than 38 significant digits.
bool ReadDecimalParts(const QString &text, DecimalParts &parts);

// |d| as a whole number of units of 10^exponent (an exponent at most d's
// own), when it has at most `maxDigits` digits: 12,5 at -2 is 1250.
bool ScaledMagnitude(const DecimalParts &d, long long exponent, int maxDigits, unsigned __int128 &magnitude);

// a − b for two texts of the decimal-comma form, correctly rounded. False when
// either text is not of that form, or when the digits of the two, lined up,
// need more than 38 decimal places: the caller then subtracts the converted
// values.
bool DecimalDifference(const QString &a, const QString &b, Extended &difference);

} // namespace numivo

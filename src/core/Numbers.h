#pragma once
// Number rules shared by every subsystem: the decimal-comma conversion, the
// general number text and extended-precision arithmetic with checked results.
#include <QString>

namespace numivo {

using Extended = long double; // 80-bit on x86-64

// Decimal-comma conversion: [blanks][+|-]digits[,digits][(E|e)[+|-]digits][blanks].
// Throws ConvertError (the text in the message) on anything else, or when the
// value lies outside the extended range.
Extended StrToFloat(const QString &text);
bool TryStrToFloat(const QString &text, Extended &value);

// General number text: 15 significant digits, half away from zero on the exact
// value, trailing zeros dropped, plain from 0,0001 up to 15 integer digits,
// scientific otherwise; both zeros give "0".
QString FloatToStr(Extended value);

// The general number text of an exact value given by its first 16 significant
// digits ('1' to '9' first), truncated toward zero, and the decimal exponent of
// the first: for figures worked out exactly, without a binary value between.
QString DigitsToStr(bool negative, const char (&digits)[16], int exponent);

// The general number text, rounded to fewer significant digits (half away from
// zero) until it fits in maxLength characters, so a stored result never loses
// its exponent or sign to a blunt cut.
QString FitFloatToStr(Extended value, int maxLength = 20);

// Checked arithmetic: raise FloatError for invalid operations, division by
// zero and overflow; underflow and inexact results pass.
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended a);
// Raises Invalid for a NaN, Overflow for an infinity.
Extended Checked(Extended result);

} // namespace numivo

#pragma once
// Figures worked out as exact fractions of whole numbers and written once, at
// the end: no binary value stands between the typed digits and the 15 digits
// shown, so a class limit of 0,1 + 0,2 reads 0,3 and an interpolated median
// is rounded half away from zero on its exact value.
#include "core/Numbers.h"
#include <QString>

namespace numivo {

using Whole = __int128;

// The general number text of num / den × 10^exponent (den above 0).
QString FractionText(Whole num, Whole den, int exponent);
// The same value, rounded to extended precision.
Extended FractionValue(Whole num, Whole den, int exponent);
// False when the value lies beyond extended precision's range.
bool FractionFits(Whole num, Whole den, int exponent);

} // namespace numivo

#pragma once
// The histogram's rule for its classes of equal width: k = ⌈√n⌉ classes from
// the minimum, the width (max - min + a small margin) / k truncated to
// hundredths and then rounded up to tenths.
#include "core/Numbers.h"

namespace numivo {

// ⌈√n⌉ for n data rows: 1 gives 1, 2 to 4 give 2, 197 to 200 give 15.
int HistogramClassCount(int n);
// The unrounded class width (max - min + a small margin) / k.
Extended ClassWidth(int k, Extended min, Extended max);
// The width truncated to hundredths and then rounded up to tenths; 0 below 0,01.
Extended RoundedClassWidth(Extended h0);

} // namespace numivo

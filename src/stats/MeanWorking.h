#pragma once
// "Mostrar os cálculos" for the mean and the standard deviations: the table
// xi, xi - x̄, (xi - x̄)² (with ni and the products for a frequency table)
// and its sums, as a textbook sets it out, tab-separated as the frequency
// table is, then each formula with this data's numbers.
#include "stats/Distribution.h"
#include <QStringList>

namespace numivo {

// Numbers only. One row a datum, in increasing order, for one column; one
// row a value for a value/frequency table. The deviations are found as the
// summary finds them (from each value's distance to the first), so every
// figure is the summary's own.
QStringList MeanWorkingLines(const Distribution &distribution);

} // namespace numivo

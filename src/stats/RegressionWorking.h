#pragma once
// "Mostrar os cálculos" for the regression line: the table xi, yi, xi - x̄,
// yi - ȳ, their products and squares with the sums, tab-separated as the
// frequency table is, then a = Sxy/Sxx and b = ȳ - a·x̄ with the numbers.
#include "stats/Regression.h"
#include <QStringList>

namespace numivo {

// From the typed values the line was fitted from; the deviations and sums
// are the ones it was fitted with, so a and b are the panel's own.
QStringList RegressionWorkingLines(const QStringList &xs, const QStringList &ys, const LinearRegression &fit);

} // namespace numivo

#pragma once
// The residual plot told and heard: how many points, the ranges of x and of
// the residuals, the line and the sum of squares; each point in increasing
// order of x with y, ŷ and its residual (its tone), then the zero line.
#include "charts/ChartAccount.h"
#include "charts/FittedPlot.h"
#include "stats/Residuals.h"

namespace numivo {

ChartAccount ResidualAccount(const QString &xTitle, const QString &yTitle, const Residuals &residuals,
                             const LinearRegression &fit, const FittedAxes &axes, const QVector<QPoint> &zeroLine,
                             int width);

} // namespace numivo

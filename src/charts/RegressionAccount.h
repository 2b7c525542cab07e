#pragma once
// "Correlação e reta de regressão" told and heard: how many points and the
// ranges of x and y, the line's equation with r in words and the centre of
// gravity; each point in increasing order of x, with its coordinates as
// typed, then the line and the centre, which sound no tone.
#include "charts/ChartAccount.h"
#include "charts/FittedPlot.h"
#include "stats/Regression.h"

namespace numivo {

// The points as typed (and in general number text), the axes that placed
// them, and the line's pixels.
ChartAccount RegressionAccount(const QString &xTitle, const QString &yTitle, const QVector<Extended> &xs,
                               const QVector<Extended> &ys, const QStringList &shownX, const QStringList &shownY,
                               const LinearRegression &fit, const FittedAxes &axes, const QVector<QPoint> &line,
                               int width);

// "y = 0,6 x + 2,2", rounded for speech.
QString SpokenLineEquation(const LinearRegression &fit);

} // namespace numivo

#pragma once
// The line chart and the scatter plot told and heard: how many points and
// the ranges of x and y; each point, in increasing order of x, with its
// coordinates as the chart places them.
#include "charts/ChartAccount.h"
#include "charts/PointChart.h"

namespace numivo {

// `name` is the chart's name in a sentence ("Nuvem de pontos"); the points
// as ReadPointSeries gives them, `positions` their markers' centres.
ChartAccount PointChartAccount(const QString &name, const QString &xTitle, const QString &yTitle,
                               const QVector<ChartPoint> &points, const QVector<QPoint> &positions, int width);

// The sentence that closes the description of a chart drawn with coordinates.
inline const QString WrittenCoordinatesSentence =
    QStringLiteral(" As coordenadas de cada ponto estão escritas junto dele.");

} // namespace numivo

#pragma once
// The line chart: the points of two columns joined in increasing order of x.
#include "charts/PointChart.h"

namespace numivo {

inline const QString LineChartTitle = QStringLiteral("Gráfico de linhas");

void DrawLineChartFirstQuadrant(Canvas &canvas, const QVector<ChartPoint> &points, int WithCoordinates);
void DrawLineChartCentred(Canvas &canvas, const QVector<ChartPoint> &points, int WithCoordinates);
// The two layouts wrap the same sentences differently.
QStringList LineChartExplanation(bool centred, int WithCoordinates);

// See PointChart().
ChartResult LineChart(const DataTable &table, const ColumnTicks &ticked, int WithCoordinates, QSize size,
                      Beeper &beeper, InfoPanel &panel);

} // namespace numivo

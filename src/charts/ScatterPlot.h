#pragma once
// The scatter plot: the points of two columns, unconnected.
#include "charts/PointChart.h"

namespace numivo {

inline const QString ScatterPlotTitle = QStringLiteral("Nuvem de Pontos");

void DrawScatterPlotFirstQuadrant(Canvas &canvas, const QVector<ChartPoint> &points, int WithCoordinates);
void DrawScatterPlotCentred(Canvas &canvas, const QVector<ChartPoint> &points, int WithCoordinates);
// The same lines in both layouts.
QStringList ScatterPlotExplanation(int WithCoordinates);

// See PointChart().
ChartResult ScatterPlot(const DataTable &table, const ColumnTicks &ticked, int WithCoordinates, QSize size,
                        Beeper &beeper, InfoPanel &panel);

} // namespace numivo

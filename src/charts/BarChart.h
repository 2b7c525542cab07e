#pragma once
// The bar chart of the absolute frequencies of the distinct values of one
// column, or of a value column weighted by a frequency column.
#include "charts/ChartCommand.h"

namespace numivo {

inline const QString BarChartTitle = QStringLiteral("Gráfico de barras");

// Checks the ticked columns (messages and beeps in the panel) and, when they
// pass, draws the chart on a fresh white bitmap of `size` and appends its
// explanation. The caller shows the picture and scrolls the panel to its end.
ChartResult DrawBarChart(const DataTable &table, const ColumnTicks &ticks, QSize size, Beeper &beeper,
                         InfoPanel &panel);

} // namespace numivo

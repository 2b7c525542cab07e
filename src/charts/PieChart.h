#pragma once
// The pie chart of one column's values or categories, or of a value/frequency
// table: sectors from 12 o'clock clockwise in the table's order, a legend with
// each category's percentage, and in the panel how the angles were found.
#include "charts/ChartCommand.h"
#include "stats/Distribution.h"

namespace numivo {

inline const QString PieChartTitle = QStringLiteral("Gráfico circular");

// More sectors would need colours again and would not fit the legend, which
// holds seven lines of labels beside the pie in the picture's height.
inline constexpr int MaxPieCategories = 7;

// Checks the ticked columns (one, or values and frequencies) and draws the
// chart on a fresh white bitmap of `size`, appending its explanation. The
// caller shows the picture and scrolls the panel to its end.
ChartResult DrawPieChart(const DataTable &table, const ColumnTicks &ticks, QSize size, Beeper &beeper,
                         InfoPanel &panel);

// The picture alone, for a distribution of 1 to MaxPieCategories rows.
ChartResult PiePicture(const Distribution &distribution, QSize size);

// Where the pie and the legend go in the picture.
struct PieLayout {
    QRect box;        // the pie's ellipse box: left, top, right and bottom exclusive
    int legendX = 0;  // the swatches' left
    int legendY = 0;  // the first line's top
    int lineStep = 0; // between lines of the legend
};
PieLayout PieLayoutFor(QSize size);

} // namespace numivo

#pragma once
// The box plot ("diagrama de extremos e quartis") of one to three columns on
// one common scale: whiskers to the minimum and the maximum, the box from Q1
// to Q3, the median marked, each box labelled with its column's title.
#include "charts/ChartCommand.h"
#include "charts/RoundScale.h"
#include "core/Numbers.h"
#include "stats/Quartiles.h"
#include <QVector>

namespace numivo {

inline const QString BoxPlotName = QStringLiteral("Diagrama de extremos e quartis");
// The picture's title, as wide as the picture allows in the charts' title font.
inline const QString BoxPlotTitle = QStringLiteral("Extremos e quartis");

// Checks each ticked column (numbers only) and draws their boxes on a fresh
// white bitmap of `size`, with the five numbers and the quartiles'
// explanation of each in the panel. The caller shows the picture and scrolls
// the panel to its end.
ChartResult DrawBoxPlot(const DataTable &table, const ColumnTicks &ticks, QuartileRule rule, QSize size,
                        Beeper &beeper, InfoPanel &panel);

struct FiveNumbers {
    QString title;
    Extended min = 0, q1 = 0, median = 0, q3 = 0, max = 0;
};
ChartResult BoxPlotPicture(const QVector<FiveNumbers> &boxes, QSize size);

} // namespace numivo

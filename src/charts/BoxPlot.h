#pragma once
// The box plot ("diagrama de extremos e quartis") of one to three columns on
// one common scale: whiskers to the minimum and the maximum, the box from Q1
// to Q3, the median marked, each box labelled with its column's title; the
// five numbers written beside a box where they fit. With the outliers
// marked, the whiskers end at the most extreme data within the fences
// Q1 − 1,5·AIQ and Q3 + 1,5·AIQ and each datum beyond them is a small circle.
#include "charts/ChartCommand.h"
#include "charts/RoundScale.h"
#include "core/Numbers.h"
#include "stats/Outliers.h"
#include "stats/Quartiles.h"
#include <QVector>

namespace numivo {

inline const QString BoxPlotName = QStringLiteral("Diagrama de extremos e quartis");
// The picture's title, as wide as the picture allows in the charts' title font.
inline const QString BoxPlotTitle = QStringLiteral("Extremos e quartis");

// Checks each ticked column (numbers only) and draws their boxes on a fresh
// white bitmap of `size`, with the five numbers and the quartiles'
// explanation of each in the panel (and the fences and outliers when
// marked, and a line for a box the common scale squashes). The caller shows
// the picture and scrolls the panel to its end.
ChartResult DrawBoxPlot(const DataTable &table, const ColumnTicks &ticks, QuartileRule rule, QSize size,
                        Beeper &beeper, InfoPanel &panel, bool markOutliers = false);

// The box of one variable read as the summary reads it (a column, or values
// weighted by a frequency column): `code` of the dialog "Seleccione".
ChartResult DrawFrequencyBoxPlot(const DataTable &table, int code, QuartileRule rule, QSize size, Beeper &beeper,
                                 InfoPanel &panel, bool markOutliers = false);

struct FiveNumbers {
    QString title;
    Extended min = 0, q1 = 0, median = 0, q3 = 0, max = 0;
    // With the outliers marked: whiskers to the fences' data, marks beyond.
    bool fenced = false;
    Fences fences{};
};

// A box narrower than this on the common scale is said to be squashed.
inline constexpr int SquashedWidth = 5;

// Each box's drawn width from minimum to maximum, in pixels, when asked.
ChartResult BoxPlotPicture(const QVector<FiveNumbers> &boxes, QSize size, QVector<int> *widths = nullptr);

} // namespace numivo

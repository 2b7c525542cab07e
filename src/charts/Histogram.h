#pragma once
// The histogram of one column grouped into classes of equal width, or of a
// value column weighted by a frequency column, with its construction rules.
#include "charts/ChartCommand.h"
#include "core/Numbers.h"
#include "stats/HistogramRule.h"

namespace numivo {

inline const QString HistogramTitle = QStringLiteral("Histograma");

// A percentage rounded to one decimal for the panel: up from a hundredths digit of 6.
double RoundPercent(double x);

// The command: checks the ticked columns and draws either variant. The caller
// shows the picture and scrolls the panel to its end.
ChartResult DrawHistogram(const DataTable &table, const ColumnTicks &ticks, QSize size, Beeper &beeper,
                          InfoPanel &panel);
// The two-column variant once the checks have passed: values in column a,
// their frequencies in column b.
ChartResult DrawFrequencyHistogram(const DataTable &table, int a, int b, QSize size, Beeper &beeper,
                                   InfoPanel &panel);

} // namespace numivo

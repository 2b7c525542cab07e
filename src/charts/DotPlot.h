#pragma once
// The dot plot ("diagrama de pontos") of one column, or of a value/frequency
// table: one dot per datum stacked above a numbered scale, equal values in one
// stack. Dots shrink (7, 5 or 3 pixels) so that neighbouring values keep
// apart; a stack taller than the picture holds makes each dot stand for
// several data, which the panel says.
#include "charts/ChartCommand.h"
#include "charts/RoundScale.h"
#include "stats/Distribution.h"

namespace numivo {

inline const QString DotPlotTitle = QStringLiteral("Diagrama de pontos");

// Checks the ticked columns (numbers; two: values and whole frequencies) and
// draws on a fresh white bitmap of `size`, with the values and their counts
// in the panel. A refusal is reported and draws nothing.
ChartResult DrawDotPlot(const DataTable &table, const ColumnTicks &ticks, QSize size, Beeper &beeper,
                        InfoPanel &panel);

// How the dots are laid out: their diameter, how many data a dot stands
// for, the scale and the pixel column of each row of the distribution.
struct DotLayout {
    int diameter = 7;
    qint64 perDot = 1;
    RoundScale scale;
    QVector<int> xs;
    QString closeFirst, closeSecond; // two values too close for dots of 3 pixels; empty when none
    bool fits() const { return closeFirst.isEmpty(); }
    // Dots in the stack of `count` data.
    qint64 dots(qint64 count) const { return (count + perDot - 1) / perDot; }
    // Row where the dot `j` of a stack (0 at the bottom) ends: its box is
    // from bottom - diameter to bottom, exclusive.
    static constexpr int LowestBottom = 132;
    int bottom(qint64 j) const { return LowestBottom - int(j) * (diameter + 1); }
};
DotLayout DotLayoutFor(const Distribution &distribution, QSize size);
ChartResult DotPlotPicture(const Distribution &distribution, const DotLayout &layout, QSize size);

} // namespace numivo

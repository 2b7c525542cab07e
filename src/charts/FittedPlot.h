#pragma once
// Charts of points on two scales of round steps fitted to the data, not from
// 0 unless the data reach it, so negative values and values far from 0
// (10⁷ ± 1) are read as easily as any: the grey frame with the title, white
// grid lines, numbered ticks on both axes, black lines at x = 0 and y = 0
// when the scales hold them, the column titles, and marks at the exact
// places of the values.
#include "charts/Canvas.h"
#include "charts/RoundScale.h"

#include <QPoint>
#include <QVector>

namespace numivo {

struct FittedAxes {
    RoundScale x; // from the plotting area's left column to its right one
    RoundScale y; // from its bottom row to its top one
    int left = 0, right = 0, top = 0, bottom = 0; // the plotting area, edges included
    int margin = 30; // of the frame, on both sides
    QPoint pixel(Extended xValue, Extended yValue) const { return {x.pixel(xValue), y.pixel(yValue)}; }
};

struct FittedRanges {
    Extended xLo = 0, xHi = 1, yLo = 0, yHi = 1;
};

// The whole chart but its marks on a fresh white canvas: the scales hold
// the ranges, the y title stands above the y numbers, left of the title,
// the x title right of the frame at the height of the x axis, both cut to
// fit. The frame's margin is the same on both sides, wide enough for the
// y numbers (30 at least), and the plotting area lies 4 pixels inside the
// frame's border, so a mark at a scale's end stays whole within the frame.
FittedAxes DrawFittedAxes(Canvas &canvas, const QString &title, const FittedRanges &ranges, const QString &xTitle,
                          const QString &yTitle);

// "de 1 a 5": a scale's ends, for a description.
QString ScaleRangeText(const RoundScale &scale);

// A yellow 7 x 7 disc, as the scatter plot marks its points.
void DrawPointMark(Canvas &canvas, QPoint at);
// "(x; y)" on silver below the point, as the scatter plot labels its points,
// or above it where below it would cross the frame's lower edge.
// `x` and `y` in general number text.
void DrawPointLabel(Canvas &canvas, QPoint at, const QString &x, const QString &y);
// A cross of 9 x 9 pixels on the point.
void DrawCross(Canvas &canvas, QPoint at, const QColor &color);

// The pixels of the line through (x0, y0) with `slope` (in the scales'
// units) inside the plotting area: in each column c, the rows the line goes
// through from c − ½ to c + ½. The pixel of any point on the line (the
// nearest one to its exact place) is one of them.
QVector<QPoint> LinePixels(const FittedAxes &axes, Extended x0, Extended y0, Extended slope);
// In runs along rows, or along columns for a steep line.
void DrawPixels(Canvas &canvas, const QVector<QPoint> &pixels, const QColor &color);

} // namespace numivo

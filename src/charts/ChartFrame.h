#pragma once
// What every chart shares: its colours, and the grey frame with the red title.
#include "charts/Canvas.h"
#include <QColor>
#include <QString>

namespace numivo {

namespace ChartColor {
inline const QColor Frame{192, 192, 192};   // frame fill, also silver label boxes
inline const QColor Bar{255, 255, 128};     // bars of the bar chart and histogram
inline const QColor Black{0, 0, 0};         // pen, body text, outlines
inline const QColor Red{255, 0, 0};         // titles, the bar chart's zero marker
inline const QColor White{255, 255, 255};   // text boxes, grid lines
inline const QColor Yellow{255, 255, 0};    // point markers
} // namespace ChartColor

// The frame Rectangle(margin, 30, W - margin, H - 14) in grey with a black
// border, the title in red bold 25-pixel "MS Sans Serif" centred at y 2, and
// then the state every chart starts from: white brush, black pen and the
// plain 12-pixel "Times New Roman" in black for the labels.
void DrawChartFrame(Canvas &canvas, int margin, const QString &title);

// For charts that measure their labels before they draw the frame: the
// column where DrawChartFrame starts `title`, and the labels' font it leaves
// the canvas with.
int ChartTitleLeft(Canvas &canvas, const QString &title);
void UseLabelFont(Canvas &canvas);

// The percent scale at the left of the frame, one pixel a percent up from
// `base`: ticks from x 15 to 20 and numbers every `step` percent from 0 to
// 100 (100 further left, at x 0), and "%" above it.
void DrawPercentScale(Canvas &canvas, int base, int step);

// A label cut, with "…", to fit in `width` pixels of the canvas's font.
QString FittedText(const Canvas &canvas, const QString &text, int width);

} // namespace numivo

/*
 * Draws the parts that charts have in common straight onto the caller's canvas: the frame with its
 * title, a percent scale, and text shortened to a width. The canvas's current font, pen and brush
 * are shared state, so a measured width depends on the font set last.
 */
#include "charts/ChartFrame.h"

namespace numivo {

namespace {
const QString TitleFont = QStringLiteral("MS Sans Serif");
constexpr int TitleHeight = 25;
const QString LabelFont = QStringLiteral("Times New Roman");
constexpr int LabelHeight = 12;
} // namespace

// Uses the same font and formula as DrawChartFrame, so the two must change together.
int ChartTitleLeft(Canvas &canvas, const QString &title)
{
    canvas.setFont(TitleFont, TitleHeight, true);
    const int x = (canvas.width() - canvas.textWidth(title)) / 2; // C++ division truncates toward zero too
    UseLabelFont(canvas);
    return x;
}

void UseLabelFont(Canvas &canvas) { canvas.setFont(LabelFont, LabelHeight, false); }

void DrawChartFrame(Canvas &canvas, int margin, const QString &title)
{
    const int w = canvas.width(), h = canvas.height();
    canvas.setPenColor(ChartColor::Black);
    canvas.setBrushColor(ChartColor::Frame);
    canvas.rectangle(margin, 30, w - margin, h - 14);
    canvas.setBrushColor(ChartColor::White);
    canvas.setFont(TitleFont, TitleHeight, true);
    const int x = (w - canvas.textWidth(title)) / 2; // C++ division truncates toward zero too
    canvas.setFontColor(ChartColor::Red);
    canvas.textOut(x, 2, title);
    canvas.setFontColor(ChartColor::Black);
    canvas.setFont(LabelFont, LabelHeight, false);
}

void DrawPercentScale(Canvas &canvas, int base, int step)
{
    canvas.moveTo(15, base);
    canvas.lineTo(21, base);
    canvas.textOut(10, base - 5, QStringLiteral("0"));
    // The step must be positive or the loop would not end. 100 is reached only when the step
    // divides it: 25 gives 25, 50, 75, 100, while 30 stops at 90.
    for (int p = step; p <= 100; p += step) {
        canvas.moveTo(15, base - p);
        canvas.lineTo(21, base - p);
        if (p == 100)
            canvas.textOut(0, base - 105, QString::number(p));
        else
            canvas.textOut(5, base - p - 5, QString::number(p));
    }
    canvas.textOut(15, base - 125, QStringLiteral("%"));
}

QString FittedText(const Canvas &canvas, const QString &text, int width)
{
    if (canvas.textWidth(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("…");
    QString cut = text;
    // When not even the ellipsis fits, the loop ends on an empty text and the bare ellipsis is
    // returned, however wide it is.
    while (!cut.isEmpty() && canvas.textWidth(cut + ellipsis) > width)
        cut.chop(1);
    return cut + ellipsis;
}

} // namespace numivo

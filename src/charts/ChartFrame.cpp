#include "charts/ChartFrame.h"

namespace numivo {

void DrawChartFrame(Canvas &canvas, int margin, const QString &title)
{
    const int w = canvas.width(), h = canvas.height();
    canvas.setPenColor(ChartColor::Black);
    canvas.setBrushColor(ChartColor::Frame);
    canvas.rectangle(margin, 30, w - margin, h - 14);
    canvas.setBrushColor(ChartColor::White);
    canvas.setFont(QStringLiteral("MS Sans Serif"), 25, true);
    const int x = (w - canvas.textWidth(title)) / 2; // C++ division truncates toward zero too
    canvas.setFontColor(ChartColor::Red);
    canvas.textOut(x, 2, title);
    canvas.setFontColor(ChartColor::Black);
    canvas.setFont(QStringLiteral("Times New Roman"), 12, false);
}

QString FittedText(const Canvas &canvas, const QString &text, int width)
{
    if (canvas.textWidth(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("…");
    QString cut = text;
    while (!cut.isEmpty() && canvas.textWidth(cut + ellipsis) > width)
        cut.chop(1);
    return cut + ellipsis;
}

} // namespace numivo

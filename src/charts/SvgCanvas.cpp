/*
 * Paints chart operations on a vector painter so that they cover the pixels a bitmap would set.
 * Colours and the current position are kept here because ellipses and lines go straight to the
 * painter, while text goes through PainterCanvas first.
 */
#include "charts/SvgCanvas.h"

#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace numivo {

// The painter is held by reference and must outlive the canvas.
SvgCanvas::SvgCanvas(QPainter &painter, int width, int height)
    : PainterCanvas(painter), m_painter(painter), m_width(width), m_height(height)
{
}

void SvgCanvas::setBrushColor(const QColor &color)
{
    m_brush = color;
    PainterCanvas::setBrushColor(color);
}

void SvgCanvas::setPenColor(const QColor &color)
{
    m_pen = color;
    PainterCanvas::setPenColor(color);
}

QPen SvgCanvas::pen() const
{
    QPen pen(m_pen, 1.0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void SvgCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // A box without width or height paints nothing, whichever way its corners were given.
    if (x2 <= x1 || y2 <= y1)
        return;
    m_painter.setPen(pen());
    m_painter.setBrush(m_brush);
    // The half-pixel inset keeps the one-pixel outline inside the box: x from 10 to 20 gives a
    // path from 10,5 to 19,5, whose stroke covers 10 to 20.
    m_painter.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, std::max(x2 - x1 - 1, 0), std::max(y2 - y1 - 1, 0)));
}

void SvgCanvas::lineTo(int x, int y)
{
    const QPoint from = m_pos;
    // Moved before the early returns, so the next line starts here whichever branch is taken.
    m_pos = QPoint(x, y);
    const int dx = x - from.x(), dy = y - from.y();
    if (dx == 0 && dy == 0)
        return;
    // The bitmap sets the pixels from the start up to, not including, the
    // end. Level and upright lines are those pixels; slanted ones run between
    // the centres of the first and the last pixel, square caps covering both.
    if (dx == 0 || dy == 0 || (std::abs(dx) == 1 && std::abs(dy) == 1)) {
        // Going left or up, the excluded end is the lower coordinate, hence the + 1: 10 to 15
        // fills 10 to 14, but 15 to 10 fills 11 to 15.
        const int left = dx > 0 ? from.x() : dx < 0 ? x + 1 : x;
        const int top = dy > 0 ? from.y() : dy < 0 ? y + 1 : y;
        const int w = std::max(std::abs(dx), 1), h = std::max(std::abs(dy), 1);
        m_painter.fillRect(QRect(left, top, dx == 0 ? 1 : w, dy == 0 ? 1 : h), m_pen);
        return;
    }
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const QPointF start(from.x() + 0.5, from.y() + 0.5);
    // Stops one step short of the end: (0, 0) to (4, 2) has 4 steps and runs from (0,5, 0,5) to
    // (3,5, 2).
    const QPointF last(start.x() + dx * double(steps - 1) / steps, start.y() + dy * double(steps - 1) / steps);
    QPen linePen = pen();
    linePen.setCapStyle(Qt::SquareCap);
    m_painter.setPen(linePen);
    m_painter.drawLine(start, last);
}

QFont SvgCanvas::vectorFont(FaceSize face) const
{
    QFont font = CarriedFont(face.face, face.pixelSize);
    font.setFamilies({OriginalFamily(face.face)});
    return font;
}

void SvgCanvas::textOut(int x, int y, const QString &text)
{
    PainterCanvas::textOut(x, y, text);
    // Leaves the position at the text's right edge, at the same y.
    m_pos = QPoint(x + textWidth(text), y);
}

} // namespace numivo

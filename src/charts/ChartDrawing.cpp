/*
 * Records drawing operations while they are carried out on a bitmap, and plays them back on
 * another canvas. ChartCanvas passes an operation to its ImageCanvas and then appends a Step to
 * its ChartDrawing; replay walks the steps and makes the same calls. Colours, hatch, font and pen
 * position are state of the canvas, so a step means the right thing only after the ones before it.
 * Measuring is answered by the bitmap and leaves no step.
 */
#include "charts/ChartDrawing.h"

namespace numivo {

void ChartDrawing::replay(Canvas &canvas) const
{
    for (const Step &s : m_steps) {
        // The meaning of a to d depends on the operation: corners for shapes, a point for moves
        // and text, the cell height and bold flag for a font, the enum value for a hatch. A new Op
        // needs a case here and a ChartCanvas method that fills the same fields.
        switch (s.op) {
        case Op::Brush: canvas.setBrushColor(s.color); break;
        case Op::Pen: canvas.setPenColor(s.color); break;
        case Op::Font: canvas.setFont(s.text, s.a, s.b != 0); break;
        case Op::FontColor: canvas.setFontColor(s.color); break;
        case Op::Rectangle: canvas.rectangle(s.a, s.b, s.c, s.d); break;
        case Op::FillRect: canvas.fillRect(s.a, s.b, s.c, s.d); break;
        case Op::Ellipse: canvas.ellipse(s.a, s.b, s.c, s.d); break;
        case Op::MoveTo: canvas.moveTo(s.a, s.b); break;
        case Op::LineTo: canvas.lineTo(s.a, s.b); break;
        case Op::TextOut: canvas.textOut(s.a, s.b, s.text); break;
        case Op::StretchDraw: canvas.stretchDraw(s.a, s.b, s.c, s.d, s.picture); break;
        case Op::Hatch: canvas.setBrushHatch(Hatch(s.a)); break;
        case Op::Pie: canvas.pie(s.a, s.b, s.c, s.d, s.from, s.to); break;
        }
    }
}

// The drawing takes its size from the bitmap, which works because m_image is declared before
// m_drawing and so is constructed first.
ChartCanvas::ChartCanvas(int width, int height)
    : m_image(width, height), m_drawing(std::make_shared<ChartDrawing>(QSize(m_image.width(), m_image.height())))
{
}

void ChartCanvas::setBrushColor(const QColor &color)
{
    m_image.setBrushColor(color);
    m_drawing->add({Op::Brush, 0, 0, 0, 0, color, {}, {}});
}

void ChartCanvas::setBrushHatch(Hatch hatch)
{
    m_image.setBrushHatch(hatch);
    add(Op::Hatch, int(hatch));
}

void ChartCanvas::setPenColor(const QColor &color)
{
    m_image.setPenColor(color);
    m_drawing->add({Op::Pen, 0, 0, 0, 0, color, {}, {}});
}

void ChartCanvas::setFont(const QString &name, int cellHeight, bool bold)
{
    m_image.setFont(name, cellHeight, bold);
    m_drawing->add({Op::Font, cellHeight, bold ? 1 : 0, 0, 0, {}, name, {}});
}

void ChartCanvas::setFontColor(const QColor &color)
{
    m_image.setFontColor(color);
    m_drawing->add({Op::FontColor, 0, 0, 0, 0, color, {}, {}});
}

void ChartCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    m_image.rectangle(x1, y1, x2, y2);
    add(Op::Rectangle, x1, y1, x2, y2);
}

void ChartCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    m_image.fillRect(x1, y1, x2, y2);
    add(Op::FillRect, x1, y1, x2, y2);
}

void ChartCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    m_image.ellipse(x1, y1, x2, y2);
    add(Op::Ellipse, x1, y1, x2, y2);
}

void ChartCanvas::pie(int x1, int y1, int x2, int y2, double fromDegrees, double toDegrees)
{
    m_image.pie(x1, y1, x2, y2, fromDegrees, toDegrees);
    // The angles are doubles, which the integer fields cannot hold, so they are set by name after
    // the corners.
    ChartDrawing::Step step{Op::Pie, x1, y1, x2, y2, {}, {}, {}};
    step.from = fromDegrees;
    step.to = toDegrees;
    m_drawing->add(step);
}

void ChartCanvas::moveTo(int x, int y)
{
    m_image.moveTo(x, y);
    add(Op::MoveTo, x, y);
}

void ChartCanvas::lineTo(int x, int y)
{
    m_image.lineTo(x, y);
    add(Op::LineTo, x, y);
}

void ChartCanvas::textOut(int x, int y, const QString &text)
{
    // The bitmap must draw first, since its pen position afterwards is recorded below. Text 40
    // pixels wide at (10, 5) gives a TextOut at (10, 5) and then a MoveTo to (50, 5).
    m_image.textOut(x, y, text);
    m_drawing->add({Op::TextOut, x, y, 0, 0, {}, text, {}});
    // The pen goes on from where this bitmap's text ended, whatever another
    // surface measures.
    add(Op::MoveTo, m_image.penPos().x(), m_image.penPos().y());
}

void ChartCanvas::stretchDraw(int x1, int y1, int x2, int y2, const QImage &picture)
{
    m_image.stretchDraw(x1, y1, x2, y2, picture);
    // QImage shares its pixels until one side changes them, so the step costs no pixel copy here
    // and later edits to the caller's picture do not reach it.
    m_drawing->add({Op::StretchDraw, x1, y1, x2, y2, {}, {}, picture});
}

} // namespace numivo

#pragma once
// The chart operations as shapes on a vector surface (an SVG file): slanted
// lines and ellipses drawn through the centres of the pixels the bitmap sets,
// rectangles and level lines as the very pixels, texts as texts, so that the
// picture scales sharply and still lies where the bitmap's pixels lie.
#include "charts/Canvas.h"

namespace numivo {

class SvgCanvas : public PainterCanvas {
public:
    // The painter is open on the vector device; width and height are the
    // picture's, in pixels.
    SvgCanvas(QPainter &painter, int width, int height);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void setBrushColor(const QColor &color) override;
    void setPenColor(const QColor &color) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override { m_pos = QPoint(x, y); }
    void lineTo(int x, int y) override;
    QPoint penPos() const override { return m_pos; }
    void textOut(int x, int y, const QString &text) override;

protected:
    // Texts name the face's own family, which the reader of the file may have.
    QFont vectorFont(FaceSize face) const override;

private:
    QPainter &m_painter;
    int m_width, m_height;
    QColor m_brush = Qt::white;
    QColor m_pen = Qt::black;
    QPoint m_pos;
    QPen pen() const;
};

} // namespace numivo

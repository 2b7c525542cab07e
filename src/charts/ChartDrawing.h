#pragma once
// A chart kept as the canvas operations that drew it, so the same picture can
// be drawn again on another surface (an SVG file) exactly as on the bitmap.
#include "charts/Canvas.h"
#include <QSize>
#include <QVector>
#include <memory>

namespace numivo {

class ChartDrawing {
public:
    explicit ChartDrawing(QSize size) : m_size(size) {}
    QSize size() const { return m_size; }
    // Every operation again, in order, on `canvas`.
    void replay(Canvas &canvas) const;

    enum class Op { Brush, Pen, Font, FontColor, Rectangle, FillRect, Ellipse, MoveTo, LineTo, TextOut, StretchDraw, Hatch, Pie };
    struct Step {
        Op op;
        int a = 0, b = 0, c = 0, d = 0;
        QColor color;
        QString text; // font name or text
        QImage picture;
        double from = 0, to = 0; // a pie's angles
    };
    void add(Step step) { m_steps.push_back(std::move(step)); }

private:
    QSize m_size;
    QVector<Step> m_steps;
};

// Draws on a fresh white bitmap, as ImageCanvas does, and keeps the drawing.
class ChartCanvas : public Canvas {
public:
    ChartCanvas(int width, int height);

    int width() const override { return m_image.width(); }
    int height() const override { return m_image.height(); }
    void setBrushColor(const QColor &color) override;
    void setBrushHatch(Hatch hatch) override;
    void setPenColor(const QColor &color) override;
    void setFont(const QString &name, int cellHeight, bool bold = false) override;
    void setFontColor(const QColor &color) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void pie(int x1, int y1, int x2, int y2, double fromDegrees, double toDegrees) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    QPoint penPos() const override { return m_image.penPos(); }
    void textOut(int x, int y, const QString &text) override;
    int textWidth(const QString &text) const override { return m_image.textWidth(text); }
    int textHeight(const QString &text) const override { return m_image.textHeight(text); }
    void stretchDraw(int x1, int y1, int x2, int y2, const QImage &picture) override;

    // Ends drawing: the bitmap, and the drawing that made it.
    QImage finish() { return m_image.finish(); }
    std::shared_ptr<const ChartDrawing> drawing() const { return m_drawing; }

private:
    using Op = ChartDrawing::Op;
    void add(Op op, int a = 0, int b = 0, int c = 0, int d = 0) { m_drawing->add({op, a, b, c, d, {}, {}, {}}); }

    ImageCanvas m_image;
    std::shared_ptr<ChartDrawing> m_drawing;
};

} // namespace numivo

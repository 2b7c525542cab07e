#pragma once
// The drawing operations of the charts and the printed page, with the pixel
// rules the pictures are laid out by: one-pixel solid pens, right and bottom
// edges of rectangles excluded, the end pixel of a line excluded, text placed
// by the top-left corner of its character cells on an opaque background.
#include "charts/TextFace.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

namespace numivo {

// The face and size a canvas writes a Windows font name and cell height
// with, on this thread: its measures before any painter is open.
TextFace &CanvasTextFace(const QString &name, int cellHeight, bool bold = false);

// Patterns a brush lays over its colour, in lines of the pen colour, fixed to
// the picture's pixels (so neighbouring areas match); each stays apart from
// the others in a grey print.
enum class Hatch {
    None,
    Diagonal,     // "/" every 6 pixels: (x + y) mod 6 = 0
    Horizontal,   // every 4 rows: y mod 4 = 0
    BackDiagonal, // "\" every 6 pixels: (x - y) mod 6 = 0
    Vertical,     // every 4 columns: x mod 4 = 0
    Cross,        // x mod 6 = 0 or y mod 6 = 0
    Dots,         // x mod 3 = 0 and y mod 3 = 0
};
bool HatchPixel(Hatch hatch, int x, int y);

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // Fill of rectangles and ellipses, background of text.
    virtual void setBrushColor(const QColor &color) = 0;
    // The pattern of later fills of rectangles, ellipses and pies (not of
    // text backgrounds); Hatch::None, the start, fills plainly.
    virtual void setBrushHatch(Hatch hatch) { Q_UNUSED(hatch); }
    // Lines and outlines.
    virtual void setPenColor(const QColor &color) = 0;
    // A Windows font name and a cell height in device pixels (see FontMap.h).
    virtual void setFont(const QString &name, int cellHeight, bool bold = false) = 0;
    virtual void setFontColor(const QColor &color) = 0;

    // Interior x1..x2-1, y1..y2-1 in the brush colour, outline on that area's
    // edge in the pen colour. Corners may come in any order.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // The same area, brush colour only.
    virtual void fillRect(int x1, int y1, int x2, int y2) = 0;
    // Inscribed in the area of rectangle(), outlined and filled alike.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // The sector of that ellipse from `fromDegrees` to `toDegrees`, clockwise
    // from 12 o'clock: the ellipse's pixels whose centre, seen from the box's
    // centre, lies at an angle a with from <= a < to (the start ray in, the end
    // ray out; the centre itself reads as 0). The sector's pixels with a side
    // neighbour outside it are its outline in the pen colour, the others its
    // interior in the brush. A sweep of 360 or more is the whole ellipse.
    virtual void pie(int x1, int y1, int x2, int y2, double fromDegrees, double toDegrees)
    {
        Q_UNUSED(x1); Q_UNUSED(y1); Q_UNUSED(x2); Q_UNUSED(y2); Q_UNUSED(fromDegrees); Q_UNUSED(toDegrees);
    }

    virtual void moveTo(int x, int y) = 0;
    // From the pen position to (x, y) without (x, y) itself, which becomes the
    // pen position.
    virtual void lineTo(int x, int y) = 0;
    virtual QPoint penPos() const = 0;

    // Leaves the pen position at (x + textWidth(text), y).
    virtual void textOut(int x, int y, const QString &text) = 0;
    virtual int textWidth(const QString &text) const = 0;
    virtual int textHeight(const QString &text) const = 0;

    // The picture scaled into x1..x2-1, y1..y2-1; a null picture draws nothing.
    virtual void stretchDraw(int x1, int y1, int x2, int y2, const QImage &picture) = 0;
};

// The operations over an open QPainter (a printer page, a widget, an image);
// the painter's device gives the size. The painter must outlive the canvas.
class PainterCanvas : public Canvas {
public:
    explicit PainterCanvas(QPainter &painter);

    int width() const override;
    int height() const override;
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
    QPoint penPos() const override;
    void textOut(int x, int y, const QString &text) override;
    int textWidth(const QString &text) const override;
    int textHeight(const QString &text) const override;
    void stretchDraw(int x1, int y1, int x2, int y2, const QImage &picture) override;

protected:
    // The font texts go out in on a device that is not a bitmap (a printer
    // page, an SVG file), at the face's size: the carried face itself.
    virtual QFont vectorFont(FaceSize face) const;

private:
    // The painter's image when writing its pixels by hand gives what the
    // painter would: a plain 32-bit image, no transform, clip or blending.
    QImage *plainImage() const;
    // Bitmaps take the face's own pixels; other devices its outlines.
    bool onBitmap() const;
    TextFace &text() const;

    QPainter &painter_;
    QColor brush_ = Qt::white;
    Hatch hatch_ = Hatch::None;
    QColor pen_ = Qt::black;
    QColor fontColor_ = Qt::black;
    FaceSize face_;
    // Loaded when first measured or written with.
    mutable TextFace *text_ = nullptr;
    bool painterHasFont_ = false;
    QPoint pos_;
};

namespace detail {
struct ImageSurface {
    explicit ImageSurface(QImage picture);
    QImage image;
    QPainter painter;
};
} // namespace detail

// A bitmap with its canvas, as the chart picture and the tests use it.
class ImageCanvas : private detail::ImageSurface, public PainterCanvas {
public:
    // A fresh bitmap of width x height, all white.
    ImageCanvas(int width, int height);
    // The pixels drawn so far; drawing goes on into the same bitmap.
    const QImage &image() const { return ImageSurface::image; }
    // Ends drawing and hands the bitmap out; the canvas is spent afterwards.
    QImage finish();
};

} // namespace numivo

#include "charts/Canvas.h"
#include "charts/FontMap.h"
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace numivo {

TextFace &CanvasTextFace(const QString &name, int cellHeight, bool bold)
{
    return TextFace::of(MappedFace(name, cellHeight, bold));
}

static QImage whiteImage(int width, int height)
{
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Right and bottom edges are exclusive, so only the order of the corners matters.
static void normalise(int &x1, int &y1, int &x2, int &y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
}

PainterCanvas::PainterCanvas(QPainter &painter)
    : painter_(painter), face_(MappedFace(QStringLiteral("MS Sans Serif"), 13, false))
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

int PainterCanvas::width() const { return painter_.device()->width(); }
int PainterCanvas::height() const { return painter_.device()->height(); }
void PainterCanvas::setBrushColor(const QColor &color) { brush_ = color; }
void PainterCanvas::setPenColor(const QColor &color) { pen_ = color; }
void PainterCanvas::setFontColor(const QColor &color) { fontColor_ = color; }

void PainterCanvas::setFont(const QString &name, int cellHeight, bool bold)
{
    face_ = MappedFace(name, cellHeight, bold);
    text_ = nullptr;
    painterHasFont_ = false;
}

TextFace &PainterCanvas::text() const
{
    if (!text_)
        text_ = &TextFace::of(face_);
    return *text_;
}

bool PainterCanvas::onBitmap() const
{
    const QPaintDevice *device = painter_.device();
    return device && (device->devType() == QInternal::Image || device->devType() == QInternal::Pixmap);
}

QFont PainterCanvas::vectorFont(FaceSize face) const { return CarriedFont(face.face, face.pixelSize); }

QImage *PainterCanvas::plainImage() const
{
    QPaintDevice *device = painter_.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    if (image->devicePixelRatio() != 1.0 || painter_.hasClipping() || painter_.opacity() != 1.0
        || painter_.compositionMode() != QPainter::CompositionMode_SourceOver
        || !painter_.combinedTransform().isIdentity())
        return nullptr;
    return image;
}

namespace {
// One colour going out in rectangles. An opaque colour covers the pixels
// whatever the format, so on a plain image it is written into the rows the
// painter holds (in place, never detached); through the painter otherwise.
class Filler {
public:
    Filler(QPainter &painter, QImage *image, const QColor &color, Hatch hatch = Hatch::None,
           const QColor &ink = Qt::black)
        : painter_(painter), color_(color), ink_(ink), value_(color.rgba()), inkValue_(ink.rgba()), hatch_(hatch)
    {
        if (image && color.alpha() == 255 && ink.alpha() == 255) {
            bits_ = const_cast<uchar *>(image->constBits());
            stride_ = image->bytesPerLine();
            width_ = image->width();
            height_ = image->height();
        }
    }
    void operator()(int x, int y, int w, int h) const
    {
        if (hatch_ != Hatch::None) {
            hatched(x, y, w, h);
            return;
        }
        if (!bits_) {
            painter_.fillRect(QRect(x, y, w, h), color_);
            return;
        }
        const int left = std::max(x, 0), right = std::min(x + w, width_);
        const int top = std::max(y, 0), bottom = std::min(y + h, height_);
        for (int row = top; row < bottom; ++row) {
            auto *pixels = reinterpret_cast<QRgb *>(bits_ + row * stride_);
            std::fill(pixels + left, pixels + std::max(left, right), value_);
        }
    }
    void operator()(const QRect &area) const { (*this)(area.x(), area.y(), area.width(), area.height()); }
    // x1..x2 inclusive
    void span(int x1, int x2, int y) const
    {
        if (x1 <= x2)
            (*this)(x1, y, x2 - x1 + 1, 1);
    }

private:
    // Pixel by pixel: the pattern's lines in the ink, the rest in the colour.
    void hatched(int x, int y, int w, int h) const
    {
        const int left = bits_ ? std::max(x, 0) : x, right = bits_ ? std::min(x + w, width_) : x + w;
        const int top = bits_ ? std::max(y, 0) : y, bottom = bits_ ? std::min(y + h, height_) : y + h;
        for (int row = top; row < bottom; ++row) {
            auto *pixels = bits_ ? reinterpret_cast<QRgb *>(bits_ + row * stride_) : nullptr;
            for (int column = left; column < right; ++column) {
                const bool line = HatchPixel(hatch_, column, row);
                if (pixels)
                    pixels[column] = line ? inkValue_ : value_;
                else
                    painter_.fillRect(QRect(column, row, 1, 1), line ? ink_ : color_);
            }
        }
    }

    QPainter &painter_;
    QColor color_, ink_;
    QRgb value_, inkValue_;
    Hatch hatch_;
    uchar *bits_ = nullptr;
    qsizetype stride_ = 0;
    int width_ = 0, height_ = 0;
};
} // namespace

void PainterCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    normalise(x1, y1, x2, y2);
    if (x2 > x1 && y2 > y1)
        Filler(painter_, plainImage(), brush_, hatch_, pen_)(x1, y1, x2 - x1, y2 - y1);
}

void PainterCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    normalise(x1, y1, x2, y2);
    if (x2 <= x1 || y2 <= y1)
        return;
    QImage *image = plainImage();
    if (x2 - x1 > 2 && y2 - y1 > 2)
        Filler(painter_, image, brush_, hatch_, pen_)(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2);
    const Filler pen(painter_, image, pen_);
    pen(x1, y1, x2 - x1, 1);
    pen(x1, y2 - 1, x2 - x1, 1);
    pen(x1, y1, 1, y2 - y1);
    pen(x2 - 1, y1, 1, y2 - y1);
}

namespace {
// The pixels of the ellipse inscribed in a w x h box: those whose centre lies
// inside it; rows are convex, so each is one span, from the box's left.
struct Span { int left, right; };
std::vector<Span> EllipseRows(int w, int h)
{
    std::vector<Span> rows(h);
    const double a = w / 2.0, b = h / 2.0;
    for (int j = 0; j < h; ++j) {
        const double dy = (j + 0.5 - b) / b;
        const double half = a * std::sqrt(std::max(0.0, 1.0 - dy * dy)) + 1e-9;
        int left = int(std::ceil(a - half - 0.5)), right = int(std::floor(a + half - 0.5));
        if (left > right) { // too thin to hold a pixel centre: keep the middle
            left = (w - 1) / 2;
            right = w / 2;
        }
        rows[j] = {left, right};
    }
    return rows;
}

// The clockwise angle from 12 o'clock as a direction in picture coordinates
// (y down); the quarter turns exactly, so their rays fall on whole pixels.
struct Direction { double x, y; };
Direction DirectionAt(double degrees)
{
    const double turn = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    if (turn == 0)
        return {0, -1};
    if (turn == 90)
        return {1, 0};
    if (turn == 180)
        return {0, 1};
    if (turn == 270)
        return {-1, 0};
    const double radians = turn * (M_PI / 180.0);
    return {std::sin(radians), -std::cos(radians)};
}

// Whether (dx, dy) lies in the sector from `start` clockwise over `sweep`
// degrees (0 < sweep < 360), start ray in, end ray out. With y down, a
// positive cross product is a clockwise turn.
class Sector {
public:
    Sector(double from, double to) : sweep_(to - from), start_(DirectionAt(from)), end_(DirectionAt(to)) {}
    bool whole() const { return sweep_ >= 360; }
    bool empty() const { return !(sweep_ > 0); }
    bool contains(double dx, double dy) const
    {
        if (whole())
            return true;
        if (empty())
            return false;
        if (dx == 0 && dy == 0) // the centre reads as 12 o'clock
            dy = -1;
        if (sweep_ > 180)
            return !Within(end_, start_, dx, dy);
        return Within(start_, end_, dx, dy, sweep_ == 180);
    }

private:
    static double Cross(const Direction &u, double x, double y) { return u.x * y - u.y * x; }
    // From `from` clockwise up to `to`, at most half a turn apart.
    static bool Within(const Direction &from, const Direction &to, double x, double y, bool halfTurn = false)
    {
        const double c = Cross(from, x, y);
        if (c == 0)
            return from.x * x + from.y * y > 0; // on the start ray, not the opposite one
        if (c < 0)
            return false;
        return halfTurn || Cross(to, x, y) < 0;
    }

    double sweep_;
    Direction start_, end_;
};
} // namespace

bool HatchPixel(Hatch hatch, int x, int y)
{
    auto mod = [](int v, int m) { return ((v % m) + m) % m; };
    switch (hatch) {
    case Hatch::None: return false;
    case Hatch::Diagonal: return mod(x + y, 6) == 0;
    case Hatch::Horizontal: return mod(y, 4) == 0;
    case Hatch::BackDiagonal: return mod(x - y, 6) == 0;
    case Hatch::Vertical: return mod(x, 4) == 0;
    case Hatch::Cross: return mod(x, 6) == 0 || mod(y, 6) == 0;
    case Hatch::Dots: return mod(x, 3) == 0 && mod(y, 3) == 0;
    }
    return false;
}

void PainterCanvas::setBrushHatch(Hatch hatch) { hatch_ = hatch; }

void PainterCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    normalise(x1, y1, x2, y2);
    const int w = x2 - x1, h = y2 - y1;
    if (w <= 0 || h <= 0)
        return;
    const std::vector<Span> rows = EllipseRows(w, h);
    QImage *image = plainImage();
    const Filler pen(painter_, image, pen_), brush(painter_, image, brush_, hatch_, pen_);
    // Outline: the pixels with a side neighbour outside the ellipse.
    for (int j = 0; j < h; ++j) {
        int innerLeft = rows[j].left + 1, innerRight = rows[j].right - 1;
        if (j == 0 || j == h - 1) {
            innerLeft = rows[j].right + 1;
            innerRight = rows[j].right;
        } else {
            innerLeft = std::max({innerLeft, rows[j - 1].left, rows[j + 1].left});
            innerRight = std::min({innerRight, rows[j - 1].right, rows[j + 1].right});
        }
        const int y = y1 + j;
        if (innerLeft > innerRight) {
            pen.span(x1 + rows[j].left, x1 + rows[j].right, y);
            continue;
        }
        pen.span(x1 + rows[j].left, x1 + innerLeft - 1, y);
        brush.span(x1 + innerLeft, x1 + innerRight, y);
        pen.span(x1 + innerRight + 1, x1 + rows[j].right, y);
    }
}

void PainterCanvas::pie(int x1, int y1, int x2, int y2, double fromDegrees, double toDegrees)
{
    normalise(x1, y1, x2, y2);
    const int w = x2 - x1, h = y2 - y1;
    const Sector sector(fromDegrees, toDegrees);
    if (w <= 0 || h <= 0 || sector.empty())
        return;
    const std::vector<Span> rows = EllipseRows(w, h);
    // Which pixels of the box are the sector's, each looked at once; offsets
    // from the box's centre in half pixels, exact as doubles.
    std::vector<char> in(size_t(w) * size_t(h), 0);
    // Only the box round the centre, the rays' ends and the rim's extremes
    // the sector holds can hold its pixels.
    double left = 0, right = 0, top = 0, bottom = 0;
    auto hold = [&](double degrees) {
        const Direction d = DirectionAt(degrees);
        left = std::min(left, d.x * w / 2), right = std::max(right, d.x * w / 2);
        top = std::min(top, d.y * h / 2), bottom = std::max(bottom, d.y * h / 2);
    };
    hold(fromDegrees);
    hold(toDegrees);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Direction d = DirectionAt(90 * quarter);
        if (sector.contains(d.x, d.y))
            hold(90 * quarter);
    }
    const int iFrom = std::max(0, int(std::floor(w / 2.0 + left)) - 1), iTo = std::min(w - 1, int(std::ceil(w / 2.0 + right)) + 1);
    const int jFrom = std::max(0, int(std::floor(h / 2.0 + top)) - 1), jTo = std::min(h - 1, int(std::ceil(h / 2.0 + bottom)) + 1);
    for (int j = jFrom; j <= jTo; ++j)
        for (int i = std::max(iFrom, rows[j].left); i <= std::min(iTo, rows[j].right); ++i)
            in[size_t(j) * w + i] = sector.contains(2 * i + 1 - w, 2 * j + 1 - h);
    auto at = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && in[size_t(j) * w + i]; };
    QImage *image = plainImage();
    const Filler pen(painter_, image, pen_), brush(painter_, image, brush_, hatch_, pen_);
    // Outside the box of the sector's pixels there is nothing to write.
    for (int j = jFrom; j <= jTo; ++j) {
        const int first = std::max(iFrom, rows[j].left), last = std::min(iTo, rows[j].right);
        // Runs of outline or interior pixels go out as one span each.
        int runStart = -1;
        bool runEdge = false;
        auto flush = [&](int end) {
            if (runStart >= 0)
                (runEdge ? pen : brush).span(x1 + runStart, x1 + end - 1, y1 + j);
            runStart = -1;
        };
        for (int i = first; i <= last; ++i) {
            if (!at(i, j)) {
                flush(i);
                continue;
            }
            const bool edge = !at(i - 1, j) || !at(i + 1, j) || !at(i, j - 1) || !at(i, j + 1);
            if (runStart >= 0 && edge != runEdge)
                flush(i);
            if (runStart < 0) {
                runStart = i;
                runEdge = edge;
            }
        }
        flush(last + 1);
    }
}

void PainterCanvas::moveTo(int x, int y) { pos_ = QPoint(x, y); }
QPoint PainterCanvas::penPos() const { return pos_; }

void PainterCanvas::lineTo(int x, int y)
{
    const int x0 = pos_.x(), y0 = pos_.y();
    pos_ = QPoint(x, y);
    const Filler pen(painter_, plainImage(), pen_);
    if (y == y0) {
        if (x > x0)
            pen.span(x0, x - 1, y);
        else if (x < x0)
            pen.span(x + 1, x0, y);
        return;
    }
    if (x == x0) {
        const int top = y > y0 ? y0 : y + 1, bottom = y > y0 ? y - 1 : y0;
        pen(x, top, 1, bottom - top + 1);
        return;
    }
    // Bresenham from the start, stopping one pixel short of the end.
    const long dx = std::labs(long(x) - x0), dy = -std::labs(long(y) - y0);
    const int sx = x > x0 ? 1 : -1, sy = y > y0 ? 1 : -1;
    long err = dx + dy;
    int px = x0, py = y0;
    // Pixels in a row (or a column) go out as one rectangle: a fill per
    // pixel costs more than the whole walk.
    QRect run(px, py, 1, 1);
    while (px != x || py != y) {
        if (px != run.x() || py != run.y()) {
            const QRect next = run.united(QRect(px, py, 1, 1));
            if (next.width() * next.height() == run.width() * run.height() + 1) {
                run = next;
            } else {
                pen(run);
                run = QRect(px, py, 1, 1);
            }
        }
        const long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            px += sx;
        }
        if (e2 <= dx) {
            err += dx;
            py += sy;
        }
    }
    pen(run);
}

void PainterCanvas::textOut(int x, int y, const QString &text)
{
    TextFace &face = this->text();
    const int w = face.width(text);
    QImage *image = plainImage();
    if (w > 0)
        Filler(painter_, image, brush_)(x, y, w, face.cellHeight());
    pos_ = QPoint(x + w, y);
    if (onBitmap()) {
        const Filler ink(painter_, image, fontColor_);
        face.forEachRun(text, [&](int dx, int dy, int length) { ink(x + dx, y + dy, length, 1); });
        return;
    }
    if (!painterHasFont_) {
        painter_.setFont(vectorFont(face_));
        painterHasFont_ = true;
    }
    painter_.setPen(fontColor_);
    painter_.drawText(QPoint(x, y + face.ascent()), text);
}

int PainterCanvas::textWidth(const QString &text) const { return this->text().width(text); }

int PainterCanvas::textHeight(const QString &) const { return text().cellHeight(); }

void PainterCanvas::stretchDraw(int x1, int y1, int x2, int y2, const QImage &picture)
{
    normalise(x1, y1, x2, y2);
    if (!picture.isNull() && x2 > x1 && y2 > y1)
        painter_.drawImage(QRect(x1, y1, x2 - x1, y2 - y1), picture);
}

namespace detail {
ImageSurface::ImageSurface(QImage picture) : image(std::move(picture)), painter(&image) {}
} // namespace detail

ImageCanvas::ImageCanvas(int width, int height)
    : detail::ImageSurface(whiteImage(width, height)), PainterCanvas(ImageSurface::painter)
{
}

QImage ImageCanvas::finish()
{
    if (ImageSurface::painter.isActive())
        ImageSurface::painter.end();
    return ImageSurface::image;
}

} // namespace numivo

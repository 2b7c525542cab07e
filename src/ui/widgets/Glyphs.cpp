/*
 * Draws the button pictures from lines, shapes and letters, and keeps each result. A QIcon made
 * here holds an engine with a glyph and a size; when a button paints, the engine looks in its own
 * cache and calls render only for a new mix of size, pixel ratio and look. render prepares a
 * transparent pixmap and lets paintGlyph draw on it, once in colours, or twice in flat ones for
 * the disabled look. For windows made early, an event filter puts off even the making of the icon
 * until the button is shown.
 */
#include "ui/widgets/Glyphs.h"
#include "charts/CarriedFaces.h"
#include <QEvent>
#include <QHash>
#include <QIconEngine>
#include <QPushButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace numivo {

namespace {

// Colours of one look; the disabled look paints every part in one colour.
struct Inks {
    QColor ink, red, blue, green, yellow, paper;
    static Inks normal() { return {Qt::black, QColor(200, 0, 0), QColor(0, 0, 170), QColor(0, 140, 0), QColor(255, 255, 128), Qt::white}; }
    // The fills turn transparent, so a flat glyph is outlines only. Filled with the one colour,
    // bars and table cells would become solid blocks and hide the light copy beneath.
    static Inks flat(const QColor &c) { return {c, c, c, c, Qt::transparent, Qt::transparent}; }
};

// Leaves its pen set in the painter, so a caller that draws on afterwards must set its own.
void cross(QPainter &p, const QRectF &r, const QColor &c, qreal width)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// Half-pixel coordinates keep the 1-pixel lines sharp under antialiasing: with h = 16 the base
// line lies at 14.5 and fills row 14 exactly.
void axes(QPainter &p, int w, int h, const Inks &k)
{
    p.setPen(QPen(k.ink, 1));
    p.drawLine(QPointF(1.5, 0.5), QPointF(1.5, h - 1.5));
    p.drawLine(QPointF(1.5, h - 1.5), QPointF(w - 0.5, h - 1.5));
}

void bars(QPainter &p, const QRectF &area, const QList<qreal> &heights, qreal gap, const Inks &k)
{
    // The heights are fractions of the area's height and the list must not be empty. Four bars
    // with gap 2 in a width of 10 get (10 - 6) / 4 = 1 each.
    const qreal width = (area.width() - gap * (heights.size() - 1)) / heights.size();
    p.setPen(QPen(k.ink, 1));
    p.setBrush(k.yellow);
    for (int i = 0; i < heights.size(); ++i) {
        const qreal h = area.height() * heights[i];
        p.drawRect(QRectF(area.left() + i * (width + gap), area.bottom() - h, width, h));
    }
    // Later shapes would otherwise be filled too; the ink pen stays set.
    p.setBrush(Qt::NoBrush);
}

// A bold capital sigma drawn as an outline: this icon shows at start-up, and
// text would load and shape a font of its own just for it.
void sigma(QPainter &p, const QRectF &area, const QColor &c)
{
    static const QPointF outline[] = {
        {0.05, 0.00}, {0.92, 0.00}, {0.96, 0.28}, {0.88, 0.28}, {0.80, 0.14}, {0.34, 0.14},
        {0.63, 0.50}, {0.27, 0.86}, {0.82, 0.86}, {0.90, 0.70}, {0.98, 0.70}, {0.93, 1.00},
        {0.00, 1.00}, {0.00, 0.95}, {0.42, 0.50}, {0.05, 0.06},
    };
    // Both measures come from the area's height; its width only centres the letter. A 20 by 20
    // area gives 13.6 high and 12.4 wide, starting at (3.8, 3.2).
    const qreal height = area.height() * 0.68, width = area.height() * 0.62;
    const QPointF origin(area.left() + (area.width() - width) / 2, area.top() + (area.height() - height) / 2);
    QPolygonF polygon;
    for (const QPointF &point : outline)
        polygon << origin + QPointF(point.x() * width, point.y() * height);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    p.fillPath(path, c);
}

void xBar(QPainter &p, const QRectF &r, const Inks &k)
{
    const QFont font = numivo::CarriedFont(numivo::CarriedFace::SerifBoldItalic, int(r.height() * 0.9));
    p.setFont(font);
    p.setPen(k.blue);
    // Lowering the top edge moves the centred letter down and makes room for the bar: at height 20
    // the text box starts at 3 and the bar lies at 4.4.
    p.drawText(r.adjusted(0, r.height() * 0.15, 0, 0), Qt::AlignCenter, QStringLiteral("x"));
    p.setPen(QPen(k.blue, 1.5));
    const qreal y = r.top() + r.height() * 0.22;
    p.drawLine(QPointF(r.center().x() - r.width() * 0.25, y), QPointF(r.center().x() + r.width() * 0.25, y));
}

// Works in logical pixels and mixes fractions of w and h with fixed margins. Within a case, later
// drawing covers earlier, so the crosses come last. There is no default: a glyph without a case
// leaves the picture blank.
void paintGlyph(QPainter &p, Glyph glyph, int w, int h, const Inks &k)
{
    switch (glyph) {
    // Multiplying before the integer division matters, since 3 / 5 alone is 0: a width of 24 gives
    // the chart 14 and the sigma 10.
    case Glyph::Modes: {
        // A small bar chart beside a sigma: the statistics and charts of the graphic mode.
        const int chartW = w * 3 / 5;
        p.save();
        axes(p, chartW, h, k);
        bars(p, QRectF(4, 3, chartW - 6, h - 5), {0.45, 0.8, 1.0, 0.6}, 1, k);
        p.restore();
        sigma(p, QRectF(chartW, 0, w - chartW, h), k.red);
        break;
    }
    case Glyph::Mean:
        xBar(p, QRectF(0, 0, w, h), k);
        break;
    case Glyph::ClearColumn: {
        p.setPen(QPen(k.ink, 1));
        p.setBrush(k.paper);
        const qreal cw = w * 0.5, x0 = (w - cw) / 2;
        p.drawRect(QRectF(x0 + 0.5, 0.5, cw, h - 1));
        // Four inner lines split the column into five equal cells.
        for (int i = 1; i < 5; ++i)
            p.drawLine(QPointF(x0 + 0.5, 0.5 + i * (h - 1) / 5.0), QPointF(x0 + cw + 0.5, 0.5 + i * (h - 1) / 5.0));
        cross(p, QRectF(2, 3, w - 4, h - 6), k.red, 2);
        break;
    }
    case Glyph::Sort: {
        bars(p, QRectF(1, 1, w * 0.62, h - 2), {0.25, 0.5, 0.75, 1.0}, 1, k);
        p.setPen(QPen(k.blue, 1.5));
        const qreal x = w * 0.82;
        p.drawLine(QPointF(x, 2), QPointF(x, h - 2));
        QPainterPath head;
        // The head is 7 wide and 5 high with its tip at h - 1. It is filled without a pen, so it
        // keeps that size, and it covers the end of the shaft.
        head.moveTo(x - 3.5, h - 6);
        head.lineTo(x + 3.5, h - 6);
        head.lineTo(x, h - 1);
        head.closeSubpath();
        p.fillPath(head, k.blue);
        break;
    }
    case Glyph::ClearChart:
        axes(p, w, h, k);
        bars(p, QRectF(4, 3, w - 6, h - 5), {0.5, 0.9, 0.7}, 2, k);
        cross(p, QRectF(3, 2, w - 5, h - 5), k.red, 2);
        break;
    case Glyph::Scatter: {
        axes(p, w, h, k);
        p.setPen(Qt::NoPen);
        p.setBrush(k.blue);
        // Fractions of the plot, with y counted from the top: 0.12 is the highest dot.
        const QList<QPointF> points{{0.2, 0.7}, {0.35, 0.45}, {0.5, 0.6}, {0.62, 0.3}, {0.78, 0.4}, {0.9, 0.12}};
        for (const QPointF &pt : points)
            p.drawEllipse(QPointF(3 + pt.x() * (w - 5), pt.y() * (h - 3)), 1.6, 1.6);
        break;
    }
    case Glyph::Line: {
        axes(p, w, h, k);
        p.setPen(QPen(k.red, 1.5));
        const QList<QPointF> points{{0.0, 0.8}, {0.25, 0.4}, {0.5, 0.6}, {0.75, 0.2}, {1.0, 0.35}};
        QPolygonF line;
        for (const QPointF &pt : points)
            line << QPointF(4 + pt.x() * (w - 7), 1 + pt.y() * (h - 5));
        p.drawPolyline(line);
        break;
    }
    case Glyph::Bars:
        axes(p, w, h, k);
        bars(p, QRectF(4, 2, w - 6, h - 4), {0.4, 1.0, 0.6, 0.8}, 2, k);
        break;
    case Glyph::Histogram:
        axes(p, w, h, k);
        // With gap 0 the bars touch, as a histogram's do; the bar chart above keeps 2 pixels
        // between them.
        bars(p, QRectF(3, 2, w - 4, h - 4), {0.3, 0.7, 1.0, 0.55, 0.25}, 0, k);
        break;
    case Glyph::Ok: {
        p.setPen(QPen(k.green, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF tick{QPointF(w * 0.15, h * 0.55), QPointF(w * 0.4, h * 0.85), QPointF(w * 0.85, h * 0.15)};
        p.drawPolyline(tick);
        break;
    }
    case Glyph::Cancel:
        cross(p, QRectF(w * 0.2, h * 0.2, w * 0.6, h * 0.6), k.red, 2.5);
        break;
    case Glyph::SampleDeviation:
    case Glyph::PopulationDeviation: {
        const QFont font = numivo::CarriedFont(numivo::CarriedFace::SerifBoldItalic, int(h * 0.95));
        p.setFont(font);
        p.setPen(k.blue);
        const QFontMetricsF metrics(font);
        const QString sub = glyph == Glyph::SampleDeviation ? QStringLiteral("n-1") : QStringLiteral("n");
        // Copied from the large font, then set upright and to half the glyph's height.
        QFont small = font;
        small.setItalic(false);
        small.setPixelSize(int(h * 0.5));
        const qreal sWidth = metrics.horizontalAdvance(QLatin1Char('S'));
        const qreal subWidth = QFontMetricsF(small).horizontalAdvance(sub);
        // Centres the letter, a 1-pixel gap and the subscript as one group: w = 24 with widths 10
        // and 7 gives x = 3 and the subscript at 14. Both texts are placed by their base lines,
        // the subscript's being lower.
        const qreal x = (w - sWidth - subWidth - 1) / 2;
        p.drawText(QPointF(x, h * 0.8), QStringLiteral("S"));
        p.setFont(small);
        p.drawText(QPointF(x + sWidth + 1, h - 1), sub);
        break;
    }
    }
}

// `size` in the painter's pixels; `scale` device pixels to each keeps the
// lines sharp on scaled screens.
int drawnCount = 0;

QPixmap render(Glyph glyph, QSize size, bool enabled, qreal scale)
{
    ++drawnCount;
    // A 16 by 16 glyph at scale 1.5 gets 24 by 24 device pixels, while the ratio set next lets
    // paintGlyph go on counting in 16.
    QPixmap pixmap(size * scale);
    pixmap.setDevicePixelRatio(scale);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (enabled) {
        paintGlyph(p, glyph, size.width(), size.height(), Inks::normal());
    } else {
        // Embossed: a white copy one pixel down and right under a grey one.
        p.save();
        p.translate(1, 1);
        // One pixel smaller each way, so that the shifted copy still fits: at 16, both are drawn
        // for 15 and this one moves over 1 to 16.
        paintGlyph(p, glyph, size.width() - 1, size.height() - 1, Inks::flat(Qt::white));
        p.restore();
        paintGlyph(p, glyph, size.width() - 1, size.height() - 1, Inks::flat(QColor(128, 128, 128)));
    }
    return pixmap;
}

// Draws a glyph only when a button first paints it, in the look and at the
// pixel ratio asked for, and keeps what it drew.
class GlyphEngine : public QIconEngine {
public:
    GlyphEngine(Glyph glyph, QSize size) : m_glyph(glyph), m_size(size) {}

    // The copy starts with an empty cache and draws its pictures again when asked.
    QIconEngine *clone() const override { return new GlyphEngine(m_glyph, m_size); }
    QString key() const override { return QStringLiteral("numivo.glyph"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_size}; }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Shrinks to fit but never grows: a 16 by 16 glyph asked for 10 by 20 answers 10 by 10,
        // and for 32 by 32 stays 16 by 16.
        return m_size.scaled(size, Qt::KeepAspectRatio).boundedTo(m_size);
    }
    // Lets a button see that it has an icon before anything has been drawn.
    bool isNull() override { return false; }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }
    // `size` is in device pixels.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // Active and selected buttons share the normal look, and the on or off state is ignored.
        const bool enabled = mode != QIcon::Disabled;
        const QSize logical = (QSizeF(size) / scale).toSize();
        // 32 by 32 device pixels at scale 2, enabled, give "16x16@21". The last digit is always
        // the enabled flag, so scale and flag cannot be confused.
        const QString key = QStringLiteral("%1x%2@%3%4").arg(logical.width()).arg(logical.height()).arg(scale).arg(enabled);
        auto it = m_drawn.constFind(key);
        if (it == m_drawn.constEnd())
            it = m_drawn.insert(key, render(m_glyph, logical, enabled, scale));
        return *it;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The picture is made at the target's own pixel ratio and drawn into the logical rect, so
        // it is not stretched; a painter without a device counts as 1.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

private:
    Glyph m_glyph;
    QSize m_size;
    QHash<QString, QPixmap> m_drawn;
};

} // namespace

QIcon GlyphIcon(Glyph glyph, QSize size)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new GlyphEngine(glyph, size));
}

int GlyphPicturesDrawn() { return drawnCount; }

QPushButton *GlyphButton(QWidget *parent, const char *name, Glyph glyph, const QString &caption, const QRect &place,
                         Drawn drawn)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    // Either way the pixels wait until the engine is asked for them; WhenShown also puts off the
    // icon itself, and sets the icon size, which the other branch leaves at the button's default.
    if (drawn == Drawn::WhenShown)
        SetGlyphWhenShown(button, glyph, QSize(16, 16));
    else
        button->setIcon(GlyphIcon(glyph, QSize(16, 16)));
    return button;
}

namespace {

class GlyphOnShow : public QObject {
public:
    // Owned by the button, so a button that is never shown still frees its filter.
    GlyphOnShow(QAbstractButton *button, Glyph glyph, QSize size) : QObject(button), m_glyph(glyph), m_size(size)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *button = static_cast<QAbstractButton *>(watched);
            button->setIcon(GlyphIcon(m_glyph, m_size));
            button->setIconSize(m_size);
            // Works once: later shows keep the icon. deleteLater is needed because this object is
            // still running its own eventFilter.
            button->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    Glyph m_glyph;
    QSize m_size;
};

} // namespace

void SetGlyphWhenShown(QAbstractButton *button, Glyph glyph, QSize size)
{
    // Call it before the button is shown: the filter acts on the next Show event, and on a button
    // already visible the picture would wait for that.
    new GlyphOnShow(button, glyph, size);
}

} // namespace numivo

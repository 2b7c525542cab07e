/*
 * Paints the logo with QPainter at whatever size is asked for and serves it as an image, a window
 * icon and a label. LogoPicture lays out the calculator, the name and the chart line for each
 * kind; the icon engine and the labels both get their pixels from it. A label draws its picture in
 * its first paint event and then calls the virtual pictureDrawn(), which either shows it whole or,
 * in an armed AnimatedPicture, starts the timer that uncovers it.
 */
#include "ui/widgets/Logo.h"
#include "charts/CarriedFaces.h"
#include "charts/FontMap.h"
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>

namespace numivo {

namespace {

// Twenty steps 50 ms apart; the first is taken at once, so the whole picture stands after 19
// intervals, about 950 ms.
constexpr int RevealSteps = 20;
constexpr int RevealIntervalMs = 50;

void drawCalculator(QPainter &p, const QRectF &r)
{
    const qreal radius = r.width() * 0.12;
    QLinearGradient body(r.topLeft(), r.bottomRight());
    body.setColorAt(0, QColor(40, 70, 160));
    body.setColorAt(1, QColor(10, 30, 100));
    p.setPen(QPen(QColor(5, 15, 60), 1));
    p.setBrush(body);
    p.drawRoundedRect(r, radius, radius);

    // Display with a little bar chart in lime.
    const QRectF display(r.left() + r.width() * 0.12, r.top() + r.height() * 0.1, r.width() * 0.76, r.height() * 0.28);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(display);
    const qreal heights[] = {0.35, 0.7, 0.5, 0.9};
    // Nine equal units hold four bars with a gap before, between and after them: the bars start at
    // units 1, 3, 5 and 7.
    const qreal barW = display.width() / 9;
    p.setBrush(QColor(0, 255, 0));
    for (int i = 0; i < 4; ++i) {
        const qreal h = (display.height() - 4) * heights[i];
        p.drawRect(QRectF(display.left() + barW * (1 + 2 * i), display.bottom() - 2 - h, barW, h));
    }

    // Keys: three rows of three, the last column red.
    const QRectF pad(r.left() + r.width() * 0.12, r.top() + r.height() * 0.46, r.width() * 0.76, r.height() * 0.44);
    const qreal kw = pad.width() / 3, kh = pad.height() / 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Only the top right key is red; the other eight are light grey.
            p.setBrush(col == 2 && row == 0 ? QColor(230, 40, 40) : QColor(220, 220, 220));
            p.drawRoundedRect(QRectF(pad.left() + col * kw + kw * 0.12, pad.top() + row * kh + kh * 0.12, kw * 0.76, kh * 0.76),
                              kw * 0.15, kw * 0.15);
        }
}

void drawName(QPainter &p, const QRectF &r)
{
    QFont font = numivo::CarriedFont(numivo::CarriedFace::SansBoldItalic, 1);
    // The font's size of 1 is a placeholder, replaced by the pixel size set below.
    const QString name = QStringLiteral("Numivo");
    // As large as the height allows, shrunk to the width.
    font.setPixelSize(FitTextWidth(font, name, r.width(), int(r.height() * 0.8), 6));
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 170));
    // The pale copy, one pixel down and right, must come first so that the red name lies over it.
    p.drawText(r.translated(1, 1), Qt::AlignCenter, name);
    p.setPen(QColor(180, 0, 0));
    p.drawText(r, Qt::AlignCenter, name);
}

void drawChartLine(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(QColor(10, 30, 100), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPolygonF line{QPointF(r.left(), r.bottom()), QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.45),
                         QPointF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.7), QPointF(r.right(), r.top())};
    p.drawPolyline(line);
}

} // namespace

QImage LogoPicture(LogoKind kind, QSize size, qreal scale)
{
    // The image holds device pixels, but its pixel ratio lets all the drawing below use logical
    // ones: 100 x 50 at scale 2 gives 200 x 100 pixels, still painted as 100 x 50.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined contents, so it must be filled before painting; only the icon
    // keeps a transparent background.
    image.fill(kind == LogoKind::Icon ? QColor(Qt::transparent) : QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = size.width(), h = size.height();
    switch (kind) {
    case LogoKind::Tall: {
        // For 100 x 200, cw is 80 and ch the smaller of 144 and 116, so the calculator spans y 4
        // to 120 and the name 122 to 198.
        const qreal cw = w * 0.8, ch = qMin(h * 0.72, cw * 1.45);
        drawCalculator(p, QRectF((w - cw) / 2, 4, cw, ch));
        drawName(p, QRectF(0, ch + 6, w, h - ch - 8));
        break;
    }
    case LogoKind::Wide: {
        const qreal ch = h * 0.86, cw = ch * 0.7;
        drawCalculator(p, QRectF(w * 0.04, (h - ch) / 2, cw, ch));
        drawName(p, QRectF(w * 0.06 + cw, h * 0.2, w - cw - w * 0.08, h * 0.6));
        break;
    }
    case LogoKind::Icon:
        drawCalculator(p, QRectF(w * 0.15, 0.5, w * 0.7, h - 1));
        break;
    case LogoKind::Banner:
        drawChartLine(p, QRectF(4, 4, h * 1.2, h - 8));
        drawName(p, QRectF(h * 1.4, 0, w - h * 1.4, h));
        break;
    }
    return image;
}

namespace {

class LogoIconEngine : public QIconEngine {
public:
    QIconEngine *clone() const override { return new LogoIconEngine; }
    QString key() const override { return QStringLiteral("numivo.logo"); }
    // One size, as the window system takes every size offered at once.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(32, 32)}; }
    bool isNull() override { return false; }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        // The size counts device pixels and LogoPicture multiplies by the scale again, hence the
        // division: 64 at scale 2 becomes 32, drawn as 64 pixels.
        return QPixmap::fromImage(LogoPicture(LogoKind::Icon, (QSizeF(size) / scale).toSize(), scale));
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
};

} // namespace

// QIcon takes ownership of the engine.
QIcon LogoIcon() { return QIcon(new LogoIconEngine); }

LogoLabel::LogoLabel(LogoKind kind, QWidget *parent) : ClickLabel(parent), m_kind(kind) {}

void LogoLabel::paintEvent(QPaintEvent *event)
{
    if (!isDrawn()) {
        // The picture is stored before pictureDrawn() runs, because the animation reads it through
        // picture(). Once stored it is not drawn again, so it keeps the size and pixel ratio of
        // this first paint.
        m_picture = LogoPicture(m_kind, size(), devicePixelRatioF());
        pictureDrawn();
    }
    ClickLabel::paintEvent(event);
}

void LogoLabel::pictureDrawn() { setPixmap(QPixmap::fromImage(m_picture)); }

AnimatedPicture::AnimatedPicture(LogoKind kind, QWidget *parent) : LogoLabel(kind, parent)
{
    m_timer.setInterval(RevealIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &AnimatedPicture::step);
}

void AnimatedPicture::start()
{
    m_armed = true;
    // Before the first paint there is nothing to reveal, so the armed flag waits for paintEvent to
    // call pictureDrawn(). Calling start() during a reveal begins it again from the first step.
    if (isDrawn())
        pictureDrawn();
}

void AnimatedPicture::pictureDrawn()
{
    if (!m_armed) {
        LogoLabel::pictureDrawn();
        return;
    }
    // Disarming here makes each start() good for one reveal.
    m_armed = false;
    m_step = 0;
    m_timer.start();
    step();
}

void AnimatedPicture::step()
{
    ++m_step;
    if (m_step >= RevealSteps) {
        m_timer.stop();
        // The last step shows the stored picture itself and stops the timer.
        LogoLabel::pictureDrawn();
        return;
    }
    const QImage &whole = picture();
    // In device pixels: the frame takes the picture's pixel ratio once drawn.
    QImage frame(whole.size(), whole.format());
    frame.fill(palette().color(QPalette::Window));
    // The copy gets ratio 1 so that one rectangle serves as both source and target in device
    // pixels; the stored picture keeps its own ratio.
    QImage source = whole;
    source.setDevicePixelRatio(1);
    QPainter p(&frame);
    // Multiplying before the integer division matters, as m_step / RevealSteps alone would be 0.
    // At height 100, step 5 shows 25 rows, from y 75 down.
    const int shown = whole.height() * m_step / RevealSteps;
    const QRect part(0, whole.height() - shown, whole.width(), shown);
    p.drawImage(part, source, part);
    p.end();
    frame.setDevicePixelRatio(whole.devicePixelRatio());
    setPixmap(QPixmap::fromImage(frame));
}

} // namespace numivo

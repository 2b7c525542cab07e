#include "ui/widgets/ChartImage.h"
#include "ui/widgets/MenuKey.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace numivo {

ChartImage::ChartImage(QWidget *parent) : ClickLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its menu opens on the release of the right button and on the menu keys only.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Reached by Tab for its menu keys; a click leaves the focus where it was,
    // so typing goes on into the table.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Gráfico"));
}

void ChartImage::setPicture(const QImage &picture, const QString &description)
{
    m_picture = picture;
    setAccessibleDescription(description);
    if (picture.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(picture));
}

void ChartImage::clearPicture() { setPicture(QImage()); }

void ChartImage::mouseReleaseEvent(QMouseEvent *event)
{
    ClickLabel::mouseReleaseEvent(event);
    emit releasedAt(event->button(), event->position().toPoint());
}

void ChartImage::keyPressEvent(QKeyEvent *event)
{
    if (IsMenuKey(*event)) {
        emit menuKeyPressed();
        event->accept();
        return;
    }
    ClickLabel::keyPressEvent(event);
}

void ChartImage::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull()) {
        ClickLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Pixel for pixel; on a scaled screen each pixel becomes a block, never a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), m_picture.deviceIndependentSize().toSize()), m_picture);
}

namespace {

// A dotted line round its edge, under the picture it surrounds.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("FocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// The focus is shown round the picture, a pixel clear of it, and never over
// the chart's own pixels: they are the picture copied and printed.
void ChartImage::showFocusFrame(bool shown)
{
    if (!shown) {
        if (m_focusFrame)
            m_focusFrame->hide();
        return;
    }
    if (!parentWidget())
        return;
    if (!m_focusFrame)
        m_focusFrame = new FocusFrame(parentWidget());
    m_focusFrame->setGeometry(geometry().adjusted(-FocusFrameGap - 1, -FocusFrameGap - 1, FocusFrameGap + 1,
                                                  FocusFrameGap + 1));
    m_focusFrame->stackUnder(this);
    m_focusFrame->show();
}

void ChartImage::focusInEvent(QFocusEvent *event)
{
    ClickLabel::focusInEvent(event);
    showFocusFrame(true);
}

void ChartImage::focusOutEvent(QFocusEvent *event)
{
    ClickLabel::focusOutEvent(event);
    showFocusFrame(false);
}

void ChartImage::hideEvent(QHideEvent *event)
{
    ClickLabel::hideEvent(event);
    showFocusFrame(false);
}

void ChartImage::moveEvent(QMoveEvent *event)
{
    ClickLabel::moveEvent(event);
    if (m_focusFrame && m_focusFrame->isVisible())
        showFocusFrame(true);
}

void ChartImage::resizeEvent(QResizeEvent *event)
{
    ClickLabel::resizeEvent(event);
    if (m_focusFrame && m_focusFrame->isVisible())
        showFocusFrame(true);
}

} // namespace numivo

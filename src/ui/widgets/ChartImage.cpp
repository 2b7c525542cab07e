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
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.end();
        ClickLabel::paintEvent(event);
        painter.begin(this);
    } else {
        // Pixel for pixel; on a scaled screen each pixel becomes a block, never a blur.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(QPoint(0, 0), m_picture.deviceIndependentSize().toSize()), m_picture);
    }
    if (!hasFocus())
        return;
    // A dotted line round the edge tells keyboard users where they are and
    // leaves the chart itself untinted.
    QPen pen(palette().color(QPalette::WindowText), 0, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace numivo

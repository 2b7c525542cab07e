/*
 * Draws and sets up the small controls the windows are built of, in a grey palette with light and
 * dark edges. SetUpDialog() puts WindowPalette() on a dialog, and Bevel and GroupFrame take their
 * line colours from the palette in force when they paint. RoundSquare and ClickLabel turn mouse
 * releases into signals, ClickLabel with a flag carried from press to release.
 */
#include "ui/Controls.h"
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

namespace numivo {

QPalette WindowPalette(QPalette palette)
{
    const QColor silver(192, 192, 192);
    // Set group by group, so a window keeps its greys when it loses the focus or is disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, silver);
        palette.setColor(group, QPalette::Button, silver);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(223, 223, 223));
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, QColor(128, 128, 128));
        palette.setColor(group, QPalette::Shadow, Qt::black);
    }
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, Qt::black);
        palette.setColor(QPalette::Inactive, role, Qt::black);
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    }
    return palette;
}

SpeedButton::SpeedButton(QWidget *parent) : QToolButton(parent)
{
    // A click leaves the keyboard focus with the control that had it.
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

Bevel::Bevel(Shape shape, Style style, QWidget *parent) : QWidget(parent), m_shape(shape), m_style(style)
{
    // The frame may lie over other controls; clicks pass through it to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // The light falls from the top left: a lowered frame is dark on that side, a raised one light.
    const QColor first = m_style == Style::Lowered ? shadow : light;
    const QColor second = m_style == Style::Lowered ? light : shadow;
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (m_shape == Shape::BottomLine) {
        painter.setPen(first);
        painter.drawLine(0, bottom - 1, right, bottom - 1);
        painter.setPen(second);
        painter.drawLine(0, bottom, right, bottom);
        return;
    }
    painter.setPen(first);
    // These two lines stop a pixel short, leaving the top right and bottom left corners to the
    // second colour.
    painter.drawLine(0, 0, right - 1, 0);
    painter.drawLine(0, 0, 0, bottom - 1);
    painter.setPen(second);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}

RoundSquare::RoundSquare(const QColor &pen, const QColor &brush, QWidget *parent)
    : QWidget(parent), m_pen(pen), m_brush(brush)
{
}

void RoundSquare::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    // The half pixel puts the one-pixel pen on whole pixels. In a 30 x 20 widget the side is 20,
    // the square starts at 5.5, 0.5 and is 19 wide, so its outline covers x from 5 to 25.
    const QRectF square((width() - side) / 2 + 0.5, (height() - side) / 2 + 0.5, side - 1, side - 1);
    painter.setPen(QPen(m_pen, 1));
    painter.setBrush(m_brush);
    painter.drawRoundedRect(square, side / 4.0, side / 4.0);
}

void RoundSquare::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt delivers the release here even when the pointer was dragged off the widget; such a
    // release sends nothing.
    if (rect().contains(event->position().toPoint()))
        emit mouseReleased(event->button());
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag, so no click follows.
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    const bool click = m_pressed && event->button() == Qt::LeftButton && inside;
    // Cleared before the signals go out, so their slots find no press pending.
    m_pressed = false;
    if (inside)
        emit mouseReleased(event->button());
    if (click)
        emit clicked();
}

} // namespace numivo

#include <QDialog>

namespace numivo {

void SetUpDialog(QDialog *dialog, const DialogFrame &frame)
{
    dialog->setWindowTitle(frame.caption);
    dialog->setPalette(WindowPalette(dialog->palette()));
    // CustomizeWindowHint drops the default title bar hints, leaving those named here.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.buttons)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!frame.fixed && frame.buttons)
        flags |= Qt::WindowMinMaxButtonsHint;
    // Changing the flags hides a window already on screen, so this belongs before the dialog is
    // shown.
    dialog->setWindowFlags(flags);
    if (frame.fixed)
        dialog->setFixedSize(frame.client);
    else
        dialog->resize(frame.client);
    dialog->move(frame.screenPos);
    dialog->setModal(true);
}

} // namespace numivo

namespace numivo {

void GroupFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    // The top line runs through the middle of the title: with a text height of 13 it lies at y =
    // 6.
    const QRect frame(0, top, width() - 1, height() - top - 1);
    // Etched: a dark line with a light one just inside and below it.
    painter.setPen(palette().color(QPalette::Light));
    // A one-pixel pen makes drawRect() cover one pixel more than the rectangle each way, hence the
    // -1.
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    const QRect titleRect(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Painted after the frame, to break its top line behind the title.
    painter.fillRect(titleRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title());
}

QCheckBox *ColumnCheckBox(QWidget *parent, const char *name, int column, const QRect &place)
{
    auto *box = new QCheckBox(QStringLiteral("Coluna %1").arg(column), parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    return box;
}

} // namespace numivo

#include "ui/widgets/ChartImage.h"
#include "ui/widgets/ChartAccessible.h"
#include "ui/widgets/MenuKey.h"
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace numivo {

ChartImage::ChartImage(QWidget *parent) : ClickLabel(parent)
{
    // Before anything asks for its interface: a graphic from the start.
    InstallChartAccessibility();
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
    m_caption = description;
    m_account = ChartAccount();
    m_current = -1;
    m_elementFocused = false;
    renewAccessibleChildren();
    setAccessibleDescription(description);
    if (picture.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(picture));
    showMark();
}

void ChartImage::setAccount(const ChartAccount &account)
{
    m_account = account;
    m_current = -1;
    m_elementFocused = false;
    renewAccessibleChildren();
    setAccessibleDescription(account.description.isEmpty() ? m_caption : account.description);
    showMark();
}

void ChartImage::renewAccessibleChildren()
{
    if (!QAccessible::isActive())
        return;
    if (auto *iface = dynamic_cast<ChartAccessible *>(QAccessible::queryAccessibleInterface(this)))
        iface->renew();
}

void ChartImage::chooseElement(int index)
{
    const int count = int(m_account.elements.size());
    if (count == 0)
        return;
    m_current = std::clamp(index, 0, count - 1);
    m_elementFocused = hasFocus();
    showMark();
    if (m_elementFocused) {
        // The element takes the focus, which a screen reader speaks.
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(m_current);
        QAccessible::updateAccessibility(&event);
    }
}

bool ChartImage::IsOwnKey(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return event.key() == Qt::Key_O || event.key() == Qt::Key_Escape;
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
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const int count = int(m_account.elements.size());
    if (plain && !m_picture.isNull()) {
        const int last = count - 1;
        int to = -2; // no move
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            to = m_current < 0 ? 0 : m_current - 1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            to = m_current < 0 ? 0 : m_current + 1;
            break;
        case Qt::Key_Home:
            to = 0;
            break;
        case Qt::Key_End:
            to = last;
            break;
        case Qt::Key_Space:
        case Qt::Key_O:
            emit listenPressed();
            event->accept();
            return;
        case Qt::Key_Escape:
            emit stopPressed();
            event->accept();
            return;
        default:
            break;
        }
        if (to != -2) {
            event->accept();
            if (count == 0 || to < 0 || to > last) {
                emit endReached();
                return;
            }
            chooseElement(to);
            emit elementChosen(m_current);
            return;
        }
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

// Beside the picture, clear of it: under the columns of the explored element
// and at the left of its rows.
class CursorMark : public QWidget {
public:
    explicit CursorMark(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("CursorMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    QRect area;        // the element, in the picture's pixels
    QSize pictureSize; // the picture's own size

protected:
    void paintEvent(QPaintEvent *) override
    {
        constexpr int side = ChartImage::MarkGap + ChartImage::MarkWidth;
        // At least 5 pixels long, for a line a pixel wide.
        auto widened = [](int from, int to) {
            const int shortBy = 5 - (to - from + 1);
            return shortBy > 0 ? std::pair(from - shortBy / 2, to + (shortBy - shortBy / 2)) : std::pair(from, to);
        };
        QPainter painter(this);
        const QColor ink(0, 0, 160);
        const auto [x1, x2] = widened(area.left(), area.right());
        painter.fillRect(QRect(QPoint(side + x1, pictureSize.height() + ChartImage::MarkGap),
                               QPoint(side + x2, pictureSize.height() + side - 1)),
                         ink);
        const auto [y1, y2] = widened(area.top(), area.bottom());
        painter.fillRect(QRect(QPoint(0, y1), QPoint(ChartImage::MarkWidth - 1, y2)), ink);
    }
};

} // namespace

void ChartImage::showMark()
{
    const bool shown = hasFocus() && isVisible() && m_current >= 0 && m_current < m_account.elements.size();
    if (!shown) {
        if (m_mark)
            m_mark->hide();
        return;
    }
    if (!parentWidget())
        return;
    if (!m_mark)
        m_mark = new CursorMark(parentWidget());
    auto *mark = static_cast<CursorMark *>(m_mark);
    constexpr int side = MarkGap + MarkWidth;
    mark->area = m_account.elements[m_current].area.intersected(QRect(QPoint(0, 0), size()));
    mark->pictureSize = size();
    mark->setGeometry(QRect(geometry().topLeft() - QPoint(side, 0), size() + QSize(side, side)));
    mark->stackUnder(this);
    mark->show();
    mark->update();
}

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
    // The whole picture is what the focus reaches; its element follows the next key.
    m_elementFocused = false;
    ClickLabel::focusInEvent(event);
    showFocusFrame(true);
    showMark();
}

void ChartImage::focusOutEvent(QFocusEvent *event)
{
    m_elementFocused = false;
    ClickLabel::focusOutEvent(event);
    showFocusFrame(false);
    showMark();
}

void ChartImage::hideEvent(QHideEvent *event)
{
    ClickLabel::hideEvent(event);
    showFocusFrame(false);
    if (m_mark)
        m_mark->hide();
}

void ChartImage::moveEvent(QMoveEvent *event)
{
    ClickLabel::moveEvent(event);
    if (m_focusFrame && m_focusFrame->isVisible())
        showFocusFrame(true);
    if (m_mark && m_mark->isVisible())
        showMark();
}

void ChartImage::resizeEvent(QResizeEvent *event)
{
    ClickLabel::resizeEvent(event);
    if (m_focusFrame && m_focusFrame->isVisible())
        showFocusFrame(true);
    if (m_mark && m_mark->isVisible())
        showMark();
}

} // namespace numivo

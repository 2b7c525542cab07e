/*
 * Paints the windows' silver, bevelled controls by hand and sets up the dialogs they stand in.
 * WindowPalette holds the shared colours: buttons, bevels and group frames look up their edges in
 * their own palette, so they show the look once that palette reaches them, as SetUpDialog arranges
 * for a dialog. Mouse releases come back as signals, sent after a check that the pointer is still
 * over the control. The rest serves columns and typed text: event filters name controls for
 * assistive technology when they are shown, and a validator keeps line breaks out of a cell.
 */
#include "ui/widgets/Controls.h"
#include "ui/platform/Announcer.h"
#include "ui/platform/ColumnNames.h"
#include <QApplication>

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace numivo {

QPalette WindowPalette(QPalette palette)
{
    const QColor silver(192, 192, 192);
    // The three groups get the same face and edges, so a window keeps its colours when it goes
    // inactive or is disabled. Roles not set here stay as the caller's palette had them.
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
    // A click leaves the keyboard focus where it was, so the next keys still go to the same
    // control.
    setFocusPolicy(Qt::NoFocus);
    // paintEvent shows an icon only under another style, so a picture button needs its style
    // changed after construction.
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void SpeedButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    const bool down = isDown() || isChecked();
    // Last pixel column and row: a button 24 wide has columns 0 to 23, and drawLine paints both
    // its ends.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.fillRect(rect(), colours.color(QPalette::Button));
    const QColor light = colours.color(QPalette::Light);
    const QColor dark = colours.color(QPalette::Dark);
    const QColor shadow = colours.color(QPalette::Shadow);
    auto line = [&painter](const QColor &colour, int x1, int y1, int x2, int y2) {
        painter.setPen(colour);
        painter.drawLine(x1, y1, x2, y2);
    };
    // Sunk, each side has one line; raised, the right and bottom sides have a dark line inside the
    // black one. When raised, the light lines stop a pixel short and leave the top-right and
    // bottom-left corners to the shadow.
    if (down) {
        line(dark, 0, 0, right, 0);
        line(dark, 0, 0, 0, bottom);
        line(light, right, 1, right, bottom);
        line(light, 1, bottom, right, bottom);
    } else {
        line(light, 0, 0, right - 1, 0);
        line(light, 0, 0, 0, bottom - 1);
        line(shadow, right, 0, right, bottom);
        line(shadow, 0, bottom, right, bottom);
        line(dark, right - 1, 1, right - 1, bottom - 1);
        line(dark, 1, bottom - 1, right - 1, bottom - 1);
    }

    // Two pixels a side keep the content off the raised frame's double lines; the shift while down
    // makes it sink with the frame.
    QRect content = rect().adjusted(2, 2, -2, -2);
    if (down)
        content.translate(1, 1);
    const bool showIcon = !icon().isNull() && toolButtonStyle() != Qt::ToolButtonTextOnly;
    const bool showText = !text().isEmpty() && toolButtonStyle() != Qt::ToolButtonIconOnly;
    if (showIcon) {
        const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatioF(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // Size in widget units, not device pixels: a 32-pixel picture at ratio 2 takes 16.
        const QSize size = picture.deviceIndependentSize().toSize();
        QRect place(QPoint(0, 0), size);
        place.moveCenter(content.center());
        // Alone, the icon stays centred. With text it goes left and the text is centred in the
        // rest: content starting at 2 and a 16-wide icon put the icon on 4 to 19 and the text from
        // 22.
        if (showText)
            place.moveLeft(content.left() + 2);
        painter.drawPixmap(place, picture);
        if (showText)
            content.setLeft(place.right() + 3);
    }
    if (showText) {
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        painter.setFont(font());
        if (isEnabled()) {
            painter.setPen(colours.color(QPalette::Active, QPalette::ButtonText));
        } else {
            // Embossed, as disabled captions are.
            painter.setPen(light);
            painter.drawText(content.translated(1, 1), flags, text());
            painter.setPen(dark);
        }
        painter.drawText(content, flags, text());
    }
}

Bevel::Bevel(Shape shape, Style style, QWidget *parent) : QWidget(parent), m_shape(shape), m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const QColor first = m_style == Style::Lowered ? shadow : light;
    const QColor second = m_style == Style::Lowered ? light : shadow;
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Two adjacent rows at the very bottom: dark above light reads as a groove, light above dark
    // as a ridge.
    if (m_shape == Shape::BottomLine) {
        painter.setPen(first);
        painter.drawLine(0, bottom - 1, right, bottom - 1);
        painter.setPen(second);
        painter.drawLine(0, bottom, right, bottom);
        return;
    }
    painter.setPen(first);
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
    // The half pixel puts the 1-pixel outline on pixel centres, and side - 1 keeps it inside the
    // control. A 20 by 16 control gives side 16 and a square from 2.5 to 17.5 across.
    const QRectF square((width() - side) / 2 + 0.5, (height() - side) / 2 + 0.5, side - 1, side - 1);
    painter.setPen(QPen(m_pen, 1));
    painter.setBrush(m_brush);
    painter.drawRoundedRect(square, side / 4.0, side / 4.0);
}

void RoundSquare::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the control that took the press even when the pointer has since left
    // it, hence the test.
    if (rect().contains(event->position().toPoint()))
        emit mouseReleased(event->button());
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Each press overwrites the flag, so pressing another button while the left one is held
    // cancels the click.
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    const bool click = m_pressed && event->button() == Qt::LeftButton && inside;
    // Cleared before the signals go out; `click` already holds the answer. A click therefore emits
    // mouseReleased first, then clicked.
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
    // CustomizeWindowHint drops the default title bar buttons, so only those named below appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.buttons)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!frame.fixed && frame.buttons)
        flags |= Qt::WindowMinMaxButtonsHint;
    // Changing the flags hides a visible window, so this belongs before the dialog is first shown;
    // the modal setting below also counts only from the next show.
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

// Drops the line breaks just before the caret and refuses text that has others. Pasting "x" and a
// line feed between a and b leaves the caret at 3: the text becomes "axb" and the caret moves to
// 2.
QValidator::State SingleLineValidator::validate(QString &input, int &pos) const
{
    auto isLineBreak = [](QChar ch) { return ch == u'\n' || ch == u'\r'; };
    // The line end of what was just put in lies before the caret.
    const int end = std::clamp(pos, 0, int(input.size()));
    int start = end;
    while (start > 0 && isLineBreak(input[start - 1]))
        --start;
    QString text = input;
    // Works on a copy, so a refusal leaves `input` and `pos` untouched.
    text.remove(start, end - start);
    if (std::any_of(text.cbegin(), text.cend(), isLineBreak))
        return Invalid;
    input = text;
    pos = start;
    return Acceptable;
}

void GroupFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    // The frame starts at half the text height, so its top line runs through the middle of the
    // title. One pixel is left free at the right and bottom for the shifted light line.
    const QRect frame(0, top, width() - 1, height() - top - 1);
    // Etched: a dark line with a light one just inside and below it.
    painter.setPen(palette().color(QPalette::Light));
    // drawRect covers one pixel more than the width it is given: in a box 100 wide the dark line
    // spans 0 to 98 and the light one 1 to 99.
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    const QRect titleRect(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    // Wipes the two lines behind the title, so it must come after them and before the text.
    painter.fillRect(titleRect, palette().color(QPalette::Window));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title());
}

namespace {

// Each time its dialog shows it, the box is named by its column's title.
class TitledName : public QObject {
public:
    // The box is the parent, so the filter lives exactly as long as the box it names.
    TitledName(QWidget *box, int column) : QObject(box), m_column(column) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            static_cast<QWidget *>(watched)->setAccessibleName(SpokenColumnName(m_column));
        return false;
    }

private:
    int m_column;
};

} // namespace

QCheckBox *ColumnCheckBox(QWidget *parent, const char *name, int column, const QRect &place)
{
    auto *box = new QCheckBox(QStringLiteral("Coluna %1").arg(column), parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    NameByColumnTitle(box, column);
    return box;
}

// The control owns the new object, so no pointer is kept. Call it once per control: Qt runs the
// newest filter first, so with two the older one would set the name last.
void NameByColumnTitle(QWidget *control, int column) { new TitledName(control, column); }

void SayNothingTicked(QWidget *dialog)
{
    QApplication::beep();
    Announcer::announceIn(dialog, QStringLiteral("Nenhuma coluna marcada: marque uma coluna, ou duas para uma tabela de "
                                                 "frequências."));
}

} // namespace numivo

#pragma once
// Small controls the windows are built from: speed buttons that never take the
// focus, bevels, shapes and pictures that report mouse releases and clicks.
#include <QLabel>
#include <QToolButton>
#include <QValidator>
#include <QWidget>

namespace numivo {

// The silver look of the windows: face, highlights and shadows of the bevels.
QPalette WindowPalette(QPalette palette);

// A push button of the keypad and the tool rows: text or picture, never focused.
// Drawn as a speed button is, a raised frame that sinks while pressed, with
// no style pass of its own: the keypad is most of what the first window paints.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A drawn frame: a box sunk into or raised from the surface, or one bottom line.
class Bevel : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Box, BottomLine };
    enum class Style { Lowered, Raised };
    Bevel(Shape shape, Style style, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape;
    Style m_style;
};

// A rounded square centred in the control, drawn with a pen and a brush.
class RoundSquare : public QWidget {
    Q_OBJECT
public:
    RoundSquare(const QColor &pen, const QColor &brush, QWidget *parent = nullptr);

signals:
    // A mouse button was released over the control.
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_pen;
    QColor m_brush;
};

// A label that reports mouse releases over it, and clicks (press and release
// of the left button over it).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void mouseReleased(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace numivo

class QDialog;

namespace numivo {

// A dialog window's caption, client size, screen place and border: fixed
// dialogs cannot be resized; `buttons` false leaves the title bar bare.
struct DialogFrame {
    QString caption;
    QSize client;
    QPoint screenPos;
    bool fixed = true;
    bool buttons = true;
};
void SetUpDialog(QDialog *dialog, const DialogFrame &frame);

// Cell height of the 8 point "MS Sans Serif" of the dialogs.
inline constexpr int DialogFontHeight = 13;

} // namespace numivo

#include <QGroupBox>

namespace numivo {

// A titled frame with the title set into its etched top line.
class GroupFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace numivo

class QCheckBox;

namespace numivo {

// A "Coluna n" check box of a column selection dialog, named and placed; a
// screen reader hears it named by its column's title.
QCheckBox *ColumnCheckBox(QWidget *parent, const char *name, int column, const QRect &place);
// The same naming for any control that stands for a column.
void NameByColumnTitle(QWidget *control, int column);
// A column dialog accepted with no column ticked stays open: a beep, and a
// screen reader says why.
void SayNothingTicked(QWidget *dialog);

// A data file holds one cell per line: a cell or title text never holds a line
// break. Pasted text that ends with one (a cell copied from a spreadsheet)
// loses it; any other line break is refused.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

} // namespace numivo

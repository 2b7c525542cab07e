#pragma once
// The calculator's display as one control the keyboard and a screen reader
// reach: named "Visor", its text the display's value, read-only. It lies over
// the display lines and draws nothing, so the window looks as it did, and
// mouse clicks go through it; Tab reaches it, a click does not.
#include <QLineEdit>

namespace numivo {

class Visor : public QLineEdit {
    Q_OBJECT
public:
    explicit Visor(QWidget *parent = nullptr);
    // The value, kept as it is when it has not changed (the caret stays).
    void setValue(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace numivo

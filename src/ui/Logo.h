#pragma once
// Numivo's logo pictures, drawn by the program: a small calculator with a bar
// chart and the name.
#include "ui/Controls.h"
#include <QImage>
#include <QTimer>

namespace numivo {

enum class LogoKind {
    Tall,   // calculator above the name (the main window's side picture)
    Wide,   // calculator beside the name
    Banner, // the name beside a small chart line
    Icon,   // the calculator alone
};

QImage LogoPicture(LogoKind kind, QSize size);

// A picture that is revealed once from the bottom up and then stays still.
class AnimatedPicture : public ClickLabel {
    Q_OBJECT
public:
    explicit AnimatedPicture(QWidget *parent = nullptr);
    void setPicture(const QImage &picture);
    // Shows the picture step by step over about a second; never loops.
    void start();
    bool isRunning() const { return m_timer.isActive(); }

private:
    void step();

    QImage m_picture;
    QTimer m_timer;
    int m_step = 0;
};

} // namespace numivo

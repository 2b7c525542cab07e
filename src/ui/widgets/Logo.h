#pragma once
// Numivo's logo pictures, drawn by the program: a small calculator with a bar
// chart and the name.
#include "ui/widgets/Controls.h"
#include <QIcon>
#include <QImage>
#include <QTimer>

namespace numivo {

enum class LogoKind {
    Tall,   // calculator above the name (the main window's side picture)
    Wide,   // calculator beside the name
    Banner, // the name beside a small chart line
    Icon,   // the calculator alone
};

// `scale` device pixels to the pixel keep the picture sharp on scaled screens.
QImage LogoPicture(LogoKind kind, QSize size, qreal scale = 1);

// The window icon: the calculator alone, drawn when the window system asks.
QIcon LogoIcon();

// A logo at the label's size, drawn on the label's first paint and never
// before: the windows hold logos that a user may never see.
class LogoLabel : public ClickLabel {
    Q_OBJECT
public:
    explicit LogoLabel(LogoKind kind, QWidget *parent = nullptr);
    bool isDrawn() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The picture has just been drawn; shows it whole.
    virtual void pictureDrawn();
    const QImage &picture() const { return m_picture; }

private:
    LogoKind m_kind;
    QImage m_picture;
};

// A logo that is revealed once from the bottom up and then stays still.
class AnimatedPicture : public LogoLabel {
    Q_OBJECT
public:
    explicit AnimatedPicture(LogoKind kind, QWidget *parent = nullptr);
    // Shows the picture step by step over about a second, from its first
    // showing on (at once if it is already shown); never loops.
    void start();
    bool isRunning() const { return m_timer.isActive(); }

protected:
    void pictureDrawn() override;

private:
    void step();

    QTimer m_timer;
    bool m_armed = false;
    int m_step = 0;
};

} // namespace numivo

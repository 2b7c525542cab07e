#pragma once
// The chart picture control: empty (the window's silver shows through) or
// one bitmap drawn at its top-left corner. It reports mouse releases with
// their point, and the keys that open its pop-up menu. Its focus shows as a
// dotted frame round it, outside the picture.
#include "ui/widgets/Controls.h"
#include <QImage>

namespace numivo {

class ChartImage : public ClickLabel {
    Q_OBJECT
public:
    explicit ChartImage(QWidget *parent = nullptr);

    bool isEmpty() const { return m_picture.isNull(); }
    // Null when empty.
    const QImage &picture() const { return m_picture; }
    // The description tells a screen reader what the picture shows.
    void setPicture(const QImage &picture, const QString &description = QString());
    void clearPicture();

signals:
    void releasedAt(Qt::MouseButton button, const QPoint &pos);
    void menuKeyPressed();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public:
    // Pixels between the picture and the dotted focus frame round it.
    static constexpr int FocusFrameGap = 1;
    // The frame shown while the picture has the focus; null before it first had it.
    QWidget *focusFrame() const { return m_focusFrame; }

private:
    void showFocusFrame(bool shown);
    QImage m_picture;
    QWidget *m_focusFrame = nullptr;
};

} // namespace numivo

#pragma once
// The chart picture control: empty (the window's silver shows through) or
// one bitmap drawn at its top-left corner. It reports mouse releases with
// their point, and the keys that open its pop-up menu.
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

private:
    QImage m_picture;
};

} // namespace numivo

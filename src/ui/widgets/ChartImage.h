#pragma once
// The chart picture control: empty (the window's silver shows through) or
// one bitmap drawn at its top-left corner. It reports mouse releases with
// their point, and the keys that open its pop-up menu. Its focus shows as a
// dotted frame round it, outside the picture. To assistive technology it is
// a graphic described by its chart, explored element by element with the
// arrows, Home and End; the element explored is marked outside the picture,
// whose pixels stay the chart's own.
#include "charts/ChartAccount.h"
#include "ui/widgets/Controls.h"
#include <QImage>

class QKeyEvent;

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
    // The description given with the picture: its caption ("Histograma — Coluna 1").
    const QString &caption() const { return m_caption; }

    // What the picture's chart tells and sounds; its description, when it has
    // one, replaces the picture's. A new picture takes it away.
    void setAccount(const ChartAccount &account);
    const ChartAccount &account() const { return m_account; }
    // The element explored, -1 before the first key.
    int currentElement() const { return m_current; }
    // True from an exploring key until the picture loses the focus: the
    // element, not the whole picture, is what a screen reader follows.
    bool elementHasFocus() const { return m_elementFocused; }
    // Explores element `index` (0 to count - 1) as the keys do.
    void chooseElement(int index);
    // The keys the picture uses itself, which the window's calculator leaves
    // to it: O (listen) and Escape (stop).
    static bool IsOwnKey(const QKeyEvent &event);

signals:
    void releasedAt(Qt::MouseButton button, const QPoint &pos);
    void menuKeyPressed();
    // An element was chosen by a key (its tone is due).
    void elementChosen(int index);
    // A key past the first or the last element.
    void endReached();
    // Space or O: "Ouvir o gráfico".
    void listenPressed();
    // Escape: the sound stops.
    void stopPressed();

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
    // Pixels between the picture and the mark of the explored element, and its thickness.
    static constexpr int MarkGap = 3, MarkWidth = 3;
    // The mark beside the picture of where the explored element lies; null
    // before the first element was explored.
    QWidget *cursorMark() const { return m_mark; }

private:
    void showFocusFrame(bool shown);
    void showMark();
    void renewAccessibleChildren();
    QImage m_picture;
    QWidget *m_focusFrame = nullptr;
    QWidget *m_mark = nullptr;
    QString m_caption;
    ChartAccount m_account;
    int m_current = -1;
    bool m_elementFocused = false;
};

} // namespace numivo

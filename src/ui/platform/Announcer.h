#pragma once
// Messages a screen reader speaks without the focus moving: results, errors,
// refusals. Qt 6.4 has no announcement of its own, so the window holds a
// status line of one pixel that draws nothing, with a few notifications in
// it; a message becomes the name of the next one, which is then shown again:
// Orca speaks a notification that shows (inside a status line it says the
// text alone, without "notificação"). Orca reads the name when it comes to
// the event, a while later, so each message has a notification of its own
// until several more have been said.
// A message waits until the window is active with no pop-up open, as the
// speech of a focus change would cut it short.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QElapsedTimer>
#include <QList>

class QTimer;
class QWidget;

namespace numivo {

class Announcer : public QObject {
    Q_OBJECT
public:
    // An alert is an error or a refusal; it is spoken as soon as the window
    // can speak, before the polite messages waiting with it.
    enum class Urgency { Polite, Alert };

    // The status line goes into `client`, a widget of `window`, at its
    // top-left corner.
    Announcer(QWidget *window, QWidget *client);

    // Spoken once `where` (the window by default, or a dialog the message is
    // about) is the active window with no pop-up open, or, where the window
    // system gives the window back no activation, a moment later. A message with a
    // `topic` replaces one of the same topic still waiting (the display's
    // value after several keys at once is the last one).
    void announce(const QString &text, Urgency urgency = Urgency::Polite, QWidget *where = nullptr,
                  const QString &topic = QString());
    // The same through the window's announcer, for a dialog that has no
    // window at hand; nothing when there is none.
    static void announceIn(QWidget *where, const QString &text, Urgency urgency = Urgency::Alert);
    // Messages still waiting for their window.
    bool hasPending() const { return !m_pending.isEmpty(); }
    // The last message given to the screen reader.
    QString lastText() const { return m_last; }
    // The notification that holds the last message.
    QWidget *notification() const;

signals:
    void spoken(const QString &text, numivo::Announcer::Urgency urgency);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleFlush();
    void flush();
    struct Pending {
        QString text;
        Urgency urgency;
        QPointer<QWidget> where;
        QString topic;
        qint64 since; // ms, on the announcer's clock
    };

    static inline QPointer<Announcer> s_last;
    QPointer<QWidget> m_window;
    QWidget *m_line = nullptr;
    QList<QWidget *> m_notes;
    int m_next = 0;
    QList<Pending> m_pending;
    QString m_last;
    bool m_scheduled = false;
    QElapsedTimer m_clock;
    QTimer *m_retry = nullptr;
};

} // namespace numivo

#include "ui/platform/Announcer.h"
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace numivo {

namespace {

// The status line and its notifications: one pixel each, drawing nothing, so
// the window looks as it did; mouse clicks go through them.
class Unseen : public QWidget {
    Q_OBJECT
public:
    explicit Unseen(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }
};

class StatusLine : public Unseen {
    Q_OBJECT
public:
    using Unseen::Unseen;
};

class Notification : public Unseen {
    Q_OBJECT
public:
    using Unseen::Unseen;
    QString message;
};

class StatusLineFace : public QAccessibleWidget {
public:
    explicit StatusLineFace(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StatusBar) {}
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? QStringLiteral("Mensagens") : QString();
    }
};

class NotificationFace : public QAccessibleWidget {
public:
    explicit NotificationFace(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<Notification *>(widget())->message;
        return QString();
    }
};

QAccessibleInterface *Faces(const QString &, QObject *object)
{
    if (auto *line = qobject_cast<StatusLine *>(object))
        return new StatusLineFace(line);
    if (auto *note = qobject_cast<Notification *>(object))
        return new NotificationFace(note);
    return nullptr;
}

// Messages said before a notification holds another one.
constexpr int Notifications = 8;
// How long a message waits for its window to be active, in ms.
constexpr int Patience = 1200;

} // namespace

Announcer::Announcer(QWidget *window, QWidget *client) : QObject(window), m_window(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(Faces);
        return true;
    }();
    Q_UNUSED(installed);
    m_line = new StatusLine(client);
    m_line->setObjectName(QStringLiteral("Mensagens"));
    for (int i = 0; i < Notifications; ++i) {
        auto *note = new Notification(m_line);
        note->setObjectName(QStringLiteral("Mensagem"));
        m_notes << note;
    }
    // Whatever the window shows over its corner is drawn over these.
    m_line->lower();
    qApp->installEventFilter(this);
    s_last = this;
    m_clock.start();
    m_retry = new QTimer(this);
    m_retry->setSingleShot(true);
    m_retry->setInterval(Patience / 4);
    connect(m_retry, &QTimer::timeout, this, &Announcer::flush);
}

void Announcer::announceIn(QWidget *where, const QString &text, Urgency urgency)
{
    if (s_last)
        s_last->announce(text, urgency, where);
}

QWidget *Announcer::notification() const { return m_notes[(m_next + Notifications - 1) % Notifications]; }

void Announcer::announce(const QString &text, Urgency urgency, QWidget *where, const QString &topic)
{
    const QString message = text.simplified();
    if (message.isEmpty())
        return;
    if (!topic.isEmpty())
        m_pending.removeIf([&topic](const Pending &entry) { return entry.topic == topic; });
    m_pending.push_back({message, urgency, where ? where->window() : m_window.data(), topic, m_clock.elapsed()});
    scheduleFlush();
}

void Announcer::scheduleFlush()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    // After the handler and the focus it sets: the message follows the focus speech.
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        flush();
    });
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    // Messages left waiting go once their window is active again, and a
    // closed pop-up or dialog may be what they waited for.
    if (hasPending() && !m_scheduled && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
        && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide))
        scheduleFlush();
    return false;
}

void Announcer::flush()
{
    if (!m_window)
        return;
    if (QApplication::activePopupWidget()) {
        m_retry->start();
        return;
    }
    QWidget *active = QApplication::activeWindow();
    QWidget *modal = QApplication::activeModalWidget();
    QStringList alerts, polite;
    for (qsizetype i = 0; i < m_pending.size();) {
        const Pending &entry = m_pending[i];
        if (!entry.where) { // its dialog is gone: nobody is there to hear it
            m_pending.removeAt(i);
            continue;
        }
        const bool ready = entry.where == active
            || (m_clock.elapsed() - entry.since >= Patience && (!modal || modal == entry.where));
        if (ready && entry.where->isVisible()) {
            (entry.urgency == Urgency::Alert ? alerts : polite) << entry.text;
            m_pending.removeAt(i);
            continue;
        }
        ++i;
    }
    if (hasPending())
        m_retry->start();
    if (alerts.isEmpty() && polite.isEmpty())
        return;
    // Each message a sentence of its own.
    QStringList sentences = alerts + polite;
    for (QString &sentence : sentences)
        if (!sentence.endsWith(u'.') && !sentence.endsWith(u'?') && !sentence.endsWith(u'!') && !sentence.endsWith(u':'))
            sentence += u'.';
    const QString text = sentences.size() == 1 ? polite.value(0, alerts.value(0)) : sentences.join(QLatin1Char(' '));
    auto *note = static_cast<Notification *>(m_notes[m_next]);
    m_next = (m_next + 1) % Notifications;
    note->message = text;
    m_last = text;
    QAccessibleEvent named(note, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit spoken(text, alerts.isEmpty() ? Urgency::Polite : Urgency::Alert);
}

} // namespace numivo

#include "Announcer.moc"

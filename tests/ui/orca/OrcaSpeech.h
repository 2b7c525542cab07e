#pragma once
// What the real Orca screen reader said, for tests run by with-orca.sh: the
// texts of the "SPEECH OUTPUT" lines of its speech log, in order; and keys
// typed as a learner types them.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

class OrcaSpeech {
public:
    // The log with-orca.sh names; empty when the test runs without it.
    static QString logPath() { return qEnvironmentVariable("NUMIVO_ORCA_LOG"); }
    static bool available() { return !logPath().isEmpty(); }

    // Everything said so far.
    QStringList all() const
    {
        QStringList said;
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return said;
        static const QRegularExpression line(QStringLiteral("SPEECH OUTPUT: '(.*)'(?: voice=\\w+)?(?:\\{.*\\})?\\s*$"));
        for (const QByteArray &bytes : log.readAll().split('\n')) {
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(bytes));
            if (match.hasMatch())
                said << match.captured(1);
        }
        return said;
    }
    // What is said from now on is what the waits below look at.
    void mark() { m_mark = int(all().size()); }
    // Said since the mark.
    QStringList since() const { return all().mid(m_mark); }
    QString sinceText() const { return since().join(QStringLiteral(" | ")); }

    // Waits (running the event loop) until a text said since the mark holds
    // `part`; true when one did. Orca speaks a moment after the event.
    bool waitFor(const QString &part, int timeoutMs = 15000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            for (const QString &said : since())
                if (said.contains(part, Qt::CaseInsensitive))
                    return true;
            QTest::qWait(50);
        }
        return false;
    }
    // Lets Orca catch up: waits until its log has not grown for `quietMs`
    // (Orca logs every event it handles, so a still log is an idle Orca).
    void settle(int quietMs = 1500, int timeoutMs = 30000) const
    {
        QElapsedTimer clock, quiet;
        clock.start();
        quiet.start();
        qint64 seen = QFileInfo(logPath()).size();
        while (clock.elapsed() < timeoutMs && quiet.elapsed() < quietMs) {
            QTest::qWait(100);
            const qint64 now = QFileInfo(logPath()).size();
            if (now != seen) {
                seen = now;
                quiet.restart();
            }
        }
    }

private:
    int m_mark = 0;
};

// Keys typed on the X server's keyboard, as a learner types them (xdotool's
// names: "alt+a", "r", "space", "Tab", "Return", "F3", "ctrl+g", "9"): they
// reach Orca first and then the window, as real keys do, one at a time.
// A modifier is held a moment before its key, as a hand does: Qt hands
// each key to Orca before the window sees it, and a modifier pressed at the
// same instant could reach the window after its key.
inline void PressKeys(const QStringList &keys, int pauseMs = 250)
{
    const QString xdotool = QStringLiteral("xdotool");
    for (const QString &key : keys) {
        QStringList parts = key.split(u'+');
        const QString last = parts.takeLast();
        for (const QString &modifier : std::as_const(parts)) {
            QProcess::execute(xdotool, {QStringLiteral("keydown"), modifier});
            QTest::qWait(pauseMs);
        }
        QProcess::execute(xdotool, {QStringLiteral("key"), last});
        QTest::qWait(parts.isEmpty() ? 0 : pauseMs);
        for (const QString &modifier : std::as_const(parts))
            QProcess::execute(xdotool, {QStringLiteral("keyup"), modifier});
        QTest::qWait(pauseMs);
    }
}

// Fails the test with what Orca said when it did not say `part`.
#define QVERIFY_SPOKEN(speech, part)                                                                    \
    QVERIFY2((speech).waitFor(part), qPrintable(QStringLiteral("Orca did not say \"%1\"; it said: %2") \
                                                     .arg(part, (speech).sinceText())))

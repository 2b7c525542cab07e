// The sound output with sound systems that cannot play: one that never
// answers counts as none after a while, and the program's own thread goes on
// meanwhile; a missing sound module is told apart.
#include "ui/platform/SoundOutput.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using numivo::SoundOutput;

class TestSoundOutput : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QLocalServer silent; // takes every connection and never says a word
    QList<QLocalSocket *> held;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("som"));
        QVERIFY(silent.listen(path));
        connect(&silent, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = silent.nextPendingConnection())
                held << socket;
        });
        // Before the sound module first asks for its server.
        qputenv("PULSE_SERVER", ("unix:" + path).toUtf8());
    }

    void aSoundSystemThatNeverAnswers()
    {
        SoundOutput::setModuleFile(QStringLiteral(NUMIVO_AUDIO_MODULE));
        SoundOutput out;
        QSignalSpy unavailable(&out, &SoundOutput::unavailable);
        QSignalSpy finished(&out, &SoundOutput::finished);
        out.play(QByteArray(44100 * 4, '\0'), 44100);
        QVERIFY(out.isPlaying());
        // Meanwhile this thread runs its events: a timer of its own fires.
        bool ticked = false;
        QTimer::singleShot(100, this, [&ticked] { ticked = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ticked, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(unavailable.count(), 1, SoundOutput::AnswerWait + 5000);
        QCOMPARE(unavailable.first().first().toBool(), true);
        QVERIFY(!out.isPlaying());
        QCOMPARE(finished.count(), 0);
    }

    void noSoundModule()
    {
        SoundOutput::setModuleFile(QStringLiteral("/nonexistent/numivo_audio.so"));
        SoundOutput out;
        QSignalSpy unavailable(&out, &SoundOutput::unavailable);
        out.play(QByteArray(400, '\0'), 44100);
        QTRY_COMPARE_WITH_TIMEOUT(unavailable.count(), 1, 5000);
        QCOMPARE(unavailable.first().first().toBool(), false);
        QVERIFY(!out.isPlaying());
    }
};

QTEST_GUILESS_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"

#pragma once
// The system's sound output for the charts' sounds. The sound module
// (numivo_audio, Qt Multimedia) is loaded on the first sound, on a thread of
// its own, as is everything the sound system does: a slow or missing sound
// system never holds the window, and start-up never loads it.
#include <QByteArray>
#include <QObject>
#include <QString>

class QThread;
class QTimer;

namespace numivo {

class SoundWorker;

class SoundOutput : public QObject {
    Q_OBJECT
public:
    explicit SoundOutput(QObject *parent = nullptr);
    ~SoundOutput() override;

    // Plays little-endian 16-bit stereo PCM in place of what plays.
    void play(const QByteArray &pcm, int sampleRate);
    void stop();
    // From play() until the sound ends, is stopped or cannot be played.
    bool isPlaying() const { return m_playing; }

    // The module's file, where it is not beside the program or in its
    // library folder (tests name the one they were built with).
    static void setModuleFile(const QString &path);

    // How long a sound system may take to start a sound before it counts as none.
    static constexpr int AnswerWait = 5000; // ms

signals:
    // The sound could not be played: no sound device (or one that did not
    // answer within AnswerWait), or no sound module.
    void unavailable(bool noDevice);
    void finished();

private:
    void start();
    QThread *m_thread = nullptr;
    QTimer *m_answer = nullptr;
    bool m_waiting = false; // a play() not yet started nor refused
    SoundWorker *m_worker = nullptr;
    bool m_playing = false;
    quint64 m_played = 0; // the number of the last play(), so a late end of an earlier one is not taken for it
};

} // namespace numivo

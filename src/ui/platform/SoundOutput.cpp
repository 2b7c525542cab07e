#include "ui/platform/SoundOutput.h"
#include "ui/platform/AudioBackend.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QThread>
#include <QTimer>
#include <memory>

namespace numivo {

namespace {

QString &ModuleFile()
{
    static QString file;
    return file;
}

// Beside the program (the build folder), then in its library folder once installed.
QStringList ModuleCandidates()
{
    QStringList candidates;
    if (!ModuleFile().isEmpty())
        candidates << ModuleFile();
    const QDir program(QCoreApplication::applicationDirPath());
    candidates << program.filePath(QStringLiteral("numivo_audio.so"))
               << program.filePath(QStringLiteral(NUMIVO_AUDIO_RELATIVE_DIR "/numivo_audio.so"));
    return candidates;
}

} // namespace

// Lives on the sound's thread; every call comes to it queued.
class SoundWorker : public QObject {
    Q_OBJECT
public:
    ~SoundWorker() override
    {
        m_backend.reset();
        // The module stays loaded: Qt Multimedia keeps threads and handlers of its own.
    }

    void play(const QByteArray &pcm, int sampleRate, quint64 number)
    {
        if (!load()) {
            emit unavailable(false, number);
            return;
        }
        if (!m_backend->hasDevice()) {
            emit unavailable(true, number);
            return;
        }
        m_number = number;
        if (m_backend->start(pcm, sampleRate))
            emit started(number);
        else
            emit unavailable(true, number);
    }

    void stop()
    {
        if (m_backend)
            m_backend->stop();
    }

signals:
    void started(quint64 number);
    void unavailable(bool noDevice, quint64 number);
    void finished(quint64 number);

private:
    bool load()
    {
        if (m_backend)
            return true;
        if (m_tried)
            return false;
        m_tried = true;
        for (const QString &file : ModuleCandidates()) {
            if (!QFileInfo::exists(file))
                continue;
            auto *library = new QLibrary(file, this);
            const auto create = reinterpret_cast<NumivoCreateAudioBackend>(library->resolve(NumivoCreateAudioBackendName));
            if (!create)
                continue;
            m_backend.reset(create());
            if (!m_backend)
                continue;
            m_backend->onFinished = [this] { emit finished(m_number); };
            return true;
        }
        return false;
    }

    std::unique_ptr<AudioBackend> m_backend;
    bool m_tried = false;
    quint64 m_number = 0;
};

SoundOutput::SoundOutput(QObject *parent) : QObject(parent) {}

void SoundOutput::setModuleFile(const QString &path) { ModuleFile() = path; }

void SoundOutput::start()
{
    if (m_thread)
        return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("Som"));
    m_worker = new SoundWorker;
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SoundWorker::unavailable, this, [this](bool noDevice, quint64 number) {
        if (number != m_played)
            return;
        m_waiting = false;
        m_playing = false;
        emit unavailable(noDevice);
    });
    connect(m_worker, &SoundWorker::started, this, [this](quint64 number) {
        if (number == m_played)
            m_waiting = false;
    });
    connect(m_worker, &SoundWorker::finished, this, [this](quint64 number) {
        if (number != m_played || !m_playing)
            return;
        m_playing = false;
        emit finished();
    });
    // A sound system that does not answer counts as none; what it might do
    // later is not taken for an answer.
    m_answer = new QTimer(this);
    m_answer->setSingleShot(true);
    m_answer->setInterval(AnswerWait);
    connect(m_answer, &QTimer::timeout, this, [this] {
        if (!m_waiting)
            return;
        m_waiting = false;
        m_playing = false;
        ++m_played;
        emit unavailable(true);
    });
    m_thread->start();
}

void SoundOutput::play(const QByteArray &pcm, int sampleRate)
{
    start();
    m_playing = true;
    m_waiting = true;
    m_answer->start();
    const quint64 number = ++m_played;
    SoundWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker, pcm, sampleRate, number] { worker->play(pcm, sampleRate, number); },
                              Qt::QueuedConnection);
}

void SoundOutput::stop()
{
    m_playing = false;
    m_waiting = false;
    ++m_played;
    if (!m_worker)
        return;
    SoundWorker *worker = m_worker;
    QMetaObject::invokeMethod(worker, [worker] { worker->stop(); }, Qt::QueuedConnection);
}

SoundOutput::~SoundOutput()
{
    if (!m_thread)
        return;
    stop();
    m_thread->quit();
    // A sound system that does not answer is left behind rather than waited
    // for; the thread and its worker stay held until the program ends.
    if (m_thread->wait(3000)) {
        delete m_thread;
        return;
    }
    static auto *const leftBehind = new QList<QObject *>; // never freed: held to the end
    *leftBehind << m_thread << m_worker;
}

} // namespace numivo

#include "SoundOutput.moc"

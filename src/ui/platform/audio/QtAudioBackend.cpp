// The sound module: Qt Multimedia's QAudioSink on the default output device.
// A library of its own, loaded only when a chart is first heard, so the
// program starts without Qt Multimedia and the sound system behind it.
#include "ui/platform/AudioBackend.h"
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

namespace {

class QtAudioBackend : public numivo::AudioBackend {
public:
    bool hasDevice() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    bool start(const QByteArray &pcm, int sampleRate) override
    {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return false;
        m_data = pcm;
        m_buffer = std::make_unique<QBuffer>(&m_data);
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, format);
        QAudioSink *sink = m_sink.get();
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [this, sink](QAudio::State state) {
            // Idle: the buffer has played to its end.
            if (state == QAudio::IdleState && m_sink.get() == sink) {
                sink->stop();
                if (onFinished)
                    onFinished();
            }
        });
        m_sink->start(m_buffer.get());
        return m_sink->error() == QAudio::NoError;
    }

    void stop() override
    {
        if (m_sink) {
            m_sink->disconnect();
            m_sink->stop();
        }
        m_sink.reset();
        m_buffer.reset();
    }

    ~QtAudioBackend() override { stop(); }

private:
    QByteArray m_data;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace

extern "C" Q_DECL_EXPORT numivo::AudioBackend *numivo_create_audio_backend() { return new QtAudioBackend; }

#pragma once
// Between the program and its sound module (numivo_audio, loaded on first
// use): the module plays 16-bit stereo sound through the system's sound
// output. Everything here is called on one thread, the sound's own.
#include <QByteArray>
#include <functional>

namespace numivo {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // False when the system has no sound output device.
    virtual bool hasDevice() = 0;
    // Starts playing little-endian 16-bit PCM, two channels interleaved, in
    // place of what plays; false when the device refuses it.
    virtual bool start(const QByteArray &pcm, int sampleRate) = 0;
    virtual void stop() = 0;
    // Called once the sound has played to its end (not after stop()).
    std::function<void()> onFinished;
};

} // namespace numivo

// The module's one entry; the caller owns the result (null on failure).
extern "C" {
using NumivoCreateAudioBackend = numivo::AudioBackend *(*)();
}
inline constexpr const char *NumivoCreateAudioBackendName = "numivo_create_audio_backend";

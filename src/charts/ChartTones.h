#pragma once
// A chart as sound, made into a buffer without any sound device: one short
// tone per element in order, its pitch rising with the value over two fixed
// octaves of the chart's range (equal values sound equal), its place from
// left to right in stereo; zero sounds as a soft tick and a negative value
// as a hollow, reedy tone. A whole chart lasts 2 to 6 seconds.
#include "charts/ChartAccount.h"
#include <QByteArray>
#include <QVector>

namespace numivo {

inline constexpr int ToneSampleRate = 44100;
inline constexpr double LowestPitch = 220, HighestPitch = 880;
inline constexpr double ShortestChartSound = 2, LongestChartSound = 6; // seconds
inline constexpr double ElementToneSeconds = 0.2;

// 16-bit samples, two channels interleaved (left first).
struct SoundBuffer {
    int sampleRate = ToneSampleRate;
    QVector<qint16> samples;
    qsizetype frames() const { return samples.size() / 2; }
    double seconds() const { return double(frames()) / sampleRate; }
    bool isEmpty() const { return samples.isEmpty(); }
    // The samples as the bytes of little-endian 16-bit PCM.
    QByteArray bytes() const;
};

// A value's pitch in hertz: `low` at LowestPitch, `high` at HighestPitch,
// evenly in musical steps between; the middle when low and high are equal.
double TonePitch(Extended value, Extended low, Extended high);

// The time each of `tones` elements takes in the whole chart (its tone and
// the rest after it).
double ToneSlotSeconds(int tones);

// Every element that has a tone, in order.
SoundBuffer ChartSound(const ChartAccount &account, int sampleRate = ToneSampleRate);
// Element `index` alone, as exploring sounds it; empty when it has no tone.
SoundBuffer ElementSound(const ChartAccount &account, int index, int sampleRate = ToneSampleRate);

} // namespace numivo

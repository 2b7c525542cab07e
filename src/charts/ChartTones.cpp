/*
 * Turns a chart's account into 16-bit stereo samples held in memory. ChartSound gathers the
 * elements that have a tone, gives them equal slots in a zero-filled buffer and lets AddTone write
 * into the start of each, while ElementSound gives one element a buffer of its own. Both take the
 * pitch range from ToneRange over the whole account and the stereo place from PanOf, so an element
 * heard alone keeps the pitch and side it has in the whole chart.
 */
#include "charts/ChartTones.h"
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace numivo {

namespace {

constexpr double Loudness = 0.5; // of full scale, before the stereo place
constexpr double TickSeconds = 0.03;

struct Range {
    Extended low = 0, high = 0;
};

Range ToneRange(const ChartAccount &account)
{
    Range range;
    // The first tone sets both ends, so tones from 5 to 9 do not get a range that starts at the
    // initial 0.
    bool first = true;
    for (const ChartElement &e : account.elements) {
        if (!e.tone)
            continue;
        if (first || *e.tone < range.low)
            range.low = *e.tone;
        if (first || *e.tone > range.high)
            range.high = *e.tone;
        first = false;
    }
    // The account's own limits replace the measured ends, each independently of the other.
    if (account.toneLow)
        range.low = *account.toneLow;
    if (account.toneHigh)
        range.high = *account.toneHigh;
    return range;
}

// One element's sound into `out` from frame `start`, `seconds` long.
void AddTone(QVector<qint16> &out, int sampleRate, qsizetype start, double seconds, Extended value,
             const Range &range, double pan)
{
    const qsizetype frames = std::max<qsizetype>(1, qsizetype(seconds * sampleRate));
    // Equal loudness from side to side.
    const double left = std::cos(pan * std::numbers::pi / 2), right = std::sin(pan * std::numbers::pi / 2);
    const auto put = [&](qsizetype i, double v) {
        // Frames are interleaved pairs: frame 10 is samples 20 and 21. Frames past the end of the
        // buffer are dropped.
        const qsizetype at = 2 * (start + i);
        if (at + 1 >= out.size())
            return;
        out[at] = qint16(std::lround(std::clamp(v * left, -1.0, 1.0) * 32767));
        out[at + 1] = qint16(std::lround(std::clamp(v * right, -1.0, 1.0) * 32767));
    };
    if (value == 0) {
        // A tick of noise with no pitch, dying away; the same every time.
        const qsizetype tick = std::min(frames, qsizetype(TickSeconds * sampleRate));
        // The fixed seed makes the noise repeatable. The unsigned arithmetic wraps at 32 bits, and
        // the upper 24 bits are then spread over -1 to just under 1.
        quint32 seed = 12345;
        for (qsizetype i = 0; i < tick; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double noise = double(seed >> 8) / double(1u << 24) * 2 - 1;
            put(i, Loudness * noise * std::exp(-5.0 * double(i) / double(tick)));
        }
        return;
    }
    const double f = TonePitch(value, range.low, range.high);
    // Fades at both ends keep the tone from clicking. A tone of 0.2 s rises for 0.005 s and falls
    // for 0.05 s; shorter ones scale the fades down, so the two never overlap.
    const double attack = std::min(0.005, seconds / 10), release = std::min(0.05, seconds * 0.3);
    for (qsizetype i = 0; i < frames; ++i) {
        const double t = double(i) / sampleRate;
        double envelope = 1;
        if (t < attack)
            envelope = t / attack;
        else if (t > seconds - release)
            envelope = std::max(0.0, (seconds - t) / release);
        const double phase = 2 * std::numbers::pi * f * t;
        double wave;
        if (value < 0) // odd harmonics: hollow, reedy
            wave = (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5) / 1.3;
        else
            wave = (std::sin(phase) + 0.2 * std::sin(2 * phase)) / 1.2;
        put(i, Loudness * envelope * wave);
    }
}

// An element's own pan wins, clamped to 0 (left) to 1 (right). Otherwise the tones are spread
// evenly: five give 0, 0.25, 0.5, 0.75 and 1, and a lone one sits in the middle, which also avoids
// dividing by 0.
double PanOf(const ChartElement &element, int place, int count)
{
    if (element.pan)
        return std::clamp(*element.pan, 0.0, 1.0);
    return count > 1 ? double(place) / double(count - 1) : 0.5;
}

} // namespace

QByteArray SoundBuffer::bytes() const
{
    QByteArray data(samples.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples[i], data.data() + 2 * i);
    return data;
}

double TonePitch(Extended value, Extended low, Extended high)
{
    // Stays at 0.5 when the range is empty, which avoids a division by 0 and gives 220 * 4^0.5 =
    // 440 Hz.
    double t = 0.5;
    if (high > low)
        t = std::clamp(double((value - low) / (high - low)), 0.0, 1.0);
    return LowestPitch * std::pow(HighestPitch / LowestPitch, t);
}

double ToneSlotSeconds(int tones)
{
    if (tones <= 0)
        return 0;
    // 3 tones would last 0.9 s, so they are stretched to 2 s, 0.67 s each; 10 get 0.3 s each; 40
    // are squeezed into 6 s, 0.15 s each.
    return std::clamp(0.3 * tones, ShortestChartSound, LongestChartSound) / tones;
}

SoundBuffer ChartSound(const ChartAccount &account, int sampleRate)
{
    SoundBuffer sound;
    sound.sampleRate = sampleRate;
    // Indexes of the elements with a tone, so that silent ones take up neither time nor a stereo
    // place.
    QVector<int> toned;
    for (int i = 0; i < account.elements.size(); ++i)
        if (account.elements[i].tone)
            toned << i;
    const int count = int(toned.size());
    if (count == 0)
        return sound;
    const double slot = ToneSlotSeconds(count);
    // A tone fills most of its time, never more than half a second.
    const double tone = std::min(0.5, slot * 0.8);
    // Rounded to whole frames once, then used for both the buffer's length and each start, so the
    // last slot ends exactly at the buffer's end.
    const qsizetype slotFrames = qsizetype(std::llround(slot * sampleRate));
    sound.samples.fill(0, 2 * slotFrames * count);
    const Range range = ToneRange(account);
    for (int place = 0; place < count; ++place) {
        const ChartElement &e = account.elements[toned[place]];
        AddTone(sound.samples, sampleRate, place * slotFrames, tone, *e.tone, range, PanOf(e, place, count));
    }
    return sound;
}

SoundBuffer ElementSound(const ChartAccount &account, int index, int sampleRate)
{
    SoundBuffer sound;
    sound.sampleRate = sampleRate;
    if (index < 0 || index >= account.elements.size() || !account.elements[index].tone)
        return sound;
    // Counts as ChartSound does, over elements with a tone only, so that PanOf gets the same place
    // and count.
    int place = 0, count = 0;
    for (int i = 0; i < account.elements.size(); ++i) {
        if (!account.elements[i].tone)
            continue;
        if (i == index)
            place = count;
        ++count;
    }
    sound.samples.fill(0, 2 * qsizetype(std::llround(ElementToneSeconds * sampleRate)));
    AddTone(sound.samples, sampleRate, 0, ElementToneSeconds, *account.elements[index].tone, ToneRange(account),
            PanOf(account.elements[index], place, count));
    return sound;
}

} // namespace numivo

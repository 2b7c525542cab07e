// A chart's sound, rendered into a buffer (no sound device) and taken apart
// again as a listener would hear it: how many tones, their pitch against the
// values, their place from left to right, the whole length, and the distinct
// sounds of zero and of negative values.
#include "charts/ChartTones.h"

#include <QtTest>
#include <cmath>
#include <numbers>

using namespace numivo;

namespace {

struct Heard {
    qsizetype from = 0, to = 0; // frames
    double pitch = 0;           // Hz; 0 for a sound without one
    double periodicity = 0;     // 1 for a pure tone, near 0 for noise
    double right = 0.5;         // share of the loudness on the right
    double thirdHarmonic = 0;   // loudness at 3f over loudness at f
};

double Mono(const SoundBuffer &s, qsizetype frame)
{
    return (double(s.samples[2 * frame]) + double(s.samples[2 * frame + 1])) / 65536.0;
}

// Loudness of frequency f in frames [from, to) (Goertzel).
double Strength(const SoundBuffer &s, qsizetype from, qsizetype to, double f)
{
    const double w = 2 * std::numbers::pi * f / s.sampleRate;
    double s1 = 0, s2 = 0;
    for (qsizetype i = from; i < to; ++i) {
        const double s0 = Mono(s, i) + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / double(to - from);
}

// The sounds in the buffer: runs of loud millisecond windows, apart by silence.
QVector<Heard> Listen(const SoundBuffer &s)
{
    const qsizetype window = s.sampleRate / 1000;
    QVector<Heard> heard;
    bool inSound = false;
    for (qsizetype w = 0; w * window < s.frames(); ++w) {
        double peak = 0;
        for (qsizetype i = w * window; i < std::min(s.frames(), (w + 1) * window); ++i)
            peak = std::max({peak, std::fabs(double(s.samples[2 * i])), std::fabs(double(s.samples[2 * i + 1]))});
        const bool loud = peak > 300; // about 1 % of full scale
        if (loud && !inSound)
            heard.append({w * window, 0});
        if (loud)
            heard.last().to = std::min(s.frames(), (w + 1) * window);
        inSound = loud;
    }
    for (Heard &h : heard) {
        // The steady middle of the sound.
        const qsizetype length = h.to - h.from;
        const qsizetype a = h.from + length / 5, b = h.to - length / 5;
        double left = 0, right = 0;
        for (qsizetype i = a; i < b; ++i) {
            left += double(s.samples[2 * i]) * s.samples[2 * i];
            right += double(s.samples[2 * i + 1]) * s.samples[2 * i + 1];
        }
        h.right = right / (left + right);
        // The period: the shortest lag that repeats the sound nearly as well as any.
        const int shortest = s.sampleRate / 1000, longest = s.sampleRate / 150;
        QVector<double> score(longest + 1, 0);
        double best = 0;
        for (int lag = shortest; lag <= longest && b - lag > a; ++lag) {
            double sum = 0, e1 = 0, e2 = 0;
            for (qsizetype i = a; i + lag < b; ++i) {
                sum += Mono(s, i) * Mono(s, i + lag);
                e1 += Mono(s, i) * Mono(s, i);
                e2 += Mono(s, i + lag) * Mono(s, i + lag);
            }
            score[lag] = e1 > 0 && e2 > 0 ? sum / std::sqrt(e1 * e2) : 0;
            best = std::max(best, score[lag]);
        }
        h.periodicity = best;
        // The first peak nearly as high as the highest, between samples.
        for (int lag = shortest + 1; lag < longest; ++lag)
            if (score[lag] >= 0.9 * best && score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1]) {
                const double bend = score[lag - 1] - 2 * score[lag] + score[lag + 1];
                const double offset = bend < 0 ? 0.5 * (score[lag - 1] - score[lag + 1]) / bend : 0;
                h.pitch = double(s.sampleRate) / (lag + offset);
                break;
            }
        if (h.pitch > 0) {
            const double f1 = Strength(s, a, b, h.pitch);
            h.thirdHarmonic = f1 > 0 ? Strength(s, a, b, 3 * h.pitch) / f1 : 0;
        }
    }
    return heard;
}

ChartAccount Values(const QList<double> &values)
{
    ChartAccount account;
    for (double v : values)
        account.elements.append({QString(), Extended(v), std::nullopt, QRect()});
    return account;
}

bool Near(double a, double b, double share) { return std::fabs(a - b) <= share * b; }

} // namespace

class TestChartTones : public QObject {
    Q_OBJECT
private slots:
    void pitchOnTwoOctaves()
    {
        QCOMPARE(TonePitch(0, 0, 10), LowestPitch);
        QCOMPARE(TonePitch(10, 0, 10), HighestPitch);
        QVERIFY(Near(TonePitch(5, 0, 10), 440, 1e-9));
        QVERIFY(Near(TonePitch(3, 3, 3), 440, 1e-9)); // no range: the middle
        QCOMPARE(TonePitch(-5, 0, 10), LowestPitch);   // outside the range: its end
    }

    // One tone per element, in order: pitch with the value, place from left
    // to right, the whole in 2 to 6 seconds.
    void wholeChart_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("seconds");
        QTest::newRow("one bar") << QList<double>{4} << 2.0;
        QTest::newRow("four bars") << QList<double>{1, 3, 2, 3} << 2.0;
        QTest::newRow("ten") << QList<double>{5, 1, 9, 2, 8, 3, 7, 4, 6, 10} << 3.0;
        QList<double> many;
        for (int i = 0; i < 200; ++i)
            many << (i * 37) % 101 + 1;
        QTest::newRow("200 points") << many << 6.0;
    }
    void wholeChart()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, seconds);
        ChartAccount account = Values(values);
        account.toneLow = 0;
        account.toneHigh = *std::max_element(values.begin(), values.end());
        const SoundBuffer sound = ChartSound(account);
        QCOMPARE(sound.sampleRate, ToneSampleRate);
        QVERIFY2(std::fabs(sound.seconds() - seconds) < 0.01, qPrintable(QString::number(sound.seconds())));
        QVERIFY(sound.seconds() >= ShortestChartSound - 0.01 && sound.seconds() <= LongestChartSound + 0.01);
        const QVector<Heard> heard = Listen(sound);
        QCOMPARE(heard.size(), values.size());
        for (int i = 0; i < values.size(); ++i) {
            const double expected = TonePitch(values[i], 0, *account.toneHigh);
            QVERIFY2(Near(heard[i].pitch, expected, 0.03),
                     qPrintable(QStringLiteral("tone %1: %2 Hz, not %3 Hz").arg(i).arg(heard[i].pitch).arg(expected)));
            QVERIFY(heard[i].periodicity > 0.9);
            QVERIFY2(heard[i].thirdHarmonic < 0.1, qPrintable(QString::number(heard[i].thirdHarmonic)));
            for (int j = 0; j < i; ++j) {
                // Higher values sound higher, equal ones the same.
                if (values[j] < values[i])
                    QVERIFY(heard[j].pitch < heard[i].pitch);
                else if (values[j] == values[i])
                    QVERIFY(Near(heard[j].pitch, heard[i].pitch, 0.01));
                // From left to right.
                QVERIFY(heard[j].right < heard[i].right);
            }
        }
        if (values.size() > 1) {
            QVERIFY(heard.first().right < 0.05);
            QVERIFY(heard.last().right > 0.95);
        } else {
            QVERIFY(Near(heard[0].right, 0.5, 0.05));
        }
        // Little-endian 16-bit samples, two channels.
        const QByteArray bytes = sound.bytes();
        QCOMPARE(bytes.size(), sound.samples.size() * 2);
        const qsizetype loud = heard[0].from + 200;
        QCOMPARE(qint16(quint8(bytes[4 * loud]) | quint8(bytes[4 * loud + 1]) << 8), sound.samples[2 * loud]);
    }

    // Zero is a tick without pitch; a negative value a tone with odd
    // harmonics, its pitch still with its value.
    void zeroAndNegativeSoundApart()
    {
        ChartAccount account = Values({3, 0, -2, 5, -4});
        const QVector<Heard> heard = Listen(ChartSound(account));
        QCOMPARE(heard.size(), 5);
        QVERIFY2(heard[1].periodicity < 0.5, qPrintable(QString::number(heard[1].periodicity)));
        QVERIFY(heard[1].to - heard[1].from < heard[0].to - heard[0].from);
        for (int i : {0, 3})
            QVERIFY2(heard[i].thirdHarmonic < 0.1, qPrintable(QString::number(heard[i].thirdHarmonic)));
        for (int i : {2, 4})
            QVERIFY2(heard[i].thirdHarmonic > 0.2, qPrintable(QString::number(heard[i].thirdHarmonic)));
        // Range -4 to 5: -4 lowest, 5 highest, -2 below 3.
        QVERIFY(Near(heard[4].pitch, LowestPitch, 0.03));
        QVERIFY(Near(heard[3].pitch, HighestPitch, 0.03));
        QVERIFY(heard[2].pitch < heard[0].pitch);
    }

    // Elements without a tone (a regression line) are passed over.
    void silentElementsPassedOver()
    {
        ChartAccount account = Values({1, 2});
        account.elements.append({QStringLiteral("Reta"), std::nullopt, std::nullopt, QRect()});
        QCOMPARE(Listen(ChartSound(account)).size(), 2);
        QVERIFY(ElementSound(account, 2).isEmpty());
        QVERIFY(ChartSound(ChartAccount()).isEmpty());
    }

    // Exploring sounds one element as it sounds in the whole chart.
    void oneElement()
    {
        ChartAccount account = Values({1, 4, 2});
        account.toneLow = 0;
        const SoundBuffer one = ElementSound(account, 1);
        QVERIFY(std::fabs(one.seconds() - ElementToneSeconds) < 0.001);
        const QVector<Heard> alone = Listen(one), all = Listen(ChartSound(account));
        QCOMPARE(alone.size(), 1);
        QVERIFY(Near(alone[0].pitch, all[1].pitch, 0.01));
        QVERIFY(Near(alone[0].right, all[1].right, 0.02));
        QVERIFY(ElementSound(account, 3).isEmpty());
        QVERIFY(ElementSound(account, -1).isEmpty());
    }

    // A place given by the chart wins over the order.
    void placeFromTheChart()
    {
        ChartAccount account = Values({1, 2});
        account.elements[0].pan = 1.0;
        account.elements[1].pan = 0.0;
        const QVector<Heard> heard = Listen(ChartSound(account));
        QVERIFY(heard[0].right > 0.95);
        QVERIFY(heard[1].right < 0.05);
    }
};

QTEST_GUILESS_MAIN(TestChartTones)
#include "tst_charttones.moc"

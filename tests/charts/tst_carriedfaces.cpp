// The faces the program carries: what Qt makes of them under their own
// family names, and how the canvases' text engine measures and draws them
// against Qt's own layout and rendering of the same face.
#include "charts/CarriedFaces.h"
#include "charts/TextFace.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtTest>

using namespace numivo;

namespace {

const CarriedFace AllFaces[] = {CarriedFace::Sans,  CarriedFace::SansBold,  CarriedFace::SansBoldItalic,
                                CarriedFace::Serif, CarriedFace::SerifBold, CarriedFace::SerifBoldItalic,
                                CarriedFace::Mono,  CarriedFace::MonoBold};

// Letters, digits, signs and Portuguese words, with pairs the faces kern.
const QString Samples[] = {QStringLiteral("Gráfico de barras"), QStringLiteral("AVATAR Te To Yo P. Wa LTA"),
                           QStringLiteral("(-1, 5) (3, 12) 0,125 -42"), QStringLiteral("Castelo Branco de Além-Tejo…"),
                           QStringLiteral("Açores Évora Ílhavo ÁÀÂÃÇÉÊÍÓÔÕÚ"), QStringLiteral("f(x) = 2,5x + 1 ≈ Σ")};

} // namespace

class TestCarriedFaces : public QObject {
    Q_OBJECT
private slots:
    void renamedKeepsTheRest()
    {
        for (CarriedFace face : AllFaces) {
            const QByteArrayView data = CarriedFaceData(face);
            QVERIFY(data.size() > 100000);
            QRawFont original, renamed;
            original.loadFromData(data.toByteArray(), 12, QFont::PreferDefaultHinting);
            const QByteArray copy = RenamedFace(data);
            renamed.loadFromData(copy, 12, QFont::PreferDefaultHinting);
            QCOMPARE(original.familyName(), OriginalFamily(face));
            QCOMPARE(renamed.familyName(), CarriedFamily(face));
            QCOMPARE(renamed.styleName(), original.styleName());
            // The outlines, measures and the rest of the face are the same bytes.
            for (const char *table : {"glyf", "hmtx", "OS/2", "head", "cmap", "kern"})
                QCOMPARE(renamed.fontTable(table), original.fontTable(table));
        }
        // Data that is not a font comes back as it was.
        QCOMPARE(RenamedFace("not a font"), QByteArray("not a font"));
    }

    // Qt finds the carried face, and only it, under the carried family.
    void qtFontIsTheCarriedFace()
    {
        for (CarriedFace face : AllFaces) {
            const QFont font = CarriedFont(face, 13);
            QCOMPARE(QFontInfo(font).family(), CarriedFamily(face));
            QCOMPARE(QFontInfo(font).pixelSize(), 13);
            QRawFont carried;
            carried.loadFromData(CarriedFaceData(face).toByteArray(), 13, QFont::PreferDefaultHinting);
            const QRawFont used = QRawFont::fromFont(font);
            QCOMPARE(used.fontTable("glyf"), carried.fontTable("glyf"));
            QCOMPARE(used.fontTable("head"), carried.fontTable("head"));
        }
    }

    // Widths and cells as Qt lays out and measures the same face, at every
    // size the pictures and the printed page use.
    void measuresAsQt()
    {
        for (CarriedFace face : AllFaces) {
            for (int pixels : {7, 8, 9, 10, 11, 12, 13, 14, 17, 19, 22, 146}) {
                QFont font = CarriedFont(face, pixels);
                const QFontMetrics metrics(font);
                TextFace &text = TextFace::of({face, pixels});
                QCOMPARE(text.ascent(), metrics.ascent());
                QCOMPARE(text.descent(), metrics.descent());
                for (const QString &sample : Samples)
                    QCOMPARE(text.width(sample), metrics.horizontalAdvance(sample));
            }
        }
    }

    // Each glyph where Qt puts it, in the pixels Qt's black-and-white
    // rendering gives the face with this machine's settings.
    void drawsAsQt()
    {
        if (qEnvironmentVariableIsSet("NUMIVO_FOREIGN_FONTS"))
            QSKIP("Qt's own rendering follows the font settings, which this run changes on purpose");
        for (CarriedFace face : AllFaces) {
            for (int pixels : {11, 12, 22}) {
                QFont font = CarriedFont(face, pixels);
                font.setStyleStrategy(QFont::NoAntialias);
                TextFace &text = TextFace::of({face, pixels});
                for (const QString &sample : Samples) {
                    const int w = text.width(sample) + 2 * pixels, h = 3 * pixels;
                    QImage ours(w, h, QImage::Format_RGB32), qt(w, h, QImage::Format_RGB32);
                    ours.fill(Qt::white);
                    qt.fill(Qt::white);
                    text.forEachRun(sample, [&](int dx, int dy, int length) {
                        for (int x = pixels + dx; x < pixels + dx + length; ++x)
                            ours.setPixel(x, pixels + dy, qRgb(0, 0, 0));
                    });
                    QPainter painter(&qt);
                    painter.setFont(font);
                    painter.setPen(Qt::black);
                    painter.drawText(QPoint(pixels, pixels + text.ascent()), sample);
                    painter.end();
                    QVERIFY2(ours == qt, qPrintable(QStringLiteral("%1 px: %2").arg(pixels).arg(sample)));
                }
            }
        }
    }

    // One face per thread: a thread's own face measures as another's.
    void everyThreadItsOwn()
    {
        const int here = TextFace::of({CarriedFace::Serif, 11}).width(Samples[0]);
        int there = 0;
        TextFace *other = nullptr;
        std::thread([&] {
            other = &TextFace::of({CarriedFace::Serif, 11});
            there = other->width(Samples[0]);
        }).join();
        QCOMPARE(there, here);
        QVERIFY(other != &TextFace::of({CarriedFace::Serif, 11}));
    }
};

QTEST_MAIN(TestCarriedFaces)
#include "tst_carriedfaces.moc"

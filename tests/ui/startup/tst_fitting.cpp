// Text fitting from one measurement gives the sizes that stepping one pixel at
// a time gives, with a handful of measurements; pictures drawn on demand are
// sharp at any pixel ratio.
#include "charts/FontMap.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Glyphs.h"
#include "ui/widgets/Logo.h"
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <cmath>

namespace {

// Cell fitting as the windows did it before: down from the height, one pixel a step.
int SteppedCellSize(QFont font, int height)
{
    // Size 1 is the floor and is returned without being measured, even when it is too tall for the
    // cell.
    int size = height;
    for (; size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= height)
            break;
    }
    return size;
}

// Name fitting as the logos did it before.
int SteppedNameSize(QFont font, const QString &text, qreal width, int start)
{
    font.setPixelSize(start);
    // The floor of 6 is tested before the width, so a name too wide at 6 stays at 6, and a start
    // below 6 comes back unchanged.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font.pixelSize();
}

QFont LogoFont()
{
    // The size 1 is a placeholder: SteppedNameSize sets its own starting size on its copy of the
    // font.
    return numivo::CarriedFont(numivo::CarriedFace::SansBoldItalic, 1);
}

} // namespace

class FittingTest : public QObject {
    Q_OBJECT

private slots:
    // The logos' rectangles and a spread of others, with texts wide and narrow.
    void logoNamesAsSteppedDown_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"Numivo", "Calculadora", "Estatísticas e gráficos", "W", "iiii"})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void logoNamesAsSteppedDown()
    {
        QFETCH(QString, text);
        const QFont font = LogoFont();
        // Heights 4 to 79 by 40 widths give 1040 rectangles for each text, many of them far too
        // narrow for it, so the floor is exercised as well as the fit.
        for (int height = 4; height <= 80; height += 3) {
            for (qreal width = 3; width <= 260; width += 6.5) {
                // Names start at 80 % of the height, cut to a whole pixel. Height 4 gives 3 and
                // height 7 gives 5, both below the floor of 6, and there the fitted size must
                // equal the start; height 10 gives 8 and can shrink.
                const int start = int(height * 0.8);
                const int fitted = numivo::FitTextWidth(font, text, width, start, 6);
                const int expected = SteppedNameSize(font, text, width, start);
                QVERIFY2(fitted == expected, qPrintable(QStringLiteral("%1 x %2: %3, stepped %4")
                                                            .arg(width).arg(height).arg(fitted).arg(expected)));
            }
        }
    }

    // After the logos: a font cache holding hundreds of sizes slows every later font.
    void cellHeightsAsSteppedDown_data()
    {
        // Qt Test runs the slots in the order they are declared, so moving this pair above the
        // logo tests changes what those have to work with.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        for (const char *name : {"System", "MS Sans Serif", "Times New Roman", "Symbol", "Courier New"})
            for (bool bold : {false, true})
                QTest::addRow("%s%s", name, bold ? " bold" : "") << QString::fromLatin1(name) << bold;
    }
    void cellHeightsAsSteppedDown()
    {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        for (int height = 1; height <= 64; ++height) {
            // The height passed in is that of the whole cell, ascent plus descent, and the font
            // comes back with the pixel size already fitted. The stepped search then runs on the
            // same face, so a difference can come from the size alone.
            const QFont font = numivo::UiFont(name, height, bold);
            // QFontInfo reports the face really matched, so a bold request answered with a regular
            // face fails here.
            QCOMPARE(QFontInfo(font).bold(), bold);
            const int expected = SteppedCellSize(font, height);
            QVERIFY2(font.pixelSize() == expected, qPrintable(QStringLiteral("height %1: %2, stepped %3")
                                                                  .arg(height).arg(font.pixelSize()).arg(expected)));
        }
    }

    void fewMeasurements_data()
    {
        QTest::addColumn<int>("height");
        for (int height : {8, 11, 13, 19, 24, 40, 64})
            QTest::addRow("%d", height) << height;
    }
    // Counts the calls to the measuring function. Stepping down from 64 would measure each size on
    // the way; the fit may use four at most, whatever the height.
    void fewMeasurements()
    {
        QFETCH(int, height);
        QFont font = numivo::CarriedFont(numivo::CarriedFace::Sans, 1);
        int measured = 0;
        const int size = numivo::FitPixelSize(height, 1, height, [&](int px) {
            ++measured;
            font.setPixelSize(px);
            const QFontMetrics metrics(font);
            return qreal(metrics.ascent() + metrics.descent());
        });
        // The font was left at the last size measured, which does no harm: SteppedCellSize works
        // on a copy and sets the size before each measurement.
        QCOMPARE(size, SteppedCellSize(font, height));
        QVERIFY2(measured <= 4, qPrintable(QString::number(measured)));
    }

    // Against a search of every size, on measures of known shape.
    void fitPixelSizeEdges_data()
    {
        QTest::addColumn<int>("largest");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("offset");
        QTest::newRow("everything fits") << 20 << 1 << 1000.0 << 1.2 << 0.0;
        // Size 6 already measures ceil(7.2) = 8 against a limit of 2, yet 6 is the answer: the
        // smallest size is given back when none fits.
        QTest::newRow("nothing fits") << 20 << 6 << 2.0 << 1.2 << 0.0;
        QTest::newRow("only the smallest fits") << 20 << 6 << 7.3 << 1.2 << 0.0;
        QTest::newRow("only the largest fits") << 20 << 1 << 24.0 << 1.2 << 0.0;
        QTest::newRow("largest is the smallest") << 6 << 6 << 1.0 << 1.0 << 0.0;
        // The range is empty here and the answer is the largest, 4, not the smallest, 6.
        QTest::newRow("largest below the smallest") << 4 << 6 << 1.0 << 1.0 << 0.0;
        // The answer is 18, as 18 + 12 = 30. Scaling in proportion from 40, which measures 52,
        // would give 23, and that still measures 35.
        QTest::newRow("offset makes the guess high") << 40 << 1 << 30.0 << 1.0 << 12.0;
        // Size 8 measures ceil(30.1) = 31 and fits in 33; size 9 measures ceil(33.8) = 34 and does
        // not.
        QTest::newRow("steep") << 90 << 2 << 33.0 << 3.7 << 0.5;
        QTest::newRow("flat") << 90 << 2 << 33.0 << 0.3 << 0.0;
        // With no slope and no offset each size measures 0, so the largest, 12, fits.
        QTest::newRow("nothing measures") << 12 << 1 << 5.0 << 0.0 << 0.0;
    }
    void fitPixelSizeEdges()
    {
        QFETCH(int, largest);
        QFETCH(int, smallest);
        QFETCH(double, limit);
        QFETCH(double, slope);
        QFETCH(double, offset);
        // Rounding up gives whole numbers that rise in steps, so neighbouring sizes can share a
        // measure, as they can with real font metrics. The measure must not fall as the size
        // grows.
        const auto measure = [&](int size) { return std::ceil(slope * size + offset); };
        // The plain search that the fit is held to: the first size from the top that fits, or else
        // the smallest, which the loop leaves unmeasured.
        int expected = smallest;
        for (int size = largest; size > smallest; --size)
            if (measure(size) <= limit) {
                expected = size;
                break;
            }
        // With largest at or below smallest the loop does not run, and the largest wins.
        if (largest <= smallest)
            expected = largest;
        QCOMPARE(numivo::FitPixelSize(largest, smallest, limit, measure), expected);
    }

    // Scaled screens get pictures drawn at their pixel ratio, not enlarged ones.
    void glyphsSharpAtEveryRatio_data()
    {
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QSize>("size");
        QTest::newRow("modes") << int(numivo::Glyph::Modes) << QSize(44, 21);
        QTest::newRow("mean") << int(numivo::Glyph::Mean) << QSize(21, 21);
        QTest::newRow("histogram") << int(numivo::Glyph::Histogram) << QSize(27, 17);
        QTest::newRow("tick") << int(numivo::Glyph::Ok) << QSize(16, 16);
    }
    // Asks one icon for the same picture at ratios 1 and 2. The second must have twice the pixels
    // each way, carry its ratio, and differ from the first one blown up.
    void glyphsSharpAtEveryRatio()
    {
        QFETCH(int, glyph);
        QFETCH(QSize, size);
        const QIcon icon = numivo::GlyphIcon(numivo::Glyph(glyph), size);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QList<QSize>{size});
        const QPixmap single = icon.pixmap(size, 1.0);
        const QPixmap twice = icon.pixmap(size, 2.0);
        QCOMPARE(single.size(), size);
        QCOMPARE(twice.size(), size * 2);
        QCOMPARE(twice.devicePixelRatio(), 2.0);
        // An enlarged copy would repeat every pixel in 2 x 2 blocks.
        const QImage enlarged = single.toImage().scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // Both sides are brought to one format first, since images in different formats can
        // compare unequal whatever they show.
        QVERIFY(twice.toImage().convertToFormat(enlarged.format()) != enlarged);
        // The disabled look is a picture of its own.
        QVERIFY(icon.pixmap(size, 1.0, QIcon::Disabled).toImage() != single.toImage());
    }

    void glyphsDrawnOnlyWhenAsked()
    {
        // The counter is shared by the whole process, so the test looks at differences. No other
        // test here asks for this glyph at 23 x 23, so no picture kept from one of them can upset
        // the count.
        const int before = numivo::GlyphPicturesDrawn();
        const QIcon icon = numivo::GlyphIcon(numivo::Glyph::Sort, QSize(23, 23));
        QCOMPARE(numivo::GlyphPicturesDrawn(), before);
        icon.pixmap(QSize(23, 23), 1.0);
        icon.pixmap(QSize(23, 23), 1.0); // kept
        QCOMPARE(numivo::GlyphPicturesDrawn(), before + 1);
        // The disabled look counts as a second picture, drawn when it is first asked for.
        icon.pixmap(QSize(23, 23), 1.0, QIcon::Disabled);
        QCOMPARE(numivo::GlyphPicturesDrawn(), before + 2);
    }

    void logosAtEveryRatio_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("tall") << int(numivo::LogoKind::Tall) << QSize(76, 139);
        QTest::newRow("wide") << int(numivo::LogoKind::Wide) << QSize(203, 117);
        QTest::newRow("banner") << int(numivo::LogoKind::Banner) << QSize(155, 37);
    }
    void logosAtEveryRatio()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        const QImage single = numivo::LogoPicture(numivo::LogoKind(kind), size);
        // The last argument is the pixel ratio: the picture has twice the pixels each way, but its
        // device independent size stays the one asked for.
        const QImage twice = numivo::LogoPicture(numivo::LogoKind(kind), size, 2);
        QCOMPARE(single.size(), size);
        QCOMPARE(twice.size(), size * 2);
        QCOMPARE(twice.deviceIndependentSize(), QSizeF(size));
        QVERIFY(twice != single.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void windowIconOnDemand()
    {
        const QIcon icon = numivo::LogoIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage picture = icon.pixmap(QSize(32, 32), 1.0).toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        // The corner must be fully clear and the middle must not be, so neither a blank picture
        // nor a filled square passes.
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0); // transparent around the calculator
        QVERIFY(picture.pixelColor(16, 16).alpha() > 0);
    }
};

QTEST_MAIN(FittingTest)
#include "tst_fitting.moc"

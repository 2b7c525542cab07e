// The chart as a file: the PNG holds the picture's own pixels, the SVG the
// same drawing as shapes, which opens again and shows the same picture.
#include "charts/ChartFile.h"

#include "charts/BarChart.h"
#include "charts/Histogram.h"
#include "charts/LineChart.h"
#include "charts/ScatterPlot.h"
#include "core/Errors.h"

#include "ChartTesting.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace numivo;
using namespace charttest;

namespace {

// Charts are drawn at this size and SVGs are painted back at it, so the two images can be compared
// pixel by pixel without scaling. It makes 335 x 153 = 51255 pixels, which the shares further down
// are measured against.
const QSize PictureSize(335, 153);

// A kind that is not named here ends up as the scatter plot, so a misspelt row name would quietly
// test that chart. The bar chart and histogram tick one column, the other two tick a pair.
ChartResult Draw(const QString &kind)
{
    RecordingPanel panel;
    CountingBeeper beeper;
    // Both columns have seven entries, since the line and scatter charts read them as pairs. The
    // first mixes decimal commas, a repeated 2 and a negative value.
    const Table table({"1,5", "2", "2", "3", "-1", "4,25", "2"}, {"3", "1", "4", "1", "5", "9", "2"});
    if (kind == u"bar")
        return DrawBarChart(table, {true, false, false}, PictureSize, beeper, panel);
    if (kind == u"histogram")
        return DrawHistogram(table, {true, false, false}, PictureSize, beeper, panel);
    if (kind == u"line")
        return LineChart(table, {true, true, false}, 1, PictureSize, beeper, panel);
    return ScatterPlot(table, {true, true, false}, 1, PictureSize, beeper, panel);
}

// The image starts out black, so any area the SVG leaves unpainted stays black and lowers the
// share of matching pixels. Given no target rectangle, the renderer stretches the view box over
// the whole image.
QImage Rendered(const QByteArray &svg)
{
    QSvgRenderer renderer(svg);
    QImage image(PictureSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Pixels whose colours differ by more than a little, as antialiased edges do.
double ShareAlike(const QImage &a, const QImage &b)
{
    int alike = 0;
    // The loops follow the size of a, so b has to be at least as large.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The three channel distances are added up: 16 off in each channel gives 48 and counts
            // as different, while 15, 16 and 16 give 47 and still count as alike.
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) < 48)
                ++alike;
        }
    return double(alike) / (a.width() * a.height());
}

} // namespace

// Each test draws its own chart, sends it through SaveChartFile or EncodeChartSvg and reads the
// result back with Qt's own readers, so the output is judged by what another program would see in
// it.
class TestChartFile : public QObject {
    Q_OBJECT
private slots:
    // Qt Test does not run a slot ending in _data as a test, so this one can sit among the slots
    // and feed both tests that go through the four kinds.
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("bar chart") << "bar";
        QTest::newRow("histogram") << "histogram";
        QTest::newRow("line chart") << "line";
        QTest::newRow("scatter plot") << "scatter";
    }

    void pngIsThePicturePixelForPixel_data() { kinds_data(); }
    void pngIsThePicturePixelForPixel()
    {
        QFETCH(QString, kind);
        const ChartResult chart = Draw(kind);
        QVERIFY(chart.drawn());
        QTemporaryDir dir;
        // The accented letter makes the name go through the file system's encoding as well.
        const QString path = dir.filePath(QStringLiteral("gráfico.png"));
        SaveChartFile(path, chart.picture, chart.drawing.get(), chart.description);
        QImage back;
        // Naming the format makes the load fail if the file holds anything but PNG data, whatever
        // its extension says.
        QVERIFY(back.load(path, "PNG"));
        QCOMPARE(back.size(), PictureSize);
        // Equal images need equal formats, and the reader may choose another one than the chart
        // used, so both sides are brought to RGB32 first.
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), chart.picture.convertToFormat(QImage::Format_RGB32));
    }

    // Opened again, the SVG is the picture's size and looks like it: the
    // frame, bars, lines and texts where the bitmap has them.
    void svgOpensAndShowsThePicture_data() { kinds_data(); }
    void svgOpensAndShowsThePicture()
    {
        QFETCH(QString, kind);
        const ChartResult chart = Draw(kind);
        // Without a drawing the SVG would merely embed the bitmap, and the comparison below would
        // prove nothing about the shapes.
        QVERIFY(chart.drawing);
        QCOMPARE(chart.drawing->size(), PictureSize);
        QTemporaryDir dir;
        // The upper-case extension must still select SVG, which the check of the first bytes
        // confirms.
        const QString path = dir.filePath(QStringLiteral("gráfico.SVG"));
        SaveChartFile(path, chart.picture, chart.drawing.get(), chart.description);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.startsWith("<?xml"));
        QXmlStreamReader xml(svg);
        // The reader reports only errors in what it has already read, so the whole document is
        // walked through. An error also ends the loop.
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(svg.contains(chart.description.toUtf8()));

        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        // One view box unit is one picture pixel, which puts the shapes on the bitmap's grid when
        // painted at the same size.
        QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), PictureSize));
        const QImage rendered = Rendered(svg);
        const QImage picture = chart.picture.convertToFormat(QImage::Format_RGB32);
        // Shapes land on the bitmap's pixels; only the texts' and slanted
        // lines' edges may differ.
        const double alike = ShareAlike(rendered, picture);
        // NUMIVO_SHOTS=FOLDER keeps both pictures and the file, to look at.
        if (qEnvironmentVariableIsSet("NUMIVO_SHOTS")) {
            // Kept before the share is checked, because a failing QVERIFY2 leaves the function at
            // once. The folder must already exist, as QFile does not create it.
            QFile out(qEnvironmentVariable("NUMIVO_SHOTS") + u'/' + kind + QStringLiteral(".svg"));
            if (out.open(QIODevice::WriteOnly))
                out.write(svg);
            rendered.save(qEnvironmentVariable("NUMIVO_SHOTS") + u'/' + kind + QStringLiteral("-svg.png"));
            picture.save(qEnvironmentVariable("NUMIVO_SHOTS") + u'/' + kind + QStringLiteral("-bitmap.png"));
        }
        // Of the 51255 pixels at most 2562 may differ.
        QVERIFY2(alike > 0.95, qPrintable(QString::number(alike)));
        // The grey frame's corner, border and fill.
        QCOMPARE(At(rendered, 40, 35), At(picture, 40, 35));
        QCOMPARE(At(rendered, 30, 30), At(picture, 30, 30));
    }

    // Scaled up, a document shows shapes, not enlarged pixels.
    void svgScalesSharply()
    {
        const ChartResult chart = Draw(QStringLiteral("line"));
        const QByteArray svg = EncodeChartSvg(chart.picture, chart.drawing.get(), LineChartTitle, chart.description);
        QVERIFY(!svg.contains("<image"));
        QVERIFY(svg.contains("<text") || svg.contains("<path"));
        QSvgRenderer renderer(svg);
        QImage big(PictureSize * 4, QImage::Format_RGB32);
        big.fill(Qt::white);
        QPainter painter(&big);
        renderer.render(&painter);
        painter.end();
        // At four times the size, pixel (40, 35) covers x 160 to 163 and y 140 to 143. The point
        // (161, 141) lies inside that block and must have exactly the frame's grey.
        QCOMPARE(At(big, 4 * 40 + 1, 4 * 35 + 1), Rgb(QColor(192, 192, 192)));
    }

    // A picture without its drawing still goes out whole, as an image inside.
    void svgOfAPictureAlone()
    {
        const ChartResult chart = Draw(QStringLiteral("bar"));
        const QByteArray svg = EncodeChartSvg(chart.picture, nullptr, BarChartTitle, chart.description);
        QVERIFY(svg.contains("<image"));
        QVERIFY(ShareAlike(Rendered(svg), chart.picture.convertToFormat(QImage::Format_RGB32)) > 0.99);
    }

    // Letter case does not matter, and a name without an extension counts as PNG.
    void choosesByExtension()
    {
        QCOMPARE(ChartFileTypeOf(QStringLiteral("a/b.svg")), ChartFileType::Svg);
        QCOMPARE(ChartFileTypeOf(QStringLiteral("b.Svg")), ChartFileType::Svg);
        QCOMPARE(ChartFileTypeOf(QStringLiteral("b.png")), ChartFileType::Png);
        QCOMPARE(ChartFileTypeOf(QStringLiteral("b")), ChartFileType::Png);
    }

    // SaveChartFile reports failure by throwing FileError. QFAIL directly after the call catches
    // the case where nothing was thrown.
    void refusals()
    {
        QTemporaryDir dir;
        try {
            SaveChartFile(dir.filePath("x.png"), QImage(), nullptr, QString());
            QFAIL("no error");
        } catch (const FileError &error) {
            QCOMPARE(error.message(), QStringLiteral("Não há gráfico para gravar"));
        }
        const ChartResult chart = Draw(QStringLiteral("bar"));
        try {
            // The folder "falta" is not created in the fresh temporary folder. The message gives
            // just the file's name, not its path.
            SaveChartFile(dir.filePath("falta/x.png"), chart.picture, chart.drawing.get(), chart.description);
            QFAIL("no error");
        } catch (const FileError &error) {
            QCOMPARE(error.message(), QStringLiteral("Não foi possível gravar o ficheiro 'x.png': a pasta não existe"));
        }
    }
};

// QTEST_MAIN sets up the application object that painting text relies on. The moc output is
// included below because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestChartFile)
#include "tst_chartfile.moc"

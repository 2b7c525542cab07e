// Single shapes of the SVG file against the bitmap that the chart picture
// holds, at the picture's own size: a shape that ends a step too far, a line a
// pixel short or an ellipse a pixel too wide shows here, where a whole chart's
// likeness would hide it among its texts.
#include "charts/ChartDrawing.h"
#include "charts/ChartFile.h"

#include "ChartTesting.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

using namespace numivo;
using namespace charttest;

namespace {

const QSize Size(60, 40);
using Shape = std::function<void(Canvas &)>;

struct Both {
    QImage bitmap;   // the chart picture's pixels
    QImage rendered; // the SVG file opened again at the same size
    QByteArray svg;
};

Both Draw(const Shape &shape)
{
    ChartCanvas canvas(Size.width(), Size.height());
    shape(canvas);
    Both both;
    both.bitmap = canvas.finish().convertToFormat(QImage::Format_RGB32);
    both.svg = EncodeChartSvg(both.bitmap, canvas.drawing().get(), QStringLiteral("t"), QStringLiteral("t"));
    QSvgRenderer renderer(both.svg);
    both.rendered = QImage(Size, QImage::Format_RGB32);
    both.rendered.fill(Qt::white);
    QPainter painter(&both.rendered);
    renderer.render(&painter);
    return both;
}

// A pixel is ink where the shape covers most of it; the file's slanted edges
// are smooth, the bitmap's all or nothing.
bool Ink(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

QRect InkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QString Picture(const Both &both)
{
    QString text;
    for (int y = 0; y < Size.height(); ++y) {
        for (int x = 0; x < Size.width(); ++x) {
            const bool b = Ink(both.bitmap, x, y), s = Ink(both.rendered, x, y);
            text += b && s ? u'#' : b ? u'B' : s ? u'S' : u'.';
        }
        text += u'\n';
    }
    return text;
}

// The one element of one of those names in the file, with what places it (a
// circle is an ellipse of equal radii).
struct Placed {
    QList<QPointF> points;
    qreal cx = 0, cy = 0, rx = 0, ry = 0;
    qreal strokeWidth = 0;
};
Placed Element(const QByteArray &svg, const QStringList &names)
{
    Placed found;
    int count = 0;
    QList<qreal> widths{0};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"g")
            widths.removeLast();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"g")
            widths << (attributes.hasAttribute(QLatin1String("stroke-width")) ? attributes.value(QLatin1String("stroke-width")).toDouble()
                                                                 : widths.last());
        if (!names.contains(xml.name()))
            continue;
        ++count;
        found.strokeWidth = widths.last();
        for (const QString &pair : attributes.value(QLatin1String("points")).toString().split(u' ', Qt::SkipEmptyParts))
            found.points << QPointF(pair.section(u',', 0, 0).toDouble(), pair.section(u',', 1, 1).toDouble());
        found.cx = attributes.value(QLatin1String("cx")).toDouble();
        found.cy = attributes.value(QLatin1String("cy")).toDouble();
        const bool circle = attributes.hasAttribute(QLatin1String("r"));
        found.rx = attributes.value(QLatin1String(circle ? "r" : "rx")).toDouble();
        found.ry = attributes.value(QLatin1String(circle ? "r" : "ry")).toDouble();
    }
    if (count != 1)
        qWarning("%d elements named %s", count, qPrintable(names.join(u'/')));
    return found;
}

Shape Line(int x1, int y1, int x2, int y2)
{
    return [=](Canvas &canvas) {
        canvas.setPenColor(Qt::black);
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
}

} // namespace

class TestSvgCanvas : public QObject {
    Q_OBJECT
private slots:
    // Shapes along the pixel grid are the bitmap's very pixels, colours and all.
    void levelShapesAreThePixels_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::newRow("level line rightwards") << Line(5, 10, 40, 10);
        QTest::newRow("level line leftwards") << Line(40, 10, 5, 10);
        QTest::newRow("upright line downwards") << Line(10, 5, 10, 30);
        QTest::newRow("upright line upwards") << Line(10, 30, 10, 5);
        QTest::newRow("one diagonal step") << Line(20, 20, 21, 21);
        QTest::newRow("rectangle") << Shape([](Canvas &canvas) {
            canvas.setPenColor(Qt::black);
            canvas.setBrushColor(FrameGrey);
            canvas.rectangle(45, 33, 5, 5);
        });
        QTest::newRow("filled area") << Shape([](Canvas &canvas) {
            canvas.setBrushColor(QColor(255, 255, 128));
            canvas.fillRect(7, 3, 52, 36);
        });
        // The box behind a text, the glyphs in its own colour so that only
        // the box shows.
        QTest::newRow("text box") << Shape([](Canvas &canvas) {
            canvas.setFont(QStringLiteral("Times New Roman"), 12);
            canvas.setBrushColor(Qt::black);
            canvas.setFontColor(Qt::black);
            canvas.textOut(6, 9, QStringLiteral("Ab 12"));
        });
    }
    void levelShapesAreThePixels()
    {
        QFETCH(Shape, shape);
        const Both both = Draw(shape);
        QVERIFY(both.bitmap != Draw([](Canvas &) {}).bitmap);
        QVERIFY2(both.rendered == both.bitmap, qPrintable(Picture(both)));
    }

    // A slanted line runs from the centre of the bitmap's first pixel to its
    // last step, never a step beyond: along its longer axis it ends on the
    // centre of the bitmap's last pixel, across it within half a pixel of it.
    // Opened again, its ink at each step lies on the bitmap's pixel or beside it.
    void slantedLinesLieOnThePixels_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("last"); // the bitmap's last pixel, worked by hand
        QTest::newRow("right and down") << QPoint(5, 5) << QPoint(40, 20) << QPoint(39, 20);
        QTest::newRow("left and up") << QPoint(40, 20) << QPoint(5, 5) << QPoint(6, 5);
        QTest::newRow("right and up") << QPoint(5, 30) << QPoint(47, 12) << QPoint(46, 12);
        QTest::newRow("left and down") << QPoint(47, 12) << QPoint(5, 30) << QPoint(6, 30);
        QTest::newRow("steep down") << QPoint(10, 3) << QPoint(20, 33) << QPoint(20, 32);
        QTest::newRow("steep up") << QPoint(20, 33) << QPoint(10, 3) << QPoint(10, 4);
        QTest::newRow("diagonal") << QPoint(3, 3) << QPoint(30, 30) << QPoint(29, 29);
        QTest::newRow("two steps") << QPoint(7, 9) << QPoint(9, 10) << QPoint(8, 10);
    }
    void slantedLinesLieOnThePixels()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, last);
        const Both both = Draw(Line(from.x(), from.y(), to.x(), to.y()));
        const QString picture = Picture(both);
        QVERIFY2(Ink(both.bitmap, from.x(), from.y()) && Ink(both.bitmap, last.x(), last.y())
                     && !Ink(both.bitmap, to.x(), to.y()),
                 qPrintable(picture));
        const QList<QPointF> points = Element(both.svg, {QStringLiteral("polyline")}).points;
        QCOMPARE(points.size(), 2);
        QCOMPARE(points[0], QPointF(from) + QPointF(0.5, 0.5));
        const bool wide = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
        const QPointF lastCentre = QPointF(last) + QPointF(0.5, 0.5);
        QCOMPARE(wide ? points[1].x() : points[1].y(), wide ? lastCentre.x() : lastCentre.y());
        QVERIFY(std::abs(wide ? points[1].y() - lastCentre.y() : points[1].x() - lastCentre.x()) <= 0.5);

        const QRect bounds = InkBounds(both.bitmap);
        for (int y = 0; y < Size.height(); ++y)
            for (int x = 0; x < Size.width(); ++x) {
                if (!Ink(both.rendered, x, y))
                    continue;
                const int step = wide ? x : y, across = wide ? y : x;
                QVERIFY2(step >= (wide ? bounds.left() : bounds.top()) && step <= (wide ? bounds.right() : bounds.bottom()),
                         qPrintable(picture));
                bool beside = false;
                for (int k = across - 1; k <= across + 1; ++k)
                    beside |= wide ? k >= 0 && k < Size.height() && Ink(both.bitmap, x, k)
                                   : k >= 0 && k < Size.width() && Ink(both.bitmap, k, y);
                QVERIFY2(beside, qPrintable(picture));
            }
    }

    // An ellipse's outline runs through the centres of the bitmap's outer
    // pixels: its outer edge is the box the bitmap fills. Opened again, it
    // fills that box, and its inside is the bitmap's but where the ring steps.
    void ellipseHasTheBitmapsExtent_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QColor>("brush");
        QTest::newRow("filled, wider than tall") << QRect(QPoint(5, 5), QPoint(44, 32)) << QColor(Qt::black);
        QTest::newRow("outlined, taller than wide") << QRect(QPoint(20, 2), QPoint(37, 37)) << QColor(Qt::white);
        QTest::newRow("outlined, odd sizes") << QRect(QPoint(9, 7), QPoint(49, 29)) << QColor(Qt::white);
        QTest::newRow("small dot") << QRect(QPoint(20, 20), QPoint(24, 24)) << QColor(Qt::black);
    }
    void ellipseHasTheBitmapsExtent()
    {
        QFETCH(QRect, box);
        QFETCH(QColor, brush);
        const Both both = Draw([&](Canvas &canvas) {
            canvas.setPenColor(Qt::black);
            canvas.setBrushColor(brush);
            canvas.ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
        });
        QCOMPARE(InkBounds(both.bitmap), box);
        const Placed ellipse = Element(both.svg, {QStringLiteral("ellipse"), QStringLiteral("circle")});
        QCOMPARE(ellipse.strokeWidth, 1.0);
        const qreal edge = ellipse.strokeWidth / 2;
        QCOMPARE(QRectF(ellipse.cx - ellipse.rx - edge, ellipse.cy - ellipse.ry - edge, 2 * (ellipse.rx + edge),
                        2 * (ellipse.ry + edge)),
                 QRectF(box));
        QVERIFY2(InkBounds(both.rendered) == box, qPrintable(Picture(both)));
        int differing = 0;
        for (int y = 0; y < Size.height(); ++y)
            for (int x = 0; x < Size.width(); ++x)
                differing += Ink(both.bitmap, x, y) != Ink(both.rendered, x, y);
        QVERIFY2(differing <= box.width() + box.height(), qPrintable(Picture(both)));
    }

    // A document places the file at the screen's size: 96 pixels an inch.
    void physicalSizeIsTheScreens()
    {
        const Both both = Draw(Line(1, 1, 2, 1));
        const QRegularExpression size(QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""));
        const QRegularExpressionMatch match = size.match(QString::fromUtf8(both.svg));
        QVERIFY2(match.hasMatch(), both.svg.left(300).constData());
        QCOMPARE(qRound(match.captured(1).toDouble() / 25.4 * 96 * 100), Size.width() * 100);
        QCOMPARE(qRound(match.captured(2).toDouble() / 25.4 * 96 * 100), Size.height() * 100);
        QSvgRenderer renderer(both.svg);
        QCOMPARE(renderer.viewBox(), QRect(QPoint(0, 0), Size));
    }
};

QTEST_MAIN(TestSvgCanvas)
#include "tst_svgcanvas.moc"

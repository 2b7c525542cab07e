// The canvas's pixel rules, checked pixel by pixel against expectations
// computed here from the rules themselves, and the chart frame.
#include "charts/Canvas.h"
#include "charts/ChartFrame.h"
#include "charts/FontMap.h"

#include <QFontMetrics>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstdlib>

using namespace numivo;

namespace {

// Pure blue and a green differ from each other, from white and from black, so a pixel's colour
// alone tells whether the pen, the brush or nothing touched it.
const QColor Pen(0, 0, 255);
const QColor Brush(0, 200, 0);

// The mask drops the alpha byte, so that an RGB32, an ARGB32 and a premultiplied image can be
// compared with the same colour constants. Coordinates must lie inside the image.
QRgb at(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
QRgb rgb(const QColor &c) { return c.rgb() & 0xFFFFFF; }
const QRgb WhiteRgb = 0xFFFFFF;

// First pixel whose colour differs from the expectation, as text, or empty.
template <typename Expect>
QString firstMismatch(const QImage &image, Expect expect)
{
    // Rows run from the top and pixels from the left, so the one reported is the topmost mismatch.
    // The expectation is called again to build the message, so it must give the same answer for
    // the same pixel each time.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y) != expect(x, y))
                return QStringLiteral("(%1, %2) is %3, expected %4")
                    .arg(x).arg(y).arg(at(image, x, y), 6, 16, QLatin1Char('0'))
                    .arg(expect(x, y), 6, 16, QLatin1Char('0'));
    return {};
}

int countOf(const QImage &image, QRgb colour)
{
    // Each comparison yields 0 or 1, so the sum is the number of matching pixels.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += at(image, x, y) == colour;
    return n;
}

} // namespace

// Each test makes its own canvases, so no pen, brush or font set in one reaches the next. QTest
// pairs a slot with the _data slot of the same name and runs it once per row.
class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void freshBitmapIsWhite();
    void rectangleEdges_data();
    void rectangleEdges();
    void lineEndPixelExcluded_data();
    void lineEndPixelExcluded();
    void linesJoinWithoutGapOrOverlap();
    void sevenPixelDisc();
    void ellipseFitsItsBox_data();
    void ellipseFitsItsBox();
    void textOnOpaqueBox_data();
    void textOnOpaqueBox();
    void textWidthGrowsWithText();
    void stretchDrawScalesPixels();
    void painterOverAnyDeviceDrawsTheSame();
    void imagePixelsMatchThePainters_data();
    void imagePixelsMatchThePainters();
    void textWidthFollowsTheFont();
    void fontCellFitsHeight_data();
    void fontCellFitsHeight();
    void chartFrame_data();
    void chartFrame();
};

void TestCanvas::freshBitmapIsWhite()
{
    ImageCanvas canvas(335, 153);
    QCOMPARE(canvas.width(), 335);
    QCOMPARE(canvas.height(), 153);
    QCOMPARE(countOf(canvas.image(), WhiteRgb), 335 * 153);
}

void TestCanvas::rectangleEdges_data()
{
    QTest::addColumn<QRect>("corners"); // x1, y1 as topLeft; x2, y2 as the literal second corner
    // The second corner travels as two plain ints, because it may lie left of or above the first,
    // or share a coordinate with it. The QRect column carries only the first corner, and its 1 x 1
    // size is never read.
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");
    QTest::addColumn<bool>("outlined"); // Rectangle, or fill rectangle
    // Every geometry goes in twice, once outlined and once filled, so both calls are held to the
    // same area.
    auto row = [](const char *name, int x1, int y1, int x2, int y2) {
        QTest::addRow("Rectangle, %s", name) << QRect(x1, y1, 1, 1) << x2 << y2 << true;
        QTest::addRow("fill, %s", name) << QRect(x1, y1, 1, 1) << x2 << y2 << false;
    };
    // The second corner is excluded: this covers x 30 to 304 and y 30 to 138.
    row("frame of the bar chart", 30, 30, 305, 139);
    // Here top and bottom are both 138, so each pixel counts as edge and the outlined bar is all
    // pen, with no brush showing.
    row("one-pixel-high histogram bar", 40, 138, 61, 139);
    row("one pixel", 5, 5, 6, 6);
    row("two by two: no interior", 5, 5, 7, 7);
    // The area is 5 to 7 each way, so only (6, 6) is off all four edges and takes the brush.
    row("three by three: one interior pixel", 5, 5, 8, 8);
    // Swapped corners give the same area as ordered ones: x 10 to 59, y 20 to 49.
    row("corners swapped", 60, 50, 10, 20);
    row("zero width draws nothing", 10, 10, 10, 40);
    row("zero height draws nothing", 10, 40, 50, 40);
    // The edges fall at -5, 399 and 199, all outside the 335 x 153 bitmap, so the whole picture is
    // expected in the brush colour with no outline visible.
    row("reaching past the edges", -5, -5, 400, 200);
}

// The area spans min(x1, x2) .. max(x1, x2) - 1 and the same for y.
static bool inArea(int x, int y, int x1, int y1, int x2, int y2)
{
    // The upper bound is strict, so equal coordinates make an empty area: with x1 = x2 = 10 no x
    // is both at least 10 and below 10.
    return x >= std::min(x1, x2) && x < std::max(x1, x2) && y >= std::min(y1, y2) && y < std::max(y1, y2);
}

void TestCanvas::rectangleEdges()
{
    QFETCH(QRect, corners);
    QFETCH(int, x2);
    QFETCH(int, y2);
    QFETCH(bool, outlined);
    const int x1 = corners.x(), y1 = corners.y();
    ImageCanvas canvas(335, 153);
    canvas.setPenColor(Pen);
    canvas.setBrushColor(Brush);
    if (outlined)
        canvas.rectangle(x1, y1, x2, y2);
    else
        canvas.fillRect(x1, y1, x2, y2);
    // These are the last pixels drawn, one less than the larger coordinate. For a zero width,
    // right ends up left of left, which is harmless only because the area test below runs first.
    const int left = std::min(x1, x2), right = std::max(x1, x2) - 1;
    const int top = std::min(y1, y2), bottom = std::max(y1, y2) - 1;
    const QString mismatch = firstMismatch(canvas.image(), [&](int x, int y) {
        // This must come before the edge test. That one compares x or y alone, so it would also
        // claim pixels that lie on the prolonged sides, outside the rectangle.
        if (!inArea(x, y, x1, y1, x2, y2))
            return WhiteRgb;
        const bool edge = outlined && (x == left || x == right || y == top || y == bottom);
        return edge ? rgb(Pen) : rgb(Brush);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCanvas::lineEndPixelExcluded_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // Drawn pixels are x 25 to 29, five in all, and x = 30 stays white for whatever starts there.
    QTest::newRow("tick to the right") << QPoint(25, 138) << QPoint(30, 138);
    QTest::newRow("leftwards") << QPoint(30, 20) << QPoint(25, 20);
    QTest::newRow("class tick upwards") << QPoint(40, 143) << QPoint(40, 133);
    QTest::newRow("downwards") << QPoint(40, 133) << QPoint(40, 143);
    QTest::newRow("diagonal down right") << QPoint(10, 10) << QPoint(20, 20);
    QTest::newRow("diagonal up left") << QPoint(20, 20) << QPoint(10, 10);
    // dx is 59 and dy is -19, so 59 pixels are expected, one per column. At i = 1 the ideal y is
    // 120 - 19/59, about 119.68, and only row 120 lies within half a pixel of it.
    QTest::newRow("shallow") << QPoint(31, 120) << QPoint(90, 101);
    // With dx = -7 and dy = 90 the line steps along y, so the check walks rows and searches each
    // one for its x.
    QTest::newRow("steep") << QPoint(100, 40) << QPoint(93, 130);
    QTest::newRow("shallow backwards") << QPoint(300, 45) << QPoint(35, 60);
    QTest::newRow("one pixel long") << QPoint(50, 50) << QPoint(51, 50);
    QTest::newRow("zero length draws nothing") << QPoint(50, 50) << QPoint(50, 50);
}

void TestCanvas::lineEndPixelExcluded()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    ImageCanvas canvas(335, 153);
    canvas.setPenColor(Pen);
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
    // The pen rests on the end point although that pixel is not drawn, which lets the next lineTo
    // start there and fill it.
    QCOMPARE(canvas.penPos(), to);
    const QImage &image = canvas.image();

    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // The total rules out stray pixels anywhere in the picture. The loop below then only has to
    // show that each step has its one pixel in the right place.
    QCOMPARE(countOf(image, rgb(Pen)), steps);
    // A zero-length line has the same start and end, so the two checks that follow would
    // contradict each other.
    if (steps == 0)
        return;
    QCOMPARE(at(image, from.x(), from.y()), rgb(Pen));
    QCOMPARE(at(image, to.x(), to.y()), WhiteRgb);
    // One pixel per step of the longer axis, each within half a pixel of the
    // ideal line.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    for (int i = 0; i < steps; ++i) {
        // The position walks from the start towards the end, whichever the sign. For 30 to 25 it
        // takes 30, 29, 28, 27, 26 and stops short of 25.
        const int major = (alongX ? from.x() : from.y()) + (alongX ? (dx > 0 ? i : -i) : (dy > 0 ? i : -i));
        const double t = double(i) / steps;
        const double ideal = alongX ? from.y() + t * dy : from.x() + t * dx;
        int found = 0;
        // The whole column or row is searched, not just the neighbourhood of the ideal line, so a
        // second pixel at the same step is caught however far off it is.
        for (int minor = 0; minor < (alongX ? image.height() : image.width()); ++minor) {
            const int x = alongX ? major : minor, y = alongX ? minor : major;
            if (at(image, x, y) == rgb(Pen)) {
                ++found;
                // When the ideal falls exactly between two pixels, either is accepted. The tiny
                // allowance keeps rounding in the division from failing such a tie.
                QVERIFY2(std::abs(minor - ideal) <= 0.5 + 1e-9,
                         qPrintable(QStringLiteral("pixel (%1, %2) strays from the line").arg(x).arg(y)));
            }
        }
        QCOMPARE(found, 1);
    }
}

void TestCanvas::linesJoinWithoutGapOrOverlap()
{
    // A closed square drawn as four lines: each corner drawn once, by the
    // line that starts there.
    ImageCanvas canvas(50, 50);
    canvas.setPenColor(Pen);
    canvas.moveTo(10, 10);
    canvas.lineTo(20, 10);
    canvas.lineTo(20, 20);
    canvas.lineTo(10, 20);
    canvas.lineTo(10, 10);
    // Four sides of ten pixels each. A line that also drew its end would still give the right
    // shape, since corners would only be painted over; the single-line test above is what pins the
    // excluded end.
    QCOMPARE(countOf(canvas.image(), rgb(Pen)), 40);
    const QString mismatch = firstMismatch(canvas.image(), [](int x, int y) {
        const bool onSquare = (x >= 10 && x <= 20 && (y == 10 || y == 20)) || (y >= 10 && y <= 20 && (x == 10 || x == 20));
        return onSquare ? rgb(Pen) : WhiteRgb;
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCanvas::sevenPixelDisc()
{
    // The point marker: Ellipse(px - 3, py - 3, px + 4, py + 4).
    static const char *const picture[] = {
        "  ###  ",
        " #...# ",
        "#.....#",
        "#.....#",
        "#.....#",
        " #...# ",
        "  ###  ",
    };
    // With px = 9 and py = 8 the disc's box covers x 6 to 12 and y 5 to 11, so the marker is
    // centred on (9, 8) with three pixels to each side.
    ImageCanvas canvas(20, 20);
    canvas.setPenColor(Pen);
    canvas.setBrushColor(Brush);
    const int px = 9, py = 8;
    canvas.ellipse(px - 3, py - 3, px + 4, py + 4);
    const QString mismatch = firstMismatch(canvas.image(), [&](int x, int y) {
        const int col = x - (px - 3), row = y - (py - 3);
        if (col < 0 || col >= 7 || row < 0 || row >= 7)
            return WhiteRgb;
        const char c = picture[row][col];
        // In the picture a hash is outline, a dot is filling, and a blank is a corner of the box
        // that must stay white.
        return c == '#' ? rgb(Pen) : c == '.' ? rgb(Brush) : WhiteRgb;
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCanvas::ellipseFitsItsBox_data()
{
    QTest::addColumn<QRect>("box");
    QTest::newRow("7 x 7") << QRect(3, 3, 7, 7);
    QTest::newRow("8 x 8") << QRect(3, 3, 8, 8);
    QTest::newRow("wide") << QRect(2, 10, 40, 9);
    QTest::newRow("tall") << QRect(10, 2, 5, 30);
    // In a box one pixel high every pixel has white above and below, so the border rule in the
    // test expects pen throughout. The same holds for the one-column box, sideways.
    QTest::newRow("flat: one row") << QRect(5, 5, 12, 1);
    QTest::newRow("thin: one column") << QRect(5, 5, 1, 12);
    QTest::newRow("one pixel") << QRect(5, 5, 1, 1);
}

void TestCanvas::ellipseFitsItsBox()
{
    QFETCH(QRect, box);
    ImageCanvas canvas(50, 50);
    canvas.setPenColor(Pen);
    canvas.setBrushColor(Brush);
    // The second corner is x + width, one past the last pixel, whereas QRect's right() and
    // bottom() used below are the last pixels themselves.
    canvas.ellipse(box.x(), box.y(), box.x() + box.width(), box.y() + box.height());
    const QImage &image = canvas.image();
    bool touches[4] = {}; // left, right, top, bottom
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = at(image, x, y);
            if (c == WhiteRgb)
                continue;
            QVERIFY2(box.contains(x, y), qPrintable(QStringLiteral("(%1, %2) outside the box").arg(x).arg(y)));
            touches[0] |= x == box.left();
            touches[1] |= x == box.right();
            touches[2] |= y == box.top();
            touches[3] |= y == box.bottom();
            // Mirror symmetric about both axes of the box.
            const int mx = box.left() + box.right() - x, my = box.top() + box.bottom() - y;
            // The mirror of x is left + right - x: in the box from 3 to 9, column 4 answers to
            // column 8. Comparing colours, not just ink, makes the outline symmetric too.
            QCOMPARE(at(image, mx, y), c);
            QCOMPARE(at(image, x, my), c);
            // Outline exactly where a side neighbour is outside.
            const bool border = at(image, x - 1, y) == WhiteRgb || at(image, x + 1, y) == WhiteRgb
                || at(image, x, y - 1) == WhiteRgb || at(image, x, y + 1) == WhiteRgb;
            // Only the four side neighbours count, so a pixel with white at a diagonal alone is
            // still filling. The boxes all keep at least two pixels from the image's edges, so the
            // neighbour reads stay inside it.
            QCOMPARE(c, border ? rgb(Pen) : rgb(Brush));
        }
    // Staying inside the box is not enough, as a smaller ellipse would do that too. Each of the
    // four sides must be reached.
    for (bool t : touches)
        QVERIFY(t);
}

void TestCanvas::textOnOpaqueBox_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << "MS Sans Serif" << 25 << true << QStringLiteral("Gráfico de barras");
    QTest::newRow("label") << "Times New Roman" << 12 << false << QStringLiteral("12,4");
    QTest::newRow("one digit") << "Times New Roman" << 12 << false << QStringLiteral("0");
}

void TestCanvas::textOnOpaqueBox()
{
    QFETCH(QString, font);
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    ImageCanvas canvas(335, 153);
    // textOut paints its cell in the brush colour, so a brush other than white makes the extent of
    // the cell visible.
    canvas.setBrushColor(Brush);
    canvas.setFont(font, height, bold);
    canvas.setFontColor(Pen);
    const int x = 40, y = 20;
    canvas.textOut(x, y, text);
    const int w = canvas.textWidth(text), h = canvas.textHeight(text);
    // Writing moves the pen to the cell's right end at the same y, ready for text that follows on.
    QCOMPARE(canvas.penPos(), QPoint(x + w, y));
    QVERIFY(h <= height);
    // Together the two bounds allow 22 to 25 pixels for the title's height of 25: the cell may not
    // exceed what was asked, nor fall far short.
    QVERIFY(h >= height - 3);

    const QImage &image = canvas.image();
    const QRect box(x, y, w, h);
    int inked = 0;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            const QRgb c = at(image, px, py);
            if (box.contains(px, py)) {
                QVERIFY2(c == rgb(Brush) || c == rgb(Pen), "only brush and font colours: no antialiasing");
                // Counting inked pixels guards against a cell that is filled but empty of glyphs,
                // which would pass every colour check in this loop.
                inked += c == rgb(Pen);
            } else if (px < x || py < y) {
                QCOMPARE(c, WhiteRgb); // nothing left of or above the cell's corner
            }
        }
    QVERIFY(inked > 0);
}

void TestCanvas::textWidthGrowsWithText()
{
    ImageCanvas canvas(10, 10);
    canvas.setFont(QStringLiteral("Times New Roman"), 12);
    QCOMPARE(canvas.textWidth(QString()), 0);
    QVERIFY(canvas.textWidth(QStringLiteral("1")) > 0);
    QVERIFY(canvas.textWidth(QStringLiteral("100")) > canvas.textWidth(QStringLiteral("10")));
    const int plain = canvas.textWidth(QStringLiteral("Histograma"));
    canvas.setFont(QStringLiteral("MS Sans Serif"), 25, true);
    QVERIFY(canvas.textWidth(QStringLiteral("Histograma")) > plain);
}

void TestCanvas::stretchDrawScalesPixels()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    ImageCanvas canvas(20, 20);
    canvas.stretchDraw(4, 2, 10, 6, picture); // each pixel becomes 3 x 2
    const QString mismatch = firstMismatch(canvas.image(), [&](int x, int y) {
        if (x < 4 || x >= 10 || y < 2 || y >= 6)
            return WhiteRgb;
        // Integer division maps a block back to its source pixel: (8, 3) gives (8 - 4) / 3 = 1 and
        // (3 - 2) / 2 = 0, the green one.
        return picture.pixel((x - 4) / 3, (y - 2) / 2) & 0xFFFFFF;
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    canvas.stretchDraw(0, 0, 20, 20, QImage()); // an empty picture draws nothing
    // The first picture covered 6 x 4 = 24 pixels and none of its colours is white, so the count
    // proves that the empty picture changed nothing.
    QCOMPARE(countOf(canvas.image(), WhiteRgb), 400 - 24);
}

static void sampleDrawing(Canvas &canvas)
{
    DrawChartFrame(canvas, 30, QStringLiteral("Nuvem de Pontos"));
    canvas.moveTo(25, 119);
    canvas.lineTo(30, 119);
    canvas.lineTo(200, 60);
    canvas.setBrushColor(ChartColor::Yellow);
    canvas.ellipse(97, 57, 104, 64);
    // The text's cell takes the current brush, so without this it would come out yellow from the
    // disc before it.
    canvas.setBrushColor(ChartColor::White);
    canvas.textOut(40, 140, QStringLiteral("3,5"));
}

void TestCanvas::painterOverAnyDeviceDrawsTheSame()
{
    ImageCanvas own(335, 153);
    sampleDrawing(own);

    QImage other(335, 153, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be filled before it can match a canvas that
    // starts white.
    other.fill(Qt::white);
    {
        QPainter painter(&other);
        PainterCanvas canvas(painter);
        QCOMPARE(canvas.width(), 335);
        sampleDrawing(canvas);
    }
    const QImage mine = own.finish();
    const QString mismatch = firstMismatch(other, [&](int x, int y) { return at(mine, x, y); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Random drawing: labels in every font and size the program uses, many
// repeated in other colours and places, some partly off the picture, mixed
// with lines, boxes and discs.
static void randomDrawing(Canvas &canvas, quint32 seed, int operations)
{
    static const QString names[] = {QStringLiteral("MS Sans Serif"), QStringLiteral("Times New Roman"),
                                    QStringLiteral("System"), QStringLiteral("Symbol")};
    static const QString words[] = {QStringLiteral("Gráfico de barras"), QStringLiteral("12,4"),
                                    QStringLiteral("-0,000125"), QStringLiteral("(3,5; -7)"),
                                    QStringLiteral("Frequência"), QStringLiteral("ÇÃÕ çãõ ÁÉ"),
                                    QStringLiteral("fjgyWMQ|_"), QStringLiteral("1E+308"), QString()};
    // A seeded generator repeats its sequence, so two canvases given the same seed get the same
    // operations. They must also be the same size, because the coordinates are drawn from the
    // width and height.
    QRandomGenerator random(seed);
    auto colour = [&] { return QColor(random.bounded(256), random.bounded(256), random.bounded(256)); };
    // The upper bound is excluded: for a width of 223 this gives -40 to 262, so shapes and labels
    // also cross or miss the edges.
    auto coordinate = [&](int size) { return random.bounded(-40, size + 40); };
    for (int i = 0; i < operations; ++i) {
        const int x1 = coordinate(canvas.width()), y1 = coordinate(canvas.height());
        const int x2 = coordinate(canvas.width()), y2 = coordinate(canvas.height());
        // Values 6 and 7 both fall to the default, so about a quarter of the operations write
        // text.
        switch (random.bounded(8)) {
        case 0: canvas.setBrushColor(colour()); break;
        case 1: canvas.setPenColor(colour()); break;
        case 2: canvas.rectangle(x1, y1, x2, y2); break;
        case 3: canvas.ellipse(x1, y1, x1 + random.bounded(1, 30), y1 + random.bounded(1, 30)); break;
        case 4: canvas.moveTo(x1, y1); canvas.lineTo(x2, y2); break;
        case 5:
            canvas.setFont(names[random.bounded(4)], random.bounded(6, 40), random.bounded(2) == 1);
            canvas.setFontColor(colour());
            break;
        default: {
            QString text = words[random.bounded(int(std::size(words)))];
            // Half of the labels become a number in eighths, from -125 to 124.875, which gives
            // many different texts beside the few repeated words.
            if (random.bounded(2) == 1)
                text = QString::number(random.bounded(-1000, 1000) / 8.0);
            canvas.textOut(x1, y1, text);
        }
        }
    }
}

void TestCanvas::imagePixelsMatchThePainters_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QTest::addRow("rgb32 %u", seed) << int(QImage::Format_RGB32) << seed;
        QTest::addRow("argb32 %u", seed) << int(QImage::Format_ARGB32) << seed;
        QTest::addRow("premultiplied %u", seed) << int(QImage::Format_ARGB32_Premultiplied) << seed;
    }
}

// Pixels written by hand into a plain image, and labels kept from earlier
// pictures, must be the very pixels the painter sets; a clip makes the canvas
// leave every pixel to the painter.
void TestCanvas::imagePixelsMatchThePainters()
{
    QFETCH(int, format);
    QFETCH(quint32, seed);
    auto draw = [&](bool clipped) {
        QImage image(223, 131, QImage::Format(format));
        image.fill(Qt::white);
        QPainter painter(&image);
        // The clip is the whole image, so it cuts off nothing that could be seen. Its one effect
        // is on the path the canvas takes, which makes this drawing the reference.
        if (clipped)
            painter.setClipRect(image.rect());
        PainterCanvas canvas(painter);
        randomDrawing(canvas, seed, 400);
        // The painter is ended before the image is handed back, so none is still active on it when
        // its pixels are read.
        painter.end();
        return image;
    };
    const QImage reference = draw(true);
    for (int round = 0; round < 3; ++round) { // labels are kept from the second round on
        const QImage drawn = draw(false);
        const QString mismatch = firstMismatch(drawn, [&](int x, int y) { return at(reference, x, y); });
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(mismatch)));
    }
    // ImageCanvas has to agree with the same reference, and needs the same 223 x 131 size for the
    // random coordinates to come out alike.
    ImageCanvas own(223, 131);
    randomDrawing(own, seed, 400);
    const QImage mine = own.finish();
    const QString mismatch = firstMismatch(mine, [&](int x, int y) { return at(reference, x, y); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Widths kept from earlier labels belong to their own font, size and weight.
void TestCanvas::textWidthFollowsTheFont()
{
    ImageCanvas canvas(10, 10);
    QRandomGenerator random(7);
    const QString names[] = {QStringLiteral("MS Sans Serif"), QStringLiteral("Times New Roman")};
    const QString texts[] = {QStringLiteral("Histograma"), QStringLiteral("12,5"), QStringLiteral("Média")};
    // The same three texts are measured again and again while font, height and weight change at
    // random, so a width remembered by text alone would soon be wrong.
    for (int i = 0; i < 200; ++i) {
        const QString &name = names[random.bounded(2)];
        const int height = random.bounded(8, 30);
        const bool bold = random.bounded(2) == 1;
        const QString &text = texts[random.bounded(3)];
        canvas.setFont(name, height, bold);
        // The expected width is measured independently, with the mapped font, antialiasing off,
        // and the canvas's own image as the device.
        QFont font = MappedFont(name, height, bold);
        font.setStyleStrategy(QFont::NoAntialias);
        QCOMPARE(canvas.textWidth(text), QFontMetrics(font, &const_cast<QImage &>(canvas.image())).horizontalAdvance(text));
    }
}

void TestCanvas::fontCellFitsHeight_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::newRow("title") << "MS Sans Serif" << 25 << true << "Numivo Sans";
    QTest::newRow("labels") << "Times New Roman" << 12 << false << "Numivo Serif";
    QTest::newRow("symbol") << "Symbol" << 11 << false << "Numivo Serif";
    QTest::newRow("system") << "System" << 13 << false << "Numivo Sans";
}

void TestCanvas::fontCellFitsHeight()
{
    QFETCH(QString, name);
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    const QFont font = MappedFont(name, height, bold);
    // QFontInfo reports the family really in use, not the one asked for, so a silent substitution
    // by the system fails here.
    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(font.bold(), bold);
    const QFontMetrics metrics(font);
    QVERIFY(metrics.ascent() + metrics.descent() <= height);
    // The largest size that fits: one pixel more would not.
    QFont bigger = font;
    bigger.setPixelSize(font.pixelSize() + 1);
    const QFontMetrics biggerMetrics(bigger);
    QVERIFY(biggerMetrics.ascent() + biggerMetrics.descent() > height);
}

void TestCanvas::chartFrame_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("title");
    // With margin 30 the frame covers x 30 to 304; the histogram's margin of 20 widens it to 20 to
    // 314.
    QTest::newRow("bar chart") << 30 << QStringLiteral("Gráfico de barras");
    QTest::newRow("histogram") << 20 << QStringLiteral("Histograma");
    QTest::newRow("line chart") << 30 << QStringLiteral("Gráfico de linhas");
    QTest::newRow("scatter plot") << 30 << QStringLiteral("Nuvem de Pontos");
}

void TestCanvas::chartFrame()
{
    QFETCH(int, margin);
    QFETCH(QString, title);
    ImageCanvas canvas(335, 153);
    DrawChartFrame(canvas, margin, title);

    // What the labels are drawn with afterwards: white boxes, black text and
    // lines, 12-pixel Times.
    ImageCanvas labels(10, 10);
    labels.setFont(QStringLiteral("Times New Roman"), 12);
    // The font left behind by the frame is recognised by its measurements: a sample label must be
    // as wide and as high as on a canvas set to that font.
    QCOMPARE(canvas.textWidth(QStringLiteral("0,125")), labels.textWidth(QStringLiteral("0,125")));
    QCOMPARE(canvas.textHeight(QStringLiteral("0")), labels.textHeight(QStringLiteral("0")));
    // The line runs along the bottom row, below the frame where the paper is white. Black at 0 and
    // white at 3 show the pen colour left behind, and the excluded end.
    canvas.moveTo(0, 152);
    canvas.lineTo(3, 152);
    canvas.textOut(0, 150, QString()); // a box of width 0 leaves no mark
    const QImage &image = canvas.image();
    QCOMPARE(at(image, 0, 152), 0u);
    QCOMPARE(at(image, 3, 152), WhiteRgb);

    ImageCanvas titleFont(10, 10);
    titleFont.setFont(QStringLiteral("MS Sans Serif"), 25, true);
    const int tw = titleFont.textWidth(title), th = titleFont.textHeight(title);
    const QRect titleBox((335 - tw) / 2, 2, tw, th);
    // For margin 30 these are 304 and 138, the last pixels of a rectangle from (30, 30) to (305,
    // 139).
    const int right = 335 - margin - 1, bottom = 153 - 14 - 1;
    int red = 0;
    // The scan stops at row 149 so as not to meet the line this test drew itself on row 152.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 335; ++x) {
            const QRgb c = at(image, x, y);
            // The title's cell is tested first because it lies in the white area above the frame,
            // where red would otherwise be refused.
            if (titleBox.contains(x, y)) {
                QVERIFY(c == WhiteRgb || c == rgb(ChartColor::Red));
                red += c == rgb(ChartColor::Red);
            } else if (x < margin || x > right || y < 30 || y > bottom) {
                QCOMPARE(c, WhiteRgb);
            } else if (x == margin || x == right || y == 30 || y == bottom) {
                QCOMPARE(c, 0u);
            } else {
                QCOMPARE(c, rgb(ChartColor::Frame));
            }
        }
    QVERIFY(red > 0);
    // QRect's bottom() is the last row, 2 + th - 1. For a cell of at most 25 pixels that is row 26
    // or less, clear of the frame's top at 30.
    QVERIFY2(titleBox.bottom() < 30, "the title stays above the frame");
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"

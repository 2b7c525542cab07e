// The canvas's pie and hatches, checked pixel by pixel against rules worked
// here from the definitions: which sector a pixel's centre falls in, the
// outline on the sector's edge, the hatch lines in the pen colour.
#include "charts/Canvas.h"

#include <QtTest>

using namespace numivo;

namespace {

const QColor Pen(0, 0, 255);
const QColor Brush(0, 200, 0);
QRgb At(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
QRgb Rgb(const QColor &c) { return c.rgb() & 0xFFFFFF; }

template <typename Expect>
QString FirstMismatch(const QImage &image, Expect expect)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) != expect(x, y))
                return QStringLiteral("(%1, %2) is %3, expected %4")
                    .arg(x).arg(y).arg(At(image, x, y), 6, 16, QLatin1Char('0'))
                    .arg(expect(x, y), 6, 16, QLatin1Char('0'));
    return {};
}

// Pixels of the ellipse inscribed in the box, as ellipse() draws them.
QImage Disc(QSize size, const QRect &box)
{
    ImageCanvas canvas(size.width(), size.height());
    canvas.setPenColor(Qt::black);
    canvas.setBrushColor(Qt::black);
    canvas.ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    return canvas.finish();
}

} // namespace

class TestPie : public QObject {
    Q_OBJECT
private slots:
    // A whole turn is the ellipse, outline and all.
    void wholeTurnIsTheEllipse_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::newRow("even circle") << QRect(2, 3, 10, 10);
        QTest::newRow("odd circle") << QRect(1, 1, 11, 11);
        QTest::newRow("wide") << QRect(0, 2, 17, 6);
        QTest::newRow("pie chart's") << QRect(32, 34, 100, 100);
    }
    void wholeTurnIsTheEllipse()
    {
        QFETCH(QRect, box);
        const QSize size(140, 140);
        ImageCanvas pie(size.width(), size.height()), ellipse(size.width(), size.height());
        for (Canvas *c : {static_cast<Canvas *>(&pie), static_cast<Canvas *>(&ellipse)}) {
            c->setPenColor(Pen);
            c->setBrushColor(Brush);
        }
        pie.pie(box.left(), box.top(), box.right() + 1, box.bottom() + 1, 0, 360);
        ellipse.ellipse(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
        const QImage expected = ellipse.finish();
        QCOMPARE(FirstMismatch(pie.finish(), [&](int x, int y) { return At(expected, x, y); }), QString());
    }

    // Four quarters of an 11 x 11 circle share it out: the pixels of the
    // middle row and column lie on the rays, each in the sector it starts;
    // the centre pixel reads as 12 o'clock.
    void quartersShareThePixels()
    {
        const QRect box(0, 0, 11, 11);
        const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0)};
        ImageCanvas canvas(11, 11);
        for (int q = 0; q < 4; ++q) {
            canvas.setPenColor(colours[q]);
            canvas.setBrushColor(colours[q]);
            canvas.pie(0, 0, 11, 11, 90 * q, 90 * (q + 1));
        }
        const QImage disc = Disc(QSize(11, 11), box);
        auto quarter = [](int dx, int dy) {
            if (dx == 0 && dy == 0)
                return 0;
            if (dx >= 0 && dy < 0)
                return 0; // 12 o'clock ray in, 3 o'clock out
            if (dx > 0 && dy >= 0)
                return 1;
            if (dx <= 0 && dy > 0)
                return 2;
            return 3;
        };
        QCOMPARE(FirstMismatch(canvas.finish(), [&](int x, int y) {
                     if (At(disc, x, y) != 0)
                         return 0xFFFFFFu;
                     return Rgb(colours[quarter(x - 5, y - 5)]);
                 }), QString());
    }

    // [0°; 45°[ of a 20 x 20 circle: offsets from the centre in half pixels
    // DX = 2i + 1 - 20, DY = 2j + 1 - 20; in when DX >= 0 and DX < -DY. The
    // outline is every sector pixel with a side neighbour outside it.
    void eighthWithItsOutline()
    {
        ImageCanvas canvas(24, 24);
        canvas.setPenColor(Pen);
        canvas.setBrushColor(Brush);
        canvas.pie(2, 2, 22, 22, 0, 45);
        const QImage disc = Disc(QSize(24, 24), QRect(2, 2, 20, 20));
        auto in = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= 24 || y >= 24 || At(disc, x, y) != 0)
                return false;
            const int dx = 2 * (x - 2) + 1 - 20, dy = 2 * (y - 2) + 1 - 20;
            return dx >= 0 && dx < -dy;
        };
        int outline = 0, inside = 0;
        const QImage image = canvas.finish();
        QCOMPARE(FirstMismatch(image, [&](int x, int y) {
                     if (!in(x, y))
                         return 0xFFFFFFu;
                     const bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
                     ++(edge ? outline : inside);
                     return edge ? Rgb(Pen) : Rgb(Brush);
                 }), QString());
        QVERIFY(outline > 10);
        QVERIFY(inside > 10);
    }

    void emptySweepDrawsNothing()
    {
        ImageCanvas canvas(20, 20);
        canvas.setPenColor(Pen);
        canvas.pie(0, 0, 20, 20, 120, 120);
        canvas.pie(0, 0, 20, 20, 200, 150);
        canvas.pie(5, 5, 5, 15, 0, 360);
        QCOMPARE(FirstMismatch(canvas.finish(), [](int, int) { return 0xFFFFFFu; }), QString());
    }

    // Hatch lines go in the pen colour, on the picture's own pixel grid.
    void hatches_data()
    {
        QTest::addColumn<int>("hatch");
        QTest::addColumn<QString>("rule");
        QTest::newRow("diagonal") << int(Hatch::Diagonal) << "(x+y)%6";
        QTest::newRow("horizontal") << int(Hatch::Horizontal) << "y%4";
        QTest::newRow("back diagonal") << int(Hatch::BackDiagonal) << "(x-y)%6";
        QTest::newRow("vertical") << int(Hatch::Vertical) << "x%4";
        QTest::newRow("cross") << int(Hatch::Cross) << "x%6|y%6";
        QTest::newRow("dots") << int(Hatch::Dots) << "x%3&y%3";
    }
    void hatches()
    {
        QFETCH(int, hatch);
        QFETCH(QString, rule);
        auto line = [&rule](int x, int y) {
            auto mod = [](int v, int m) { return ((v % m) + m) % m; };
            if (rule == "(x+y)%6") return mod(x + y, 6) == 0;
            if (rule == "y%4") return mod(y, 4) == 0;
            if (rule == "(x-y)%6") return mod(x - y, 6) == 0;
            if (rule == "x%4") return mod(x, 4) == 0;
            if (rule == "x%6|y%6") return mod(x, 6) == 0 || mod(y, 6) == 0;
            return mod(x, 3) == 0 && mod(y, 3) == 0;
        };
        ImageCanvas canvas(30, 30);
        canvas.setPenColor(Pen);
        canvas.setBrushColor(Brush);
        canvas.setBrushHatch(Hatch(hatch));
        canvas.fillRect(3, 4, 27, 20);
        canvas.rectangle(3, 22, 27, 29);
        const QImage image = canvas.finish();
        QCOMPARE(FirstMismatch(image, [&](int x, int y) {
                     const bool filled = x >= 3 && x < 27 && y >= 4 && y < 20;
                     const bool boxed = x >= 3 && x < 27 && y >= 22 && y < 29;
                     if (boxed && (x == 3 || x == 26 || y == 22 || y == 28))
                         return Rgb(Pen);
                     if (filled || boxed)
                         return line(x, y) ? Rgb(Pen) : Rgb(Brush);
                     return 0xFFFFFFu;
                 }), QString());
    }

    // Back to plain: later fills have no lines.
    void hatchNoneFillsPlainly()
    {
        ImageCanvas canvas(12, 12);
        canvas.setPenColor(Pen);
        canvas.setBrushColor(Brush);
        canvas.setBrushHatch(Hatch::Cross);
        canvas.setBrushHatch(Hatch::None);
        canvas.fillRect(0, 0, 12, 12);
        QCOMPARE(FirstMismatch(canvas.finish(), [](int, int) { return Rgb(Brush); }), QString());
    }

    // Through a painter on a device that is not a plain image, the same pixels.
    void painterPathAgrees()
    {
        QImage plain(40, 40, QImage::Format_RGB32), other(40, 40, QImage::Format_RGB888);
        plain.fill(Qt::white);
        other.fill(Qt::white);
        for (QImage *image : {&plain, &other}) {
            QPainter painter(image);
            PainterCanvas canvas(painter);
            canvas.setPenColor(Pen);
            canvas.setBrushColor(Brush);
            canvas.setBrushHatch(Hatch::Diagonal);
            canvas.pie(3, 3, 37, 37, 30, 200);
        }
        QCOMPARE(FirstMismatch(other, [&](int x, int y) { return At(plain, x, y); }), QString());
    }
};

QTEST_MAIN(TestPie)
#include "tst_pie.moc"

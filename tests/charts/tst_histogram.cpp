// The histogram: the class width and its rounding, the percentage rounding,
// the worked examples (panel lines and bars), the refusals, and the widths
// the rounding leaves at 0.
#include "ChartTesting.h"
#include "charts/ChartFrame.h"
#include "charts/Histogram.h"

#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

using namespace numivo;
using namespace charttest;

namespace {

// The pixel positions in the tests are worked out by hand from this size: W - 20 = 315 and H - 14
// = 139 are the frame's exclusive right and bottom edges. Another size would invalidate them.
const QSize Size(335, 153);
constexpr int Base = 138; // y0 = H - 15

// Draws in its constructor and keeps the panel and the beeper beside the chart, so a test can
// check the text, the number of beeps and the picture of one and the same call.
struct Run {
    RecordingPanel panel;
    CountingBeeper beeper;
    ChartResult chart;
    Run(const DataTable &table, ColumnTicks ticks) { chart = DrawHistogram(table, ticks, Size, beeper, panel); }
};

QStringList Rules(int k, const QString &h)
{
    return {QString(52, QLatin1Char('-')),
            "Histograma - Regras de construção:",
            "nº de classes (k): " + QString::number(k),
            "k é o menor inteiro tal que 2^k >= n",
            "em que n = nº de dados.",
            "Amplitude de cada classe:",
            "       máximo - mínimo",
            "h » ----------------------------- » " + h,
            "                 k",
            "h: valor aproximado por excesso do",
            "quociente (max-min)/k.",
            "",
            "Classes - Frequência"};
}

// Rectangle(x, Base - b, x + 21, H - 14): b + 1 rows, sharing the border column.
void VerifyBar(const QImage &image, int c, int b)
{
    // Classes count from 1 and are 20 pixels apart: class 1 spans x 40 to 60 and class 2 spans 60
    // to 80. A bar of 30 has its top border on row 108.
    const int x = 40 + 20 * (c - 1), top = Base - b;
    for (int px = x; px <= x + 20; ++px) {
        QCOMPARE(At(image, px, top), 0u);
        QCOMPARE(At(image, px, Base), 0u);
    }
    for (int py = top; py <= Base; ++py)
        QCOMPARE(At(image, x + 20, py), 0u);
    // Bars of 0 or 1 consist of border rows alone, so there is no yellow to look for. With b = 2
    // the rows are 136 to 138, and 137 is the first filled one.
    if (b >= 2)
        QCOMPARE(At(image, x + 10, top + 1), Rgb(ChartColor::Bar));
    // The middle column is used because a taller neighbour would blacken the shared border columns
    // above this bar.
    QCOMPARE(At(image, x + 10, top - 1), Rgb(ChartColor::Frame));
}

} // namespace

// The two rounding functions are checked on their own, then the panel lines and chosen pixels,
// then whole pictures against a hand-built reference. The drawing tests each make their own chart,
// and the object holds no state between slots.
class TestHistogram : public QObject {
    Q_OBJECT
private slots:
    void classWidth_data();
    void classWidth();
    void roundPercent_data();
    void roundPercent();
    void examples_data();
    void examples();
    void scaleAndBoundaries();
    void firstExampleWholePicture();
    void examplesWholePicture_data();
    void examplesWholePicture();
    void approximatelyEqualSigns();
    void fifteenClassesRunOffThePicture();
    void everyValueInAClass_data();
    void everyValueInAClass();
    void refusals_data();
    void refusals();
    void lastLineNeverNegative();
    void widthRoundedToZero_data();
    void widthRoundedToZero();
    void describesItsColumns();
};

// The expected h0 is (max - min + margin) / k, where the margin grows with the spread d. h then
// comes from h0 in two steps: cut to two decimals, then raised to the next tenth.
void TestHistogram::classWidth_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("h0");
    QTest::addColumn<double>("h");
    // (10 + 0,1) / 4 = 2,525, cut to 2,52 and raised to 2,6.
    QTest::newRow("d 10: margin 0,1") << 4 << 2.0 << 12.0 << 2.525 << 2.6;
    QTest::newRow("d 4,1") << 3 << 1.7 << 5.8 << 1.4 << 1.4;
    QTest::newRow("negative values") << 2 << -5.0 << -1.0 << 2.05 << 2.1;
    // (0,8 + 0,01) / 2 = 0,405 is cut to 0,40, which is already a whole tenth. So h can end up
    // below h0, and the classes may then stop short of the maximum.
    QTest::newRow("d 0,8: margin 0,01") << 2 << 0.0 << 0.8 << 0.405 << 0.4;
    QTest::newRow("d 20: margin 1") << 2 << 10.0 << 30.0 << 10.5 << 10.5;
    QTest::newRow("d 0,05: margin 0,001") << 1 << 0.0 << 0.05 << 0.051 << 0.1;
    // Equal values still get a margin of 0,0001, but cutting to two decimals leaves 0. The drawing
    // has to replace such a width, as widthRoundedToZero checks.
    QTest::newRow("d 0: below 0,01") << 3 << 7.0 << 7.0 << 0.0001 / 3 << 0.0;
}

void TestHistogram::classWidth()
{
    QFETCH(int, k);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, h0);
    QFETCH(double, h);
    const Extended width = ClassWidth(k, min, max);
    // The unrounded width gets a tolerance because it is narrowed to double and compared with a
    // decimal literal. The rounding below takes the width itself, not the narrowed copy.
    QVERIFY2(std::abs(double(width) - h0) < 1e-12, qPrintable(QString::number(double(width), 'g', 17)));
    QCOMPARE(double(RoundedClassWidth(width)), h);
}

// The shown tenth is not the nearest one: 300 / 7 = 42,857 shows 42,8 and 500 / 11 = 45,4545 shows
// 45,4, while 200 / 3 = 66,667 does go up to 66,7. Ordinary rounding in RoundPercent would fail
// these rows.
void TestHistogram::roundPercent_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("shown");
    QTest::newRow("1/3") << 100.0 / 3 << 33.3;
    QTest::newRow("2/3") << 200.0 / 3 << 66.7;
    QTest::newRow("1/6") << 100.0 / 6 << 16.7;
    QTest::newRow("3/7") << 300.0 / 7 << 42.8;
    QTest::newRow("5/11") << 500.0 / 11 << 45.4;
    QTest::newRow("2/17: lands on 11,8 and stays 11,7") << 200.0 / 17 << 11.7;
    QTest::newRow("1/19") << 100.0 / 19 << 5.2;
    // The same cases from the doubles nearest to their 15-digit texts.
    QTest::newRow("33.3333333333333") << 33.3333333333333 << 33.3;
    QTest::newRow("66.6666666666667") << 66.6666666666667 << 66.7;
    QTest::newRow("16.6666666666667") << 16.6666666666667 << 16.7;
    QTest::newRow("42.8571428571429") << 42.8571428571429 << 42.8;
    QTest::newRow("45.4545454545455") << 45.4545454545455 << 45.4;
    QTest::newRow("11.7647058823529") << 11.7647058823529 << 11.7;
    QTest::newRow("5.26315789473684") << 5.26315789473684 << 5.2;
    QTest::newRow("whole") << 50.0 << 50.0;
    QTest::newRow("100") << 100.0 << 100.0;
    QTest::newRow("0") << 0.0 << 0.0;
}

void TestHistogram::roundPercent()
{
    QFETCH(double, x);
    QFETCH(double, shown);
    QCOMPARE(RoundPercent(x), shown);
}

// An empty frequencies list means that each value counts once. The bars are the percentages cut to
// whole pixels, so 42,857 % is 42 high and 66,667 % is 66, whatever tenth the panel line shows.
void TestHistogram::examples_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("frequencies");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("h");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QList<int>>("bars");
    // The spread of 10 gives h = 2,6 with four classes. 2, 3 and 3 lie below 4,6 and make 30 %,
    // while 5 and 7 lie below 7,2 and make 20 %.
    QTest::newRow("ten values") << QStringList{"2", "3", "3", "5", "7", "8", "8", "9", "10", "12"} << QStringList{}
                                << 4 << "2,6"
                                << QStringList{"[2; 4,6[ - 30%", "[4,6; 7,2[ - 20%", "[7,2; 9,8[ - 30%", "[9,8; 12,4[ - 20%"}
                                << QList<int>{30, 20, 30, 20};
    // 3,1 sits on a limit and belongs to the class it opens, so the first class holds three of
    // seven values. The last line is what the others leave: 100 - 42,8 - 28,6 = 28,6.
    QTest::newRow("seven values, last line from the sum")
        << QStringList{"1,7", "2,3", "2,9", "3,1", "4,4", "5,2", "5,8"} << QStringList{} << 3 << "1,4"
        << QStringList{"[1,7; 3,1[ - 42,8%", "[3,1; 4,5[ - 28,6%", "[4,5; 5,9[ - 28,6%"} << QList<int>{42, 28, 28};
    QTest::newRow("negative values") << QStringList{"-5", "-3", "-1"} << QStringList{} << 2 << "2,1"
                                     << QStringList{"[-5; -2,9[ - 66,7%", "[-2,9; -0,8[ - 33,3%"} << QList<int>{66, 33};
    // h = 0,4 makes two classes end exactly at 0,8. Upper limits are excluded, so the maximum
    // would belong to no class, and a third one is added for it. The printed k counts that extra
    // class.
    QTest::newRow("maximum on the last limit adds a class")
        << QStringList{"0", "0,8"} << QStringList{} << 3 << "0,4"
        << QStringList{"[0; 0,4[ - 50%", "[0,4; 0,8[ - 0%", "[0,8; 1,2[ - 50%"} << QList<int>{50, 0, 50};
    // d = 0,606: h0 = 0,616 / 2 = 0,308, truncated to 0,30 and so h = 0,3,
    // below h0: two classes end at 0,6 and a third one holds the maximum.
    QTest::newRow("maximum beyond the last limit adds a class")
        << QStringList{"0", "0,606"} << QStringList{} << 3 << "0,3"
        << QStringList{"[0; 0,3[ - 50%", "[0,3; 0,6[ - 0%", "[0,6; 0,9[ - 50%"} << QList<int>{50, 0, 50};
    // The weights are 2, 3 and 5 out of 10. 10 and 20 lie below 20,5 and together weigh 5, as much
    // as 30 alone, hence 50 % each.
    QTest::newRow("frequency table") << QStringList{"10", "20", "30"} << QStringList{"2", "3", "5"} << 2 << "10,5"
                                     << QStringList{"[10; 20,5[ - 50%", "[20,5; 31[ - 50%"} << QList<int>{50, 50};
    // 2,5 counts 2 in its class while S adds 2,5: 2 x 100 / 5 = 40.
    QTest::newRow("fractional frequencies") << QStringList{"1", "2"} << QStringList{"2,5", "2,5"} << 3 << "0,5"
                                            << QStringList{"[1; 1,5[ - 40%", "[1,5; 2[ - 0%", "[2; 2,5[ - 60%"}
                                            << QList<int>{40, 0, 40};
}

// The first column stays empty and the second is ticked, with the third for the frequencies, so
// the chart has to follow the ticks and not take the first column.
void TestHistogram::examples()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, frequencies);
    QFETCH(int, k);
    QFETCH(QString, h);
    QFETCH(QStringList, classes);
    QFETCH(QList<int>, bars);
    const bool weighted = !frequencies.isEmpty();
    Run run(Table({}, values, frequencies), {false, true, weighted});
    QVERIFY(run.chart.drawn());
    // A histogram that is drawn beeps once too, not just a refused one.
    QCOMPARE(run.beeper.count, 1);
    // The whole panel is compared, so a missing, extra or reordered line fails as well.
    QCOMPARE(run.panel.lines, Rules(k, h) + classes);
    for (int c = 1; c <= k; ++c)
        VerifyBar(run.chart.picture, c, bars.at(c - 1));
}

void TestHistogram::scaleAndBoundaries()
{
    Run run(Table({"2", "3", "3", "5", "7", "8", "8", "9", "10", "12"}), {true, false, false});
    const QImage &image = run.chart.picture;
    // Frame Rectangle(20, 30, W - 20, H - 14).
    QCOMPARE(At(image, 20, 60), 0u);
    // The rectangle's right edge is exclusive: with W - 20 = 315 the last border column is 314,
    // and 315 is already white background.
    QCOMPARE(At(image, 314, 60), 0u);
    QCOMPARE(At(image, 315, 60), Rgb(ChartColor::White));
    QCOMPARE(At(image, 200, 60), Rgb(ChartColor::Frame));
    // Percent ticks from x 15 to 20, where the white boxes of their labels,
    // drawn after them, leave them showing; the end pixel at 21 stays grey
    // (at 0 % it is the frame's bottom edge).
    for (int p = 0; p <= 100; p += 20) {
        // Labels start further left the longer they are: "0" at 10, two digits at 5, "100" at 0.
        // The white box behind a label can hide the start of its tick, so the check begins where
        // the label ends.
        const int labelX = p == 0 ? 10 : p == 100 ? 0 : 5;
        for (int x = std::max(15, labelX + LabelWidth(QString::number(p))); x <= 20; ++x)
            QCOMPARE(At(image, x, Base - p), 0u);
        if (p > 0)
            QCOMPARE(At(image, 21, Base - p), Rgb(ChartColor::Frame));
    }
    QVERIFY(ShowsText(image, 10, Base - 5, "0"));
    for (int p = 20; p <= 80; p += 20)
        QVERIFY2(ShowsText(image, 5, Base - p - 5, QString::number(p)), qPrintable(QString::number(p)));
    // Labels start 5 rows above their tick. The one for 100 % is on row 138 - 100 = 38, so its
    // text starts at 33.
    QVERIFY(ShowsText(image, 0, Base - 105, "100"));
    QVERIFY(ShowsText(image, 15, Base - 125, "%"));
    // Class ticks from y 143 up to 134, one pixel wide; below the frame they
    // show until the limits written at (x - 4, 141) cover them.
    const QStringList limits{"2", "4,6", "7,2", "9,8", "12,4"};
    for (int c = 0; c <= 4; ++c) {
        const int x = 40 + 20 * c;
        // Stops at 140 although the tick is drawn down to 143, because the limit's text box starts
        // at row 141 and is painted over the rest.
        for (int y = 134; y <= 140; ++y)
            QCOMPARE(At(image, x, y), 0u);
        QCOMPARE(At(image, x - 1, 139), Rgb(ChartColor::White));
        QCOMPARE(At(image, x + 1, 140), Rgb(ChartColor::White));
    }
    // Later labels cover the tail of earlier ones, so check the last fully.
    QVERIFY(ShowsText(image, 40 + 80 - 4, 141, limits.last()));
}

// The frame, the title, the percent scale and the class boundaries with their
// limits, at the hand-worked positions; bars on row 138, 21 pixels wide
// from x 40, sharing their borders, b pixels above it.
static QImage HistogramPicture(const QStringList &limits, const QList<int> &bars)
{
    // The reference is painted in the chart's own order, since later parts cover earlier ones:
    // labels over the ends of ticks, and bars over the part of the class ticks inside the frame.
    // Changing the order would alter pixels.
    Reference expected(Size);
    // Box and fill take inclusive corners, unlike the chart's Rectangle, so the edges 315 and 139
    // appear here as 314 and 138.
    expected.box(20, 30, 314, 138, FrameGrey);
    expected.title("Histograma");
    expected.fill(15, 138, 20, 138, Qt::black);
    expected.text(10, 133, "0");
    for (int p = 20; p <= 100; p += 20) {
        expected.fill(15, 138 - p, 20, 138 - p, Qt::black);
        if (p == 100)
            expected.text(0, 33, "100");
        else
            expected.text(5, 133 - p, QString::number(p));
    }
    expected.text(15, 13, "%");
    // There is one limit more than there are bars. Tick and label are painted class by class, so a
    // label too wide for its 20 pixels is covered by the next label and does not cover it.
    for (int c = 0; c < limits.size(); ++c) {
        const int x = 40 + 20 * c;
        expected.fill(x, 134, x, 143, Qt::black);
        expected.text(x - 4, 141, limits.at(c));
    }
    // Neighbouring bars meet in one column: the first ends at x 60, where the second begins. A bar
    // of 0 becomes a flat line on row 138.
    for (int c = 0; c < bars.size(); ++c)
        expected.box(40 + 20 * c, 138 - bars.at(c), 60 + 20 * c, 138, BarYellow);
    return expected.image;
}

void TestHistogram::firstExampleWholePicture()
{
    Run run(Table({"2", "3", "3", "5", "7", "8", "8", "9", "10", "12"}), {true, false, false});
    QVERIFY(run.chart.drawn());
    const QImage expected = HistogramPicture({"2", "4,6", "7,2", "9,8", "12,4"}, {30, 20, 30, 20});
    // FirstDifference gives an empty text when the pictures match. Otherwise its text becomes the
    // failure message.
    const QString difference = FirstDifference(run.chart.picture, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Each row must list one limit more than it has bars, because the last class needs its upper limit
// written too.
void TestHistogram::examplesWholePicture_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("frequencies");
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QList<int>>("bars");
    QTest::newRow("seven values") << QStringList{"1,7", "2,3", "2,9", "3,1", "4,4", "5,2", "5,8"} << QStringList{}
                                  << QStringList{"1,7", "3,1", "4,5", "5,9"} << QList<int>{42, 28, 28};
    QTest::newRow("negative values") << QStringList{"-5", "-3", "-1"} << QStringList{}
                                     << QStringList{"-5", "-2,9", "-0,8"} << QList<int>{66, 33};
    QTest::newRow("maximum on the last limit: a flat bar between")
        << QStringList{"0", "0,8"} << QStringList{} << QStringList{"0", "0,4", "0,8", "1,2"} << QList<int>{50, 0, 50};
    QTest::newRow("frequency table") << QStringList{"10", "20", "30"} << QStringList{"2", "3", "5"}
                                     << QStringList{"10", "20,5", "31"} << QList<int>{50, 50};
    QTest::newRow("maximum beyond the last limit")
        << QStringList{"0", "0,606"} << QStringList{} << QStringList{"0", "0,3", "0,6", "0,9"} << QList<int>{50, 0, 50};
}

void TestHistogram::examplesWholePicture()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, frequencies);
    QFETCH(QStringList, limits);
    QFETCH(QList<int>, bars);
    // Values and frequencies are in columns 1 and 2 here, where examples() uses 2 and 3.
    Run run(Table(values, frequencies), {true, !frequencies.isEmpty(), false});
    QVERIFY(run.chart.drawn());
    const QString difference = FirstDifference(run.chart.picture, HistogramPicture(limits, bars));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestHistogram::approximatelyEqualSigns()
{
    Run run(Table({"1", "2", "4"}), {true, false, false});
    const QString line = run.panel.lines.value(7);
    QCOMPARE(run.panel.symbolLine, 7);
    QCOMPARE(run.panel.symbolRuns.size(), 2);
    for (const auto &[start, length] : run.panel.symbolRuns) {
        QCOMPARE(length, 2);
        QCOMPARE(line.mid(start, 2), QStringLiteral(" »"));
    }
    // The first run starts right after the "h" and the second right after the dashes. Changing the
    // text of that line moves both.
    QCOMPARE(run.panel.symbolRuns.at(0).first, 1);
    QCOMPARE(line.left(run.panel.symbolRuns.at(1).first), "h » -----------------------------");
}

// With 15 classes the last bar would span x 320 to 340, but the picture's last column is 334. The
// chart must still be drawn, at its usual size, with a panel line for every class.
void TestHistogram::fifteenClassesRunOffThePicture()
{
    QStringList cells;
    for (int i = 1; i <= 200; ++i)
        cells << QString::number(i);
    Run run(Table(cells), {true, false, false});
    QVERIFY(run.chart.drawn());
    QCOMPARE(run.panel.lines.value(2), "nº de classes (k): 15");
    QCOMPARE(run.panel.lines.size(), 13 + 15);
    // d = 199: h0 = 200 / 15 = 13,33..., h = 13,4.
    QCOMPARE(run.panel.lines.value(7), "h » ----------------------------- » 13,4");
    QCOMPARE(run.chart.picture.size(), Size);
}

// The rows put pressure on the last class: a maximum on the final limit, one beyond it, and
// numbers near the limit of double. Each list starts with its minimum, which the test relies on.
void TestHistogram::everyValueInAClass_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<double>("max");
    QTest::newRow("on the last limit") << QStringList{"0", "0,8"} << 0.8;
    QTest::newRow("beyond the last limit") << QStringList{"0", "0,606"} << 0.606;
    // n = 121: k = 11, d = 5,5045, h0 = 5,6045 / 11 = 0,5095, h = 0,5;
    // eleven classes end at 5,5.
    QStringList many{"0"};
    for (int i = 0; i < 119; ++i)
        many << "1";
    many << "5,5045";
    QTest::newRow("121 values beyond the last limit") << many << 5.5045;
    // This stays below the largest double, about 1,8E308, and has to be drawn. The refusals take
    // 1,7E308, where the last limit no longer fits.
    QTest::newRow("near the top of the double range") << QStringList{"0", "1E308"} << 1e308;
}

// The class lines cover min to max: the first lower limit is the minimum, the
// last upper limit lies above the maximum, the limits follow on, and the
// percentages of the classes holding no value are 0.
void TestHistogram::everyValueInAClass()
{
    QFETCH(QStringList, values);
    QFETCH(double, max);
    Run run(Table(values), {true, false, false});
    QVERIFY(run.chart.drawn());
    const QStringList classes = run.panel.lines.mid(13);
    // The printed k must match the number of class lines, including a class added for the maximum.
    QCOMPARE(run.panel.lines.value(2), "nº de classes (k): " + QString::number(classes.size()));
    // Splits a line such as "[0; 0,4[ - 50%" into its lower limit, upper limit and percentage, all
    // still written with decimal commas.
    static const QRegularExpression classLine(QStringLiteral("^\\[(.+); (.+)\\[ - (.+)%$"));
    Extended previousUpper = 0;
    for (int c = 0; c < classes.size(); ++c) {
        const QRegularExpressionMatch m = classLine.match(classes.at(c));
        QVERIFY2(m.hasMatch(), qPrintable(classes.at(c)));
        // The limits are read back from the printed text, so the test judges what the user sees
        // and not the values used inside.
        const Extended lower = StrToFloat(m.captured(1)), upper = StrToFloat(m.captured(2));
        QVERIFY(upper > lower);
        if (c == 0)
            QCOMPARE(lower, StrToFloat(values.first()));
        else
            QCOMPARE(lower, previousUpper);
        previousUpper = upper;
        // A class with no value shows 0 %.
        const bool holds = std::any_of(values.begin(), values.end(), [&](const QString &v) {
            const double x = double(StrToFloat(v));
            return lower <= x && x < upper;
        });
        if (!holds)
            QCOMPARE(m.captured(3), "0");
    }
    // Strictly above, since a maximum equal to the last upper limit would be left out.
    QVERIFY2(previousUpper > Extended(max), qPrintable(classes.last()));
}

// Each row gives the two columns, the ticks, the complete panel text and the number of beeps.
// Columns of different length are the case that is refused silently.
void TestHistogram::refusals_data()
{
    QTest::addColumn<QStringList>("c1");
    QTest::addColumn<QStringList>("c2");
    QTest::addColumn<ColumnTicks>("ticks");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("beeps");
    const QStringList some{"1", "2"};
    QTest::newRow("three ticked") << some << some << ColumnTicks{true, true, true}
                                  << QStringList{"Só pode seleccionar 1 coluna."} << 1;
    QTest::newRow("none ticked") << some << some << ColumnTicks{false, false, false}
                                 << QStringList{"Tem que seleccionar, pelo menos, 1 coluna."} << 1;
    QTest::newRow("empty column") << QStringList{} << some << ColumnTicks{true, false, false}
                                  << QStringList{"A coluna seleccionada tem que ter, pelo menos, uma entrada."} << 1;
    QTest::newRow("negative frequency") << some << QStringList{"1", "-1"} << ColumnTicks{true, true, false}
                                        << QStringList{"A coluna seleccionada não pode ter valores negativos."} << 1;
    QTest::newRow("different lengths: no beep") << some << QStringList{"1"} << ColumnTicks{true, true, false}
                                                << QStringList{"As duas colunas têm que ter o mesmo nº de entradas..."}
                                                << 0;
    QTest::newRow("frequencies adding up to 0") << some << QStringList{"0", "0"} << ColumnTicks{true, true, false}
                                                << QStringList{"As frequências somam 0: não é possível construir o histograma."}
                                                << 1;
    // 1E400 is a well-formed number but far above the largest double, so it is refused for its
    // size.
    QTest::newRow("value beyond double") << QStringList{"1", "1E400"} << some << ColumnTicks{true, false, false}
                                         << QStringList{ValuesTooLargeLine} << 1;
    // 5E9 is larger than 2^32 = 4294967296, so it fits no 32-bit count, signed or not.
    QTest::newRow("frequency beyond 32 bits") << some << QStringList{"1", "5E9"} << ColumnTicks{true, true, false}
                                              << QStringList{ValuesTooLargeLine} << 1;
    // Each frequency fits in a signed 32-bit number, whose limit is 2147483647, but the two
    // together do not. The empty lines send this row into the separate branch of refusals().
    QTest::newRow("class count beyond 32 bits") << some << QStringList{"2000000000", "2000000000"}
                                                << ColumnTicks{false, false, false} << QStringList{} << 0;
    QTest::newRow("last limit beyond double") << QStringList{"0", "1,7E308"} << some << ColumnTicks{true, false, false}
                                              << QStringList{ValuesTooLargeLine} << 1;
    // The values are 100 apart, while doubles near 1E20 are 16384 apart. Adding a class width to a
    // limit of that size would leave the double unchanged, and the classes would have no extent.
    QTest::newRow("width lost at this magnitude") << QStringList{"1E20", "1,000000000000000001E20"} << some
                                                  << ColumnTicks{true, false, false} << QStringList{ValuesTooLargeLine}
                                                  << 1;
}

void TestHistogram::refusals()
{
    QFETCH(QStringList, c1);
    QFETCH(QStringList, c2);
    QFETCH(ColumnTicks, ticks);
    QFETCH(QStringList, lines);
    QFETCH(int, beeps);
    if (lines.isEmpty()) { // both rows land in one class: 4E9 does not fit its count
        CountingBeeper beeper;
        RecordingPanel panel;
        // Calls the frequency drawing directly, with its columns given by number, so the ticks
        // play no part. Only c2 is taken from the data row, and the two equal values make both
        // weights add up in one class.
        const ChartResult chart = DrawFrequencyHistogram(Table({"1", "1"}, c2), 1, 2, Size, beeper, panel);
        QVERIFY(!chart.drawn());
        QCOMPARE(panel.lines, QStringList{ValuesTooLargeLine});
        QCOMPARE(beeper.count, 1);
        return;
    }
    Run run(Table(c1, c2), ticks);
    QVERIFY(!run.chart.drawn());
    // A refusal prints its one message and nothing of the rules block.
    QCOMPARE(run.panel.lines, lines);
    QCOMPARE(run.beeper.count, beeps);
}

void TestHistogram::lastLineNeverNegative()
{
    // Values 1 to 8, one per class of width 0,9, weighing 1427 six times,
    // then 1438 and 0 (42 more rows of 8 weighing 0 make n = 50, k = 8), out
    // of S = 10000: 14,27 % shows 14,3 and 14,38 % shows 14,4, so the first
    // seven lines add up to 100,2 and the empty last class has nothing left.
    QStringList values{"1", "2", "3", "4", "5", "6", "7", "8"};
    QStringList weights{"1427", "1427", "1427", "1427", "1427", "1427", "1438", "0"};
    // The extra rows weigh nothing, so they leave S at 10000. They are there for the number of
    // rows, which sets k.
    for (int i = 0; i < 42; ++i) {
        values << "8";
        weights << "0";
    }
    Run run(Table(values, weights), {true, true, false});
    QVERIFY(run.chart.drawn());
    const QStringList classes = run.panel.lines.mid(13);
    QCOMPARE(classes.size(), 8);
    for (int c = 0; c < 6; ++c)
        QVERIFY2(classes.at(c).endsWith(" - 14,3%"), qPrintable(classes.at(c)));
    // Six times 14,3 plus 14,4 is 100,2, so subtracting from 100 would give the last class -0,2.
    // The line below expects 0 in its place.
    QCOMPARE(classes.at(6), "[6,4; 7,3[ - 14,4%");
    QCOMPARE(classes.at(7), "[7,3; 8,2[ - 0%");
}

// In these rows h comes out as 0, and 0,1 is used in its place. All values then fall into the
// first class, and the remaining classes are still listed with 0 %.
void TestHistogram::widthRoundedToZero_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("classes");
    QTest::newRow("one value") << QStringList{"3"} << QStringList{"[3; 3,1[ - 100%"};
    QTest::newRow("equal values") << QStringList{"5", "5", "5", "5", "5"}
                                  << QStringList{"[5; 5,1[ - 100%", "[5,1; 5,2[ - 0%", "[5,2; 5,3[ - 0%"};
    // The spread is 0,004, so the width before rounding is far below 0,01 and is cut to 0 although
    // the values differ.
    QTest::newRow("spread below 0,01") << QStringList{"1", "1,001", "1,002", "1,004"}
                                       << QStringList{"[1; 1,1[ - 100%", "[1,1; 1,2[ - 0%"};
}

void TestHistogram::widthRoundedToZero()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, classes);
    Run run(Table(values), {true, false, false});
    QVERIFY(run.chart.drawn());
    QCOMPARE(run.panel.lines, Rules(int(classes.size()), "0,1") + classes);
    // A full bar has its top on row 138 - 100 = 38, still below the frame's upper edge at 30, so
    // the grey above it can be checked.
    VerifyBar(run.chart.picture, 1, 100);
}

void TestHistogram::describesItsColumns()
{
    Table table({"1"}, {"2"}, {"3"});
    // Row 0 of a column holds its title. Column 3 is left without one and is therefore described
    // by its number.
    table.setCell(1, 0, "Notas");
    CountingBeeper beeper;
    RecordingPanel panel;
    QCOMPARE(DrawHistogram(table, {true, false, false}, Size, beeper, panel).description, "Histograma — Notas");
    // With two ticks the left column gives the values and the right one the frequencies, also when
    // the ticked columns are not neighbours.
    QCOMPARE(DrawHistogram(table, {true, false, true}, Size, beeper, panel).description,
             "Histograma — valores: Notas; frequências: Coluna 3");
}

QTEST_MAIN(TestHistogram)
#include "tst_histogram.moc"

// The bar chart: selection and column refusals, the scale, the bars and their
// labels, the zero marker, and the edge cases where the formulas give out.
#include "ChartTesting.h"
#include "charts/BarChart.h"
#include "charts/ChartFrame.h"

#include <QtTest>

using namespace numivo;
using namespace charttest;

namespace {

const QSize Size(335, 153);
constexpr int Base = 139; // y0 = H - 14: bars end one row above it

// The constructor draws at once; panel and beeper then hold what that one drawing wrote and how
// often it beeped.
struct Run {
    RecordingPanel panel;
    CountingBeeper beeper;
    ChartResult chart;
    Run(const DataTable &table, ColumnTicks ticks) { chart = DrawBarChart(table, ticks, Size, beeper, panel); }
};

// The panel's whole content after a successful drawing with a new panel; a line too many or too
// few fails the comparison.
const QStringList Explanation{QString(60, QLatin1Char('-')), "Neste gráfico de barras, as barras",
                              "são dispostas verticalmente, sendo", "a altura de cada barra igual à",
                              "frequência absoluta."};

// The bar's outline and fill where Rectangle(x, Base - height, x + width, Base) puts them.
void VerifyBar(const QImage &image, int x, int width, int height)
{
    // Rows count downwards: a height of 20 gives top 119, and the bar's last row is 138.
    const int top = Base - height;
    // With height 0 the top would be Base, one row below the frame, where no outline can be asked
    // for; only the absence of fill is checked.
    if (height == 0) {
        // A failing check leaves VerifyBar alone: the failure is recorded and the calling test
        // goes on with its next line.
        QVERIFY(At(image, x + width / 2, Base - 2) != Rgb(ChartColor::Bar));
        return;
    }
    // Only the top and the two sides are checked. The bar's bottom row falls on the frame's lower
    // edge, row 138, so it would prove nothing about the bar.
    for (int px = x; px < x + width; ++px)
        QCOMPARE(At(image, px, top), 0u);
    for (int py = top; py < Base; ++py) {
        QCOMPARE(At(image, x, py), 0u);
        QCOMPARE(At(image, x + width - 1, py), 0u);
    }
    // A bar of one or two pixels in either direction is all outline and has no fill to sample.
    if (width > 2 && height > 2)
        QCOMPARE(At(image, x + width / 2, top + 1), Rgb(ChartColor::Bar));
    // Nothing of the bar above its top row.
    QVERIFY(At(image, x + width / 2, top - 1) != Rgb(ChartColor::Bar));
    // Black here would mean an outline that starts a row too high, which the check for the fill
    // colour alone would let through.
    QVERIFY(At(image, x + width / 2, top - 1) != 0u);
}

} // namespace

// QTest runs each slot as a test, except those ending in _data, which fill the table of rows for
// the slot of the same name.
class TestBarChart : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void workedExampleWholePicture();
    void scaleTop_data();
    void scaleTop();
    void refusals_data();
    void refusals();
    void frequencyColumn();
    void equalValuesShareABar();
    void zeroMarkerAfterLastNegative();
    void allFrequenciesZero();
    void manyDistinctValues_data();
    void manyDistinctValues();
    void describesItsColumns();
};

void TestBarChart::workedExample()
{
    // The distinct values 1, 2 and 3 occur 1, 1 and 3 times. The scale goes up to 5 over 100 rows,
    // so one unit is 20 rows and the heights are 20, 20 and 60.
    Run run(Table({"3", "1", "3", "2", "3"}), {true, false, false});
    QVERIFY(run.chart.drawn());
    QCOMPARE(run.beeper.count, 1);
    QCOMPARE(run.panel.lines, Explanation);
    const QImage &image = run.chart.picture;
    QCOMPARE(image.size(), Size);

    // U = 255 - 6 = 249, b = 83.
    const int xs[] = {40, 126, 212}, heights[] = {20, 20, 60};
    // Two gaps of 3 pixels leave 249 of the 255 for three bars of 83, so each bar starts 86 pixels
    // after the one before it. Labels are centred under their bars.
    for (int i = 0; i < 3; ++i) {
        VerifyBar(image, xs[i], 83, heights[i]);
        const QString label = QString::number(i + 1);
        QVERIFY2(ShowsText(image, xs[i] + int((83 - LabelWidth(label)) / 2), 140, label), qPrintable(label));
    }
    // Ticks from x 25 to 29 and white grid lines from 30 to 304 on their rows.
    // Left of a tick, x 24 shows the scale label whose box holds the row, as
    // the label alone draws it there (its box white, its glyph's pixels).
    for (int y : {138, 119, 99, 79, 59, 39}) {
        for (int x = 25; x < 30; ++x)
            QCOMPARE(At(image, x, y), 0u);
        // Whole division finds the label level with the tick: row 138 gives 0, row 119 gives 1 and
        // row 39 gives 5.
        const int k = (139 - y) / 20;
        const QString label = QString::number(k);
        Reference alone(Size);
        // Label 0 needs its own case: the formula for the others would put it at row 133, but it
        // stands at 132.
        alone.text(25 - LabelWidth(label), k == 0 ? 132 : 139 - 20 * k - 6, label);
        QCOMPARE(At(image, 24, y), At(alone.image, 24, y));
    }
    // Row 138 is left out because it has a tick but no grid line. The sampled columns keep clear
    // of the bars, which cover x 40 to 294 and hide the lines; at 30 and 304 the white also
    // replaces the frame's side edges.
    for (int y : {119, 99, 79, 59, 39}) {
        for (int x : {30, 35, 39, 300, 304})
            QCOMPARE(At(image, x, y), Rgb(ChartColor::White));
        QCOMPARE(At(image, 305, y), Rgb(ChartColor::White)); // outside the frame: the white of the bitmap
        QCOMPARE(At(image, 35, y + 1), Rgb(ChartColor::Frame));
    }
    // Scale labels 0 to 5, each ending at x 25.
    QVERIFY(ShowsText(image, 25 - LabelWidth("0"), 153 - 21, "0"));
    for (int k = 1; k <= 5; ++k) {
        const QString label = QString::number(k);
        QVERIFY2(ShowsText(image, 25 - LabelWidth(label), 139 - 20 * k - 6, label), qPrintable(label));
    }
}

// Takes the data of workedExample but compares every pixel, so a stray mark between that test's
// sampled points fails here. The order of painting matters, since later shapes cover earlier ones:
// frame, grid lines, then bars.
void TestBarChart::workedExampleWholePicture()
{
    Run run(Table({"3", "1", "3", "2", "3"}), {true, false, false});
    QVERIFY(run.chart.drawn());
    Reference expected(Size);
    expected.box(30, 30, 304, 138, FrameGrey);
    expected.title("Gráfico de barras");
    expected.fill(25, 138, 29, 138, Qt::black);
    for (int y : {119, 99, 79, 59, 39}) {
        expected.fill(25, y, 29, y, Qt::black);
        expected.fill(30, y, 304, y, Qt::white);
    }
    expected.text(25 - LabelWidth("0"), 132, "0");
    for (int k = 1; k <= 5; ++k)
        expected.text(25 - LabelWidth(QString::number(k)), 139 - 20 * k - 6, QString::number(k));
    // Bars 83 wide from x 40, 126 and 212, standing on row 138.
    const int xs[] = {40, 126, 212}, tops[] = {119, 119, 79};
    // The corners given to box belong to the shape, so a width of 83 ends at x + 82.
    for (int i = 0; i < 3; ++i) {
        expected.box(xs[i], tops[i], xs[i] + 82, 138, BarYellow);
        const QString label = QString::number(i + 1);
        expected.text(xs[i] + (83 - LabelWidth(label)) / 2, 140, label);
    }
    // An empty text means equal pictures; otherwise it becomes the failure message.
    const QString difference = FirstDifference(run.chart.picture, expected.image);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestBarChart::scaleTop_data()
{
    // The top is the smallest multiple of 5 not below the largest frequency. The rows sit on both
    // sides of the steps: 5 stays 5, while 6 goes to 10.
    QTest::addColumn<int>("count");  // rows holding the one value
    QTest::addColumn<int>("top");    // T
    QTest::newRow("1") << 1 << 5;
    QTest::newRow("5") << 5 << 5;
    QTest::newRow("6") << 6 << 10;
    QTest::newRow("10") << 10 << 10;
    QTest::newRow("11") << 11 << 15;
    QTest::newRow("199") << 199 << 200;
    QTest::newRow("200") << 200 << 200;
}

void TestBarChart::scaleTop()
{
    QFETCH(int, count);
    QFETCH(int, top);
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << "7,5";
    // Column 1 is empty and yet nothing is refused, since only the ticked column 2 counts.
    Run run(Table({}, cells), {false, true, false});
    QVERIFY(run.chart.drawn());
    // Heights are cut to whole rows: 11 of 15 gives 1100 / 15 = 73, and 199 of 200 gives 99, one
    // row short of the full 100.
    const QImage &image = run.chart.picture;
    // One bar, W - 80 = 255 wide; full height when the count is a multiple of 5.
    VerifyBar(image, 40, 255, count * 100 / top);
    // The top is a multiple of 5, so the step is whole: 15 gives labels 3, 6, 9, 12 and 15. The
    // labels' rows stay the same for any top.
    const int step = top / 5;
    for (int k = 1; k <= 5; ++k) {
        const QString label = QString::number(k * step);
        QVERIFY2(ShowsText(image, 25 - LabelWidth(label), 139 - 20 * k - 6, label), qPrintable(label));
    }
    QVERIFY(ShowsText(image, 40 + int((255 - LabelWidth("7,5")) / 2), 140, "7,5"));
}

void TestBarChart::refusals_data()
{
    QTest::addColumn<QStringList>("c1");
    QTest::addColumn<QStringList>("c2");
    QTest::addColumn<QStringList>("c3");
    QTest::addColumn<ColumnTicks>("ticks");
    QTest::addColumn<QStringList>("lines");
    const QStringList some{"1", "2"};
    QTest::newRow("three ticked") << some << some << some << ColumnTicks{true, true, true}
                                  << QStringList{"Só pode seleccionar, no máximo, 2 colunas."};
    QTest::newRow("none ticked") << some << some << some << ColumnTicks{false, false, false}
                                 << QStringList{"Tem que seleccionar, pelo menos, 1 coluna."};
    QTest::newRow("empty column") << QStringList{} << some << some << ColumnTicks{true, false, false}
                                  << QStringList{"A coluna seleccionada tem que ter, pelo menos, uma entrada."};
    QTest::newRow("invalid value") << QStringList{"1", "x"} << some << some << ColumnTicks{true, false, false}
                                   << QStringList{"A coluna seleccionada tem valores inválidos."};
    // The sign matters only in the frequency column; negative values in the first ticked column
    // are drawn, as zeroMarkerAfterLastNegative shows.
    QTest::newRow("negative frequency") << some << QStringList{"1", "-2"} << some << ColumnTicks{true, true, false}
                                        << QStringList{"A coluna seleccionada não pode ter valores negativos."};
    QTest::newRow("different lengths") << some << QStringList{"1", "2", "3"} << some << ColumnTicks{true, true, false}
                                       << QStringList{"As duas colunas têm que ter o mesmo nº de entradas..."};
    // 3E9 alone is above 2147483647, the largest signed 32-bit number.
    QTest::newRow("frequency beyond 32 bits") << some << QStringList{"1", "3E9"} << some << ColumnTicks{true, true, false}
                                              << QStringList{ValuesTooLargeLine};
    // Each frequency fits in 32 bits, but both belong to the value 4 and together make 4000000000,
    // so checking the cells one by one is not enough.
    QTest::newRow("frequencies adding up beyond 32 bits")
        << QStringList{"4", "4"} << some << QStringList{"2000000000", "2000000000"} << ColumnTicks{true, false, true}
        << QStringList{ValuesTooLargeLine};
}

// A refusal gives no picture, one beep and only its own line: the explanation of a drawn chart
// must not appear.
void TestBarChart::refusals()
{
    QFETCH(QStringList, c1);
    QFETCH(QStringList, c2);
    QFETCH(QStringList, c3);
    QFETCH(ColumnTicks, ticks);
    QFETCH(QStringList, lines);
    Run run(Table(c1, c2, c3), ticks);
    QVERIFY(!run.chart.drawn());
    QCOMPARE(run.panel.lines, lines);
    QCOMPARE(run.beeper.count, 1);
}

void TestBarChart::frequencyColumn()
{
    // 2,9 counts 2 and 0,5 counts 0; value 5 adds up to 0 and still gets its label.
    Run run(Table({"1", "5", "1", "3", "5"}, {}, {"2,9", "0,5", "1", "4", "0"}), {true, false, true});
    QVERIFY(run.chart.drawn());
    QCOMPARE(run.panel.lines, Explanation);
    // Entries (1, 3), (3, 4), (5, 0); Fmax 4, T 5; U = 249, b = 83.
    VerifyBar(run.chart.picture, 40, 83, 60);
    VerifyBar(run.chart.picture, 126, 83, 80);
    // A value with frequency 0 keeps its place and width in the layout; only its bar is missing.
    VerifyBar(run.chart.picture, 212, 83, 0);
    QVERIFY(ShowsText(run.chart.picture, 212 + int((83 - LabelWidth("5")) / 2), 140, "5"));
}

// Values are matched as numbers, not as text, so 2 and 2,0 fall together under the label 2.
void TestBarChart::equalValuesShareABar()
{
    Run run(Table({"1", "2", "2,0"}), {true, false, false});
    // Two entries: U = 252, b = 126; 1 once, 2 twice, T = 5.
    VerifyBar(run.chart.picture, 40, 126, 20);
    VerifyBar(run.chart.picture, 169, 126, 40);
    QVERIFY(ShowsText(run.chart.picture, 169 + int((126 - LabelWidth("2")) / 2), 140, "2"));
}

void TestBarChart::zeroMarkerAfterLastNegative()
{
    Run run(Table({"4", "-1", "0", "-2"}), {true, false, false});
    const QImage &image = run.chart.picture;
    // K = 4: U = 246, b = 61; bars at 40, 104, 168, 232; -1 is the second.
    const int marker = 104 + 61 + 1;
    // Bar 2 ends at x 164 and bar 3 starts at 168, so the marker at 166 is the middle of the gap.
    // It runs from just under the frame's top edge to one row below the bars.
    for (int y = 31; y <= 139; ++y)
        QCOMPARE(At(image, marker, y), 0u);
    QVERIFY(ShowsText(image, marker, 140, "0", ChartColor::Red));
    VerifyBar(image, 168, 61, 20);
}

void TestBarChart::allFrequenciesZero()
{
    // Both frequencies count as 0, and rounding 0 up to a multiple of 5 would leave a scale of no
    // length. The scale must still run from 0 to 5, and the chart is drawn, where the pie chart
    // refuses such data.
    Run run(Table({"1", "2"}, {"0,5", "0"}), {true, true, false});
    QVERIFY(run.chart.drawn());
    const QImage &image = run.chart.picture;
    for (int k = 1; k <= 5; ++k) {
        const QString label = QString::number(k);
        QVERIFY2(ShowsText(image, 25 - LabelWidth(label), 139 - 20 * k - 6, label), qPrintable(label));
    }
    VerifyBar(image, 40, 126, 0);
    VerifyBar(image, 169, 126, 0);
}

void TestBarChart::manyDistinctValues_data()
{
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("pitch"); // b + 3 with the formula's b
    // The formula is b = (255 - 3 (K - 1)) div K; for K = 64 that is 66 div 64 = 1.
    QTest::newRow("64: b = 1") << 64 << 4;
    // 63 div 65 = 0.
    QTest::newRow("65: b = 0") << 65 << 3;
    // -342 div 200 = -1, cut towards zero, so the places still move right by 2.
    QTest::newRow("200: b = -1") << 200 << 2;
}

void TestBarChart::manyDistinctValues()
{
    QFETCH(int, values);
    QFETCH(int, pitch);
    QStringList cells;
    for (int i = 0; i < values; ++i)
        cells << QString::number(i);
    Run run(Table(cells), {true, false, false});
    QVERIFY(run.chart.drawn());
    const QImage &image = run.chart.picture;
    // Each value once: T = 5, height 20; bars one pixel wide at the formula's places.
    for (int i = 0; i < values && 40 + pitch * i < 300; ++i) {
        // With 64 and 65 values the last bars lie at 292 and 232, so all are checked. With 200 the
        // places would run on to 438, past the frame, and the limit of 300 stops after 130 of
        // them.
        const int x = 40 + pitch * i;
        for (int y = Base - 20; y < Base; ++y)
            QCOMPARE(At(image, x, y), 0u);
        QVERIFY(At(image, x, Base - 21) != 0u);
    }
}

void TestBarChart::describesItsColumns()
{
    Table table({"1"}, {"2"}, {"3"});
    // Row 0 holds the column's title, and columns count from 1. Column 2 keeps no title of its
    // own, so the description falls back on its number.
    table.setCell(3, 0, "Idades");
    CountingBeeper beeper;
    RecordingPanel panel;
    QCOMPARE(DrawBarChart(table, {false, false, true}, Size, beeper, panel).description,
             "Gráfico de barras — Idades");
    // With two columns ticked, the left one gives the values and the right one the frequencies.
    QCOMPARE(DrawBarChart(table, {false, true, true}, Size, beeper, panel).description,
             "Gráfico de barras — valores: Coluna 2; frequências: Idades");
}

// The class with Q_OBJECT is declared in a .cpp, so its moc code has to be included here for the
// program to link.
QTEST_MAIN(TestBarChart)
#include "tst_barchart.moc"

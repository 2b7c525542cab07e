// The box plot and the pie chart: positions worked by hand (the frame, the
// scale, a box's five edges, the sectors' boundaries, the legend), the panel
// lines, and the refusals, which draw nothing.
#include "ChartTesting.h"
#include "charts/BoxPlot.h"
#include "charts/ChartDrawing.h"
#include "charts/ChartFrame.h"
#include "charts/PieChart.h"
#include "charts/SectorStyles.h"

#include <QtTest>

using namespace numivo;
using namespace charttest;

namespace {

// The frame of margin 20 then spans x 20 to 314 (335 - 20 - 1) and y 30 to 138; the fixed pixel
// numbers in the tests hold for this size alone.
const QSize Size(335, 153);
const QString Rule = QString(34, QLatin1Char('-'));

// The panel, the beeper and the chart are held by value, so a test can still read them after the
// drawing call has returned.
struct Run {
    RecordingPanel panel;
    CountingBeeper beeper;
    ChartResult chart;
};

Run Box(const DataTable &table, ColumnTicks ticks, QuartileRule rule = QuartileRule::Halves)
{
    Run run;
    run.chart = DrawBoxPlot(table, ticks, rule, Size, run.beeper, run.panel);
    return run;
}

Run Pie(const DataTable &table, ColumnTicks ticks)
{
    Run run;
    run.chart = DrawPieChart(table, ticks, Size, run.beeper, run.panel);
    return run;
}

using Cells = QList<QStringList>;

// Needs three characters, one for each column: "110" ticks the first two. A character other than 1
// leaves its column unticked; a shorter string would be read past its end.
ColumnTicks Ticks(const QString &marks) { return {marks[0] == u'1', marks[1] == u'1', marks[2] == u'1'}; }

// The frame of margin 20, as every chart draws it.
void VerifyFrame(const QImage &image)
{
    QCOMPARE(At(image, 20, 30), 0u);
    QCOMPARE(At(image, 314, 138), 0u);
    QCOMPARE(At(image, 19, 80), 0xFFFFFFu);
    QCOMPARE(At(image, 315, 80), 0xFFFFFFu);
    QCOMPARE(At(image, 21, 31), Rgb(FrameGrey));
}

} // namespace

class TestBoxPlotAndPie : public QObject {
    Q_OBJECT
private slots:
    // 0, 20, 40, 60, 100: Q1 = 10, Me = 40, Q3 = 80 by the halves; the scale
    // runs 0 to 100 in steps of 20 from the labels' right (24 + width + 12)
    // to 335 - 32 = 303; v lies at L + (v (303 - L) + 50) div 100.
    void boxByHand()
    {
        const Table table({"60", "0", "100", "20", "40"});
        const Run run = Box(table, {true, false, false});
        QVERIFY(run.chart.drawn());
        const QImage &image = run.chart.picture;
        VerifyFrame(image);
        const int L = 24 + LabelWidth("Coluna 1") + 12, R = 303;
        auto x = [&](int v) { return L + (v * (R - L) + 50) / 100; };
        // One box: band 96 pixels from y 34, centre 82, 12 pixels each way.
        const int y = 82, top = 70, bottom = 94;
        QVERIFY(BlackColumn(image, x(10), top, bottom));
        QVERIFY(BlackColumn(image, x(80), top, bottom));
        QVERIFY(BlackRow(image, top, x(10), x(80)));
        QVERIFY(BlackRow(image, bottom, x(10), x(80)));
        QVERIFY(BlackColumn(image, x(40), top, bottom));
        QCOMPARE(At(image, x(10) + 1, top + 1), Rgb(BarYellow));
        QCOMPARE(At(image, x(80) - 1, bottom - 1), Rgb(BarYellow));
        QCOMPARE(At(image, x(10) - 1, top), Rgb(FrameGrey));
        // Whiskers and their ends, 5 pixels up and down.
        QVERIFY(BlackRow(image, y, x(0), x(10)));
        QVERIFY(BlackRow(image, y, x(80), x(100)));
        QVERIFY(BlackColumn(image, x(0), y - 5, y + 5));
        QVERIFY(BlackColumn(image, x(100), y - 5, y + 5));
        QCOMPARE(At(image, x(0), y - 6), 0xFFFFFFu); // the grid line at 0
        QCOMPARE(At(image, x(100) + 1, y), Rgb(FrameGrey));
        QCOMPARE(At(image, x(0) - 1, y), Rgb(FrameGrey));
        // Ticks of 0, 20, ..., 100 on the frame's lower edge, numbers under them.
        for (int v = 0; v <= 100; v += 20) {
            QVERIFY2(BlackColumn(image, x(v), 134, 138), qPrintable(QString::number(v)));
            QCOMPARE(At(image, x(v), 133), 0xFFFFFFu);
            QCOMPARE(At(image, x(v), 31), 0xFFFFFFu);
            const QString label = QString::number(v);
            QVERIFY(ShowsText(image, x(v) - LabelWidth(label) / 2, 140, label));
        }
        QVERIFY(ShowsText(image, 24, y - 6, "Coluna 1"));
        QCOMPARE(run.chart.description, QStringLiteral("Diagrama de extremos e quartis — Coluna 1"));
        QCOMPARE(run.beeper.count, 1);
        QCOMPARE(run.panel.lines,
                 QStringList({Rule, "Diagrama de extremos e quartis", "", "Coluna 1", "mínimo: 0", "Q1: 10",
                              "mediana: 40", "Q3: 80", "máximo: 100"})
                     // How they were found, worked with the data's values.
                     + QStringList({"Quartis: regra das metades, n = 5.", "Por ordem crescente, x(1) a x(5):",
                                    "0; 20; 40; 60; 100.", "n = 5 é ímpar: a mediana é", "o dado do meio.",
                                    "Me = x(3) = 40.", "Metade inferior: x(1) a x(2);",
                                    "metade superior: x(4) a x(5);", "a mediana, x(3), fica de fora.",
                                    "Q1 é a mediana da metade inferior:", "Q1 = (x(1) + x(2))/2",
                                    "   = (0 + 20)/2 = 10.", "Q3 é a mediana da metade superior:",
                                    "Q3 = (x(4) + x(5))/2", "   = (60 + 100)/2 = 80."}));
    }

    // The percentiles move the box: Q1 = x2 = 20, Q3 = x4 = 60.
    void boxByPercentiles()
    {
        const Table table({"60", "0", "100", "20", "40"});
        const Run run = Box(table, {true, false, false}, QuartileRule::Percentiles);
        const QImage &image = run.chart.picture;
        const int L = 24 + LabelWidth("Coluna 1") + 12, R = 303;
        auto x = [&](int v) { return L + (v * (R - L) + 50) / 100; };
        QVERIFY(BlackColumn(image, x(20), 70, 94));
        QVERIFY(BlackColumn(image, x(60), 70, 94));
        // By the halves the box would start at 10 and this pixel, one row under its top edge,
        // would be yellow; grey shows that the edge has moved to 20.
        QCOMPARE(At(image, x(20) - 1, 71), Rgb(FrameGrey));
        // Indexes 0 to 4 hold the heading lines and the minimum, 5 to 7 the quartiles and the
        // median, 8 the maximum and 9 the rule's name.
        QCOMPARE(run.panel.lines.mid(5, 3), (QStringList{"Q1: 20", "mediana: 40", "Q3: 60"}));
        QCOMPARE(run.panel.lines[9], QStringLiteral("Quartis: percentis, n = 5."));
    }

    // Three columns on one scale (0 to 100 from the widest title), boxes
    // centred at y 50, 82 and 114; a column of one value draws a line.
    void threeBoxesOnOneScale()
    {
        // The three boxes share 96 rows, 32 each, so the first centre is 34 + 16 = 50. The height
        // stays 12 pixels each way: the first box covers 38 to 62.
        const Table table({"0", "100"}, {"50"}, {"20", "30", "40", "60"});
        const Run run = Box(table, {true, true, true});
        QVERIFY(run.chart.drawn());
        const QImage &image = run.chart.picture;
        const int L = 24 + LabelWidth("Coluna 1") + 12, R = 303;
        auto x = [&](int v) { return L + (v * (R - L) + 50) / 100; };
        QVERIFY(BlackColumn(image, x(0), 38, 62));   // Q1 = 0 of column 1
        QVERIFY(BlackColumn(image, x(100), 38, 62)); // Q3 = 100
        QVERIFY(BlackColumn(image, x(50), 70, 94));  // the one value
        // All five numbers of this column are 50, so box and whiskers fall on one x. The grid has
        // no line at 50, which leaves both neighbours grey.
        QCOMPARE(At(image, x(50) - 1, 82), Rgb(FrameGrey));
        QCOMPARE(At(image, x(50) + 1, 82), Rgb(FrameGrey));
        QVERIFY(BlackColumn(image, x(25), 102, 126)); // (20 + 30)/2
        QVERIFY(BlackColumn(image, x(50), 102, 126)); // (40 + 60)/2
        QVERIFY(BlackRow(image, 114, x(20), x(25)));
        QVERIFY(ShowsText(image, 24, 44, "Coluna 1"));
        QVERIFY(ShowsText(image, 24, 76, "Coluna 2"));
        QVERIFY(ShowsText(image, 24, 108, "Coluna 3"));
        QCOMPARE(run.chart.description,
                 QStringLiteral("Diagrama de extremos e quartis — Coluna 1; Coluna 2; Coluna 3"));
    }

    void scale_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<QString>("expected"); // first, last, step
        QTest::newRow("0 to 100") << 0.0 << 100.0 << "0 100 20";
        QTest::newRow("2 to 12") << 2.0 << 12.0 << "2 12 2";
        QTest::newRow("1 to 15") << 1.0 << 15.0 << "0 15 5";
        QTest::newRow("decimals") << 0.12 << 0.57 << "0,1 0,6 0,1";
        QTest::newRow("negative") << -7.0 << 3.0 << "-8 4 2";
        QTest::newRow("one value") << 5.0 << 5.0 << "4 6 0,5";
        QTest::newRow("one large value") << 1000.0 << 1000.0 << "900 1100 50";
        QTest::newRow("large and close") << 1e20 << 1.0000000000000002e20 << "1E20 1E20 5000";
    }
    void scale()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(QString, expected);
        const RoundScale s = RoundScaleFor(lo, hi, 50, 300);
        QCOMPARE(FloatToStr(s.first) + " " + FloatToStr(s.last) + " " + FloatToStr(s.step), expected);
        QCOMPARE(s.x(s.first), 50);
        QCOMPARE(s.x(s.last), 300);
    }

    // Long numbers under the scale's ends stay whole inside the picture.
    void scaleNumbersStayInside_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("close together") << QStringList{"123456789012,31", "123456789012,38"} << QStringList{};
        QTest::newRow("far apart") << QStringList{"10000000,1"} << QStringList{"123456789012,38"};
        QTest::newRow("negative") << QStringList{"-123456789012,31", "-123456789012,38"} << QStringList{};
    }
    void scaleNumbersStayInside()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        const Table table(first, second);
        // An empty second column must stay unticked, or the plot would be refused for having no
        // entry in it.
        const Run run = Box(table, {true, !second.isEmpty(), false});
        QVERIFY(run.chart.drawn());
        const QImage &picture = run.chart.picture;
        // The numbers stand in the 14 rows under the frame, 139 to 152. Two white pixel columns at
        // each side mean that none of them reaches the picture's edge.
        for (int y = Size.height() - 14; y < Size.height(); ++y)
            for (const int x : {0, 1, Size.width() - 2, Size.width() - 1})
                QVERIFY2(At(picture, x, y) == 0xFFFFFFu, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }

    // The numbers under the scale keep 4 pixels apart, every other one left
    // out where all of them would come closer: long numbers in small steps,
    // beside a long or a short title.
    void scaleNumbersKeepApart_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("all"); // every number fits
        QTest::newRow("small numbers") << "0" << "10" << "Notas" << true;
        QTest::newRow("hundredths, short title") << "123456" << "123456,01" << "C" << false;
        QTest::newRow("tens, long title") << "123456" << "123481" << "Notas de matemática" << false;
        QTest::newRow("units, long title") << "1234567" << "1234572" << "Notas de matemática" << false;
        QTest::newRow("tenths, long title") << "1234567" << "1234567,4" << "Notas de matemática" << false;
    }
    void scaleNumbersKeepApart()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, title);
        QFETCH(bool, all);
        FiveNumbers box{title, StrToFloat(from), StrToFloat(from), (StrToFloat(from) + StrToFloat(to)) / 2,
                        StrToFloat(to), StrToFloat(to)};
        const ChartResult chart = BoxPlotPicture({box}, Size);
        // The numbers as the drawing wrote them, each with its width.
        struct Numbers : ImageCanvas {
            Numbers() : ImageCanvas(Size.width(), Size.height()) {}
            QList<QPair<int, int>> placed; // left, width
            void textOut(int x, int y, const QString &text) override
            {
                if (y == Size.height() - 13)
                    placed.append({x, textWidth(text)});
                ImageCanvas::textOut(x, y, text);
            }
        } numbers;
        chart.drawing->replay(numbers);
        // The ticks rise from the frame's lower edge.
        int ticks = -1;
        for (int x = 21; x < Size.width() - 21; ++x)
            ticks += At(chart.picture, x, Size.height() - 17) == 0;
        QVERIFY(ticks >= 4);
        QCOMPARE(numbers.placed.size(), all ? ticks + 1 : ticks / 2 + 1);
        for (qsizetype i = 1; i < numbers.placed.size(); ++i) {
            const int gap = numbers.placed[i].first - (numbers.placed[i - 1].first + numbers.placed[i - 1].second);
            QVERIFY2(gap >= 4, qPrintable(QStringLiteral("%1 pixels between numbers %2 and %3").arg(gap).arg(i).arg(i + 1)));
        }
    }

    // 10000000,1 / 0,05 falls a hair short of 200000002 in binary: the
    // scale still starts at the value itself, not one step before it, and
    // ends at the last.
    void scaleOfDecimalPartss()
    {
        const RoundScale s = RoundScaleFor(StrToFloat("10000000,1"), StrToFloat("10000000,3"), 50, 300);
        QCOMPARE(FloatToStr(s.first) + " " + FloatToStr(s.last) + " " + FloatToStr(s.step),
                 QStringLiteral("10000000,1 10000000,3 0,05"));
    }

    void boxRefusals_data()
    {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("beeps");
        QTest::newRow("none ticked") << Cells{{"1"}} << "000"
                                     << QStringList{"Tem que seleccionar, pelo menos, 1 coluna."} << 1;
        QTest::newRow("categories") << Cells{{"Azul", "Verde"}} << "100"
                                    << QStringList{"'Coluna 1', linha 1: 'Azul' não é um número."} << 1;
        QTest::newRow("each column told")
            << Cells{{"1"}, {}, {"1", "", "2"}} << "111"
            << QStringList{"'Coluna 2' não tem dados.", "'Coluna 3', linha 2: falta o valor."} << 2;
        QTest::newRow("beyond doubles") << Cells{{"1E400", "1"}} << "100"
                                        << QStringList{ValuesTooLargeLine} << 1;
    }
    void boxRefusals()
    {
        QFETCH(Cells, cells);
        QFETCH(QString, ticks);
        const Table table(cells.value(0), cells.value(1), cells.value(2));
        QFETCH(QStringList, lines);
        QFETCH(int, beeps);
        const Run run = Box(table, Ticks(ticks));
        QVERIFY(!run.chart.drawn());
        QCOMPARE(run.panel.lines, lines);
        QCOMPARE(run.beeper.count, beeps);
    }

    // Azul 3, Verde 1: Azul from 12 o'clock to 270°, Verde to 360°. The pie's
    // box is (32, 34) to (132, 134), its centre between pixels 81 and 82 and
    // between rows 83 and 84.
    void pieByHand()
    {
        const Table table({"Azul", "Verde", " Azul", "Azul "});
        const Run run = Pie(table, {true, false, false});
        QVERIFY(run.chart.drawn());
        const QImage &image = run.chart.picture;
        VerifyFrame(image);
        const QColor azul = SectorStyleAt(0).color, verde = SectorStyleAt(1).color;
        QCOMPARE(SectorStyleAt(0).hatch, Hatch::None);
        QCOMPARE(SectorStyleAt(1).hatch, Hatch::Diagonal);
        auto verdeAt = [&](int x, int y) { return (x + y) % 6 == 0 ? 0u : Rgb(verde); };
        // The 12 o'clock boundary: both sides' outlines, the interiors next to them.
        QCOMPARE(At(image, 81, 50), 0u);
        QCOMPARE(At(image, 82, 50), 0u);
        QCOMPARE(At(image, 80, 50), verdeAt(80, 50));
        QCOMPARE(At(image, 83, 50), Rgb(azul));
        // The 9 o'clock boundary.
        QCOMPARE(At(image, 50, 83), 0u);
        QCOMPARE(At(image, 50, 84), 0u);
        QCOMPARE(At(image, 50, 82), verdeAt(50, 82));
        QCOMPARE(At(image, 50, 85), Rgb(azul));
        // 3 and 6 o'clock lie inside Azul.
        QCOMPARE(At(image, 110, 83), Rgb(azul));
        QCOMPARE(At(image, 110, 84), Rgb(azul));
        QCOMPARE(At(image, 81, 120), Rgb(azul));
        QCOMPARE(At(image, 82, 120), Rgb(azul));
        // The rim: the top and the left of the circle, the frame outside it.
        QCOMPARE(At(image, 82, 34), 0u);
        QCOMPARE(At(image, 82, 33), Rgb(FrameGrey));
        QCOMPARE(At(image, 32, 84), 0u);
        QCOMPARE(At(image, 31, 84), Rgb(FrameGrey));
        QCOMPARE(At(image, 133, 84), Rgb(FrameGrey));
        // Legend: swatches of 12 x 10 from x 142, lines 14 pixels apart from y 35.
        QVERIFY(BlackRow(image, 36, 142, 153));
        QVERIFY(BlackColumn(image, 142, 36, 45));
        QCOMPARE(At(image, 143, 37), Rgb(azul));
        QCOMPARE(At(image, 145, 51), Rgb(verde));
        QCOMPARE(At(image, 146, 52), 0u); // a hatch line: x + y = 198
        QVERIFY(ShowsText(image, 158, 35, "Azul: 75,0 %"));
        QVERIFY(ShowsText(image, 158, 49, "Verde: 25,0 %"));
        QCOMPARE(run.chart.description, QStringLiteral("Gráfico circular — Coluna 1"));
        QCOMPARE(run.beeper.count, 1);
        QCOMPARE(run.panel.lines,
                 (QStringList{Rule, "Gráfico circular", "Coluna 1", "n = 4", "xi\tni\tfi (%)\tângulo (°)",
                              "Azul\t3\t75,0\t270,0", "Verde\t1\t25,0\t90,0", "Ângulo de cada setor: fi × 360°;",
                              "os setores começam nas 12 horas", "e seguem no sentido dos ponteiros",
                              "do relógio, pela ordem da tabela."}));
    }

    // Values 1, 2, 3 with frequencies 1, 1, 1: thirds, boundaries at 120° and 240°.
    void pieOfATable()
    {
        const Table table({"3", "1", "2"}, {}, {"1", "1", "1"});
        const Run run = Pie(table, {true, false, true});
        QVERIFY(run.chart.drawn());
        // The rows come in ascending order though typed 3, 1, 2. The angle is taken from the exact
        // third: from the rounded 33,3 % it would be 119,9.
        QCOMPARE(run.panel.lines.mid(2, 7),
                 (QStringList{"valores: Coluna 1", "frequências: Coluna 3", "n = 3", "xi\tni\tfi (%)\tângulo (°)",
                              "1\t1\t33,3\t120,0", "2\t1\t33,3\t120,0", "3\t1\t33,3\t120,0"}));
        QCOMPARE(run.chart.description, QStringLiteral("Gráfico circular — valores: Coluna 1; frequências: Coluna 3"));
        // Straight down from the centre (6 o'clock, 180°) lies in the second third.
        QCOMPARE(At(run.chart.picture, 82, 120), Rgb(SectorStyleAt(1).color));
    }

    void pieRefusals_data()
    {
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("lines");
        QStringList eight;
        for (const char *c : {"a", "b", "c", "d", "e", "f", "g", "h"})
            eight << QString::fromLatin1(c);
        QTest::newRow("three") << Cells{{"1"}, {"1"}, {"1"}} << "111"
                               << QStringList{"Só pode seleccionar, no máximo, 2 colunas."};
        QTest::newRow("none") << Cells{{"1"}} << "000"
                              << QStringList{"Tem que seleccionar, pelo menos, 1 coluna."};
        QTest::newRow("eight categories") << Cells{eight} << "100"
                                          << QStringList{"O gráfico circular mostra até 7", "categorias; estes dados têm 8."};
        QTest::newRow("lengths") << Cells{{"1", "2"}, {"1"}} << "110" << QStringList{"'Coluna 2', linha 2: falta o valor."};
        QTest::newRow("negative frequency") << Cells{{"a", "b"}, {"1", "-1"}} << "110"
                                            << QStringList{"'Coluna 2', linha 2: a frequência -1 é negativa."};
        QTest::newRow("all zero") << Cells{{"a", "b"}, {"0", "0"}} << "110"
                                  << QStringList{"As frequências somam 0: não há dados."};
        QTest::newRow("gap") << Cells{{"a", "", "b"}} << "100" << QStringList{"'Coluna 1', linha 2: falta o valor."};
        // Categories read with frequencies that are text: one line, one beep.
        QTest::newRow("text frequency") << Cells{{"a", "b"}, {"1", "x"}} << "110"
                                        << QStringList{"'Coluna 2', linha 2: 'x' não é um número."};
    }
    void pieRefusals()
    {
        QFETCH(Cells, cells);
        QFETCH(QString, ticks);
        const Table table(cells.value(0), cells.value(1), cells.value(2));
        QFETCH(QStringList, lines);
        const Run run = Pie(table, Ticks(ticks));
        QVERIFY(!run.chart.drawn());
        QCOMPARE(run.panel.lines, lines);
        QCOMPARE(run.beeper.count, 1);
    }

    // A long category gives way to its percentage, cut with "…" before the frame's edge.
    void longLabelsAreCut()
    {
        const Table table({"Uma categoria de nome muito comprido", "b"});
        const Run run = Pie(table, {true, false, false});
        QVERIFY(run.chart.drawn());
        // Column 314 is the border and the two before it are bare frame; a label that ran on would
        // paint over them. The rows leave out the top and bottom borders.
        for (int x = 312; x <= 314; ++x)
            for (int y = 31; y <= 137; ++y)
                QCOMPARE(At(run.chart.picture, x, y), x == 314 ? 0u : Rgb(FrameGrey));
        // Five lines come before the categories, so index 6 is the second one: b stands first
        // though typed later. The panel keeps the name whole; the cut concerns the legend.
        QCOMPARE(run.panel.lines[6], QStringLiteral("Uma categoria de nome muito comprido\t1\t50,0\t180,0"));
    }

    // The kept drawing, replayed, gives the very pixels: the SVG file draws the same.
    void drawingsReplayThePictures()
    {
        const Table table({"Azul", "Verde", "Azul", "Rosa"}, {"3", "9", "1", "4"});
        for (const Run &run : {Pie(table, {true, false, false}), Box(table, {false, true, false})}) {
            QVERIFY(run.chart.drawn() && run.chart.drawing);
            // The replay needs a canvas of the chart's own size, or the two pictures could not
            // match pixel for pixel.
            ImageCanvas again(Size.width(), Size.height());
            run.chart.drawing->replay(again);
            QCOMPARE(FirstDifference(again.finish(), run.chart.picture), QString());
        }
    }

    // Seven categories fit: seven legend lines, the last at y 35 + 6 x 14.
    void sevenCategoriesFit()
    {
        const Table table({"a", "b", "c", "d", "e", "f", "g"});
        const Run run = Pie(table, {true, false, false});
        QVERIFY(run.chart.drawn());
        QVERIFY(ShowsText(run.chart.picture, 158, 119, "g: 14,3 %"));
        // 143 + 121 = 264 is a multiple of 6, so a diagonal hatch would blacken this pixel; the
        // seventh style has to show its colour here.
        QCOMPARE(At(run.chart.picture, 143, 121), Rgb(SectorStyleAt(6).color));
    }
};

QTEST_MAIN(TestBoxPlotAndPie)
#include "tst_boxplotandpie.moc"

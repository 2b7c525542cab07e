// The cumulative frequency polygon: positions worked by hand (the limits on
// the axis, the vertices at Fi, the 25/50/75 % levels led to the quartiles),
// the panel lines, and the refusals, which draw nothing.
#include "ChartTesting.h"
#include "charts/ChartDrawing.h"
#include "charts/Ogive.h"
#include "stats/ClassTable.h"

#include <QtTest>

using namespace numivo;
using namespace charttest;

namespace {

const QSize Size(335, 153);
const QColor Blue(0, 0, 255);

const QStringList Marks{"3",  "5",  "7",  "8",  "8",  "10", "10", "11", "12", "12",
                        "12", "13", "14", "14", "15", "16", "17", "18", "19", "20"};

struct Run {
    RecordingPanel panel;
    CountingBeeper beeper;
    ChartResult chart;
};

Run Ogive(const Table &table, ColumnTicks ticks, int choice, const QString &first = {}, const QString &width = {})
{
    Run run;
    GroupingData data;
    if (ReadTickedGroupingData(table, ticks, run.beeper, run.panel, data))
        run.chart = DrawOgive(data, choice, first, width, Size, run.beeper, run.panel);
    return run;
}

// The picture the rules give, operation by operation, at the places worked
// out by hand; the labels' widths come from the canvas, the rest is literal.
struct Expected {
    QList<int> limitXs;
    QList<int> vertexYs;
    QList<int> quartileXs; // Q1, median, Q3
    QStringList labels;    // written under every limit (none skipped)
};

QImage ExpectedPicture(const Expected &e)
{
    ImageCanvas canvas(Size.width(), Size.height());
    auto line = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    DrawFrameByHand(canvas, QStringLiteral("Frequências acumuladas"));
    // Percent scale: 0 at y 138, one pixel a percent.
    line(15, 138, 21, 138);
    canvas.textOut(10, 133, QStringLiteral("0"));
    line(15, 113, 21, 113);
    canvas.textOut(5, 108, QStringLiteral("25"));
    line(15, 88, 21, 88);
    canvas.textOut(5, 83, QStringLiteral("50"));
    line(15, 63, 21, 63);
    canvas.textOut(5, 58, QStringLiteral("75"));
    line(15, 38, 21, 38);
    canvas.textOut(0, 33, QStringLiteral("100"));
    canvas.textOut(15, 13, QStringLiteral("%"));
    canvas.setPenColor(Blue);
    const int levels[] = {113, 88, 63};
    for (int q = 0; q < 3; ++q) {
        line(21, levels[q], e.quartileXs[q], levels[q]);
        line(e.quartileXs[q], levels[q], e.quartileXs[q], 138);
    }
    canvas.setPenColor(Qt::black);
    for (int i = 0; i < e.limitXs.size(); ++i) {
        line(e.limitXs[i], 138, e.limitXs[i], 133);
        canvas.textOut(e.limitXs[i] - canvas.textWidth(e.labels[i]) / 2, 140, e.labels[i]);
    }
    canvas.moveTo(e.limitXs[0], 138);
    for (int i = 1; i < e.limitXs.size(); ++i)
        canvas.lineTo(e.limitXs[i], e.vertexYs[i]);
    canvas.lineTo(e.limitXs.last() + 1, e.vertexYs.last());
    canvas.setBrushColor(Qt::black);
    for (int i = 0; i < e.limitXs.size(); ++i)
        canvas.rectangle(e.limitXs[i] - 1, e.vertexYs[i] - 1, e.limitXs[i] + 2, e.vertexYs[i] + 2);
    return canvas.finish();
}

} // namespace

class TestOgive : public QObject {
    Q_OBJECT
private slots:
    // Twenty marks in [0; 5[, [5; 10[, [10; 15[, [15; 20]: limits 63,75 pixels
    // apart from x 40 (40, 104, 168, 231, 295); N = 1, 5, 14, 20 of 20, so
    // the vertices at 5, 25, 70 and 100 % (y 133, 113, 68, 38); Q1 = 10 two
    // classes along (x 168), Me = 10 + 5/9·5 at 2 + 5/9 classes (x 202,92:
    // 203), Q3 = 15 + 1/6·5 at 3 + 1/6 classes (x 241,88: 242).
    void marksOutOfTwenty()
    {
        const Run run = Ogive(Table(Marks), {true, false, false}, ClassChoice::Chosen, "0", "5");
        QVERIFY(run.chart.drawn());
        const Expected expected{{40, 104, 168, 231, 295}, {138, 133, 113, 68, 38}, {168, 203, 242},
                                {"0", "5", "10", "15", "20"}};
        QCOMPARE(FirstDifference(run.chart.picture, ExpectedPicture(expected)), QString());
        // The same places read off the picture itself.
        const QImage &p = run.chart.picture;
        for (const QPoint &vertex : {QPoint(40, 138), QPoint(104, 133), QPoint(168, 113), QPoint(231, 68), QPoint(295, 38)})
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    QCOMPARE(At(p, vertex.x() + dx, vertex.y() + dy), 0u);
        QCOMPARE(At(p, 21, 88), Rgb(Blue));
        QCOMPARE(At(p, 202, 88), Rgb(Blue));
        QCOMPARE(At(p, 203, 137), Rgb(Blue));
        QCOMPARE(At(p, 203, 138), 0u); // the frame's edge stays black
        QCOMPARE(At(p, 242, 100), Rgb(Blue));
        QCOMPARE(At(p, 243, 100), Rgb(FrameGrey));
        QCOMPARE(run.beeper.count, 1);
        QCOMPARE(run.chart.description, QStringLiteral("Polígono de frequências acumuladas — Coluna 1"));
    }

    // The histogram's classes of a frequency table: [10; 20,5[ and [20,5; 31[
    // with 5 and 5 of 10: limits at 40, 168 (127,5 up) and 295; vertices at
    // 0, 50 and 100 %; Q1 half a class along (x 104 from 103,75), Me at the
    // end of the first class (x 168), Q3 1,5 classes along (x 231 from 231,25).
    void frequencyTable()
    {
        const Run run = Ogive(Table({"10", "20", "30"}, {"2", "3", "5"}), {true, true, false}, ClassChoice::Histogram);
        QVERIFY(run.chart.drawn());
        const Expected expected{{40, 168, 295}, {138, 88, 38}, {104, 168, 231}, {"10", "20,5", "31"}};
        QCOMPARE(FirstDifference(run.chart.picture, ExpectedPicture(expected)), QString());
        QCOMPARE(run.chart.description,
                 QStringLiteral("Polígono de frequências acumuladas — valores: Coluna 1; frequências: Coluna 2"));
    }

    // Many classes: every limit has its tick, the numbers come every so many
    // limits, as many as keep them from touching.
    void crowdedLimits()
    {
        QStringList values;
        for (int v = 0; v <= 39; ++v)
            values << QString::number(v);
        // 39 classes from 0, the last [38; 39] closed: 40 limits 255/39 pixels apart.
        const Run run = Ogive(Table(values), {true, false, false}, ClassChoice::Chosen, "0", "1");
        QVERIFY(run.chart.drawn());
        const QImage &p = run.chart.picture;
        const int k = 39;
        auto x = [k](int i) { return 40 + (2 * i * 255 + k) / (2 * k); };
        int widest = 0;
        for (int i = 0; i <= k; ++i) {
            QVERIFY2(At(p, x(i), 134) == 0 || At(p, x(i), 134) == Rgb(Blue), qPrintable(QString::number(i)));
            widest = std::max(widest, LabelWidth(QString::number(i)));
        }
        int every = 1;
        while (every * 255 < (widest + 4) * k)
            ++every;
        QVERIFY(every > 1);
        // The last limit always, the one numbered before it giving way when they would touch.
        const int before = k - k % every;
        const bool dropped = before != k && x(k) - x(before) < widest + 4;
        for (int i = 0; i <= k; ++i) {
            const QString label = QString::number(i);
            const bool shown = ShowsText(p, x(i) - LabelWidth(label) / 2, 140, label);
            QVERIFY2(shown == ((i % every == 0 && !(dropped && i == before)) || i == k), qPrintable(label));
        }
        QVERIFY(ShowsText(p, 295 - LabelWidth(QStringLiteral("39")) / 2, 140, QStringLiteral("39")));
        // Numbered limits keep apart.
        QVERIFY(x(every) - x(0) >= widest + 4);
    }

    // Told and heard: the sentence, each limit with its Fi, then the quartiles
    // where the polygon reaches their levels; the table of "Ver como tabela".
    void account()
    {
        const Run run = Ogive(Table(Marks), {true, false, false}, ClassChoice::Chosen, "0", "5");
        const ChartAccount &a = run.chart.account;
        QCOMPARE(a.description, QStringLiteral("Polígono de frequências acumuladas de Coluna 1: 20 valores em 4 classes "
                                               "de amplitude 5, de 0 a 20; Q1 10, mediana 12,8 e Q3 15,8."));
        const QStringList expected{"Limite 1 de 5, 0: frequência acumulada 0, 0 %",
                                   "Limite 2 de 5, 5: frequência acumulada 1, 5 %",
                                   "Limite 3 de 5, 10: frequência acumulada 5, 25 %",
                                   "Limite 4 de 5, 15: frequência acumulada 14, 70 %",
                                   "Limite 5 de 5, 20: frequência acumulada 20, 100 %",
                                   "Q1 10, onde o polígono chega a 25 %, na classe [5; 10[",
                                   "mediana 12,8, onde o polígono chega a 50 %, na classe [10; 15[",
                                   "Q3 15,8, onde o polígono chega a 75 %, na classe [15; 20]"};
        QCOMPARE(ElementSentences(a), expected);
        // The vertex of 10 and the median's line down to the axis.
        QCOMPARE(a.elements[2].area, QRect(167, 112, 3, 3));
        QCOMPARE(double(*a.elements[3].tone), 70.0);
        QCOMPARE(a.elements[6].area, QRect(QPoint(203, 88), QPoint(203, 137)));
        QCOMPARE(double(*a.toneLow), 0.0);
        QCOMPARE(double(*a.toneHigh), 100.0);
        QCOMPARE(a.rows.size(), 5);
        QCOMPARE(a.rows[3], (QStringList{"15", "14", "70,0"}));
    }

    void panelLines()
    {
        const Run run = Ogive(Table(Marks), {true, false, false}, ClassChoice::Chosen, "0", "5");
        const QStringList expected{
            QString(34, QLatin1Char('-')),
            "Polígono de frequências acumuladas",
            "Coluna 1",
            "n = 20",
            "Classes de amplitude 5",
            "a partir de 0.",
            "limite\tFi (%)",
            "0\t0,0",
            "5\t5,0",
            "10\t25,0",
            "15\t70,0",
            "20\t100,0",
            "A última classe é fechada: inclui o",
            "máximo, 20.",
            "As linhas azuis levam os níveis 25 %,",
            "50 % e 75 % a Q1, Me e Q3.",
            "Interpolação linear na classe onde",
            "Ni passa n/4 (Q1), n/2 (Me), 3n/4 (Q3):",
            "Q1: 10",
            "  em [5; 10[, Ni de 1 a 5:",
            "  5 + (5 - 1)/4 × 5",
            "mediana: 12,7777777777778",
            "  em [10; 15[, Ni de 5 a 14:",
            "  10 + (10 - 5)/9 × 5",
            "Q3: 15,8333333333333",
            "  em [15; 20], Ni de 14 a 20:",
            "  15 + (15 - 14)/6 × 5",
        };
        QCOMPARE(run.panel.lines, expected);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("beeps");
        QTest::newRow("none ticked") << "000" << int(ClassChoice::Chosen) << "5"
                                     << QStringList{"Tem que seleccionar, pelo menos, 1 coluna."} << 1;
        QTest::newRow("three ticked") << "111" << int(ClassChoice::Chosen) << "5"
                                      << QStringList{"Só pode seleccionar, no máximo, 2 colunas."} << 1;
        QTest::newRow("text in the values") << "001" << int(ClassChoice::Chosen) << "5"
                                            << QStringList{"'Coluna 3', linha 1: 'Azul' não é um número."} << 1;
        QTest::newRow("width 0") << "100" << int(ClassChoice::Chosen) << "0"
                                 << QStringList{"A amplitude das classes tem que ser", "maior do que 0."} << 1;
        QTest::newRow("cancelled") << "100" << int(ClassChoice::Cancelled) << "5" << QStringList{} << 0;
    }
    void refusals()
    {
        QFETCH(QString, ticks);
        QFETCH(int, choice);
        QFETCH(QString, width);
        const Table table(Marks, {}, {"Azul"});
        const ColumnTicks marks{ticks[0] == u'1', ticks[1] == u'1', ticks[2] == u'1'};
        const Run run = Ogive(table, marks, choice, QStringLiteral("0"), width);
        QVERIFY(!run.chart.drawn());
        QTEST(run.panel.lines, "lines");
        QTEST(run.beeper.count, "beeps");
    }

    // The kept drawing, replayed, gives the very pixels: the SVG file draws the same.
    void drawingReplaysThePicture()
    {
        const Run run = Ogive(Table(Marks), {true, false, false}, ClassChoice::Chosen, "0", "5");
        QVERIFY(run.chart.drawing);
        ImageCanvas again(Size.width(), Size.height());
        run.chart.drawing->replay(again);
        QCOMPARE(FirstDifference(again.finish(), run.chart.picture), QString());
    }
};

QTEST_MAIN(TestOgive)
#include "tst_ogive.moc"

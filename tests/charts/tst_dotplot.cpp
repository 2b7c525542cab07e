// The dot plot: the scale's ticks and the dots' places worked by hand, the
// smaller dots for close values, a stack scaled when it is too tall, the
// panel lines, and the refusals, which draw nothing.
#include "ChartTesting.h"
#include "charts/ChartDrawing.h"
#include "charts/DotPlot.h"

#include <QtTest>

using namespace numivo;
using namespace charttest;

namespace {

const QSize Size(335, 153);

struct Run {
    RecordingPanel panel;
    CountingBeeper beeper;
    ChartResult chart;
};

Run Dots(const Table &table, ColumnTicks ticks)
{
    Run run;
    run.chart = DrawDotPlot(table, ticks, Size, run.beeper, run.panel);
    return run;
}

// A stack of dots, as the canvas draws an ellipse filled yellow and ringed in black.
struct Stack {
    int x;
    int dots;
};

// The picture the rules give, operation by operation, at places worked out
// by hand: ticks and numbers at `tickXs`, stacks of dots `diameter` wide.
QImage ExpectedPicture(const QList<int> &tickXs, const QStringList &numbers, const QList<Stack> &stacks, int diameter)
{
    ImageCanvas canvas(Size.width(), Size.height());
    DrawFrameByHand(canvas, QStringLiteral("Diagrama de pontos"));
    for (int i = 0; i < tickXs.size(); ++i) {
        canvas.moveTo(tickXs[i], 138);
        canvas.lineTo(tickXs[i], 133);
        if (!numbers[i].isEmpty())
            canvas.textOut(tickXs[i] - canvas.textWidth(numbers[i]) / 2, 140, numbers[i]);
    }
    canvas.setBrushColor(QColor(255, 255, 0));
    const int r = diameter / 2;
    for (const Stack &stack : stacks)
        for (int j = 0; j < stack.dots; ++j) {
            const int bottom = 132 - j * (diameter + 1);
            canvas.ellipse(stack.x - r, bottom - diameter, stack.x + r + 1, bottom);
        }
    return canvas.finish();
}

} // namespace

class TestDotPlot : public QObject {
    Q_OBJECT
private slots:
    // 1, 2, 2, 3, 3, 3, 5 on a scale from 1 to 5 in steps of 1: 271 pixels
    // from x 32 to 303, 67,75 a unit, so 2 at 99,75 (100), 3 at 167,5 (168),
    // 4 at 235,25 (235). Values 68 pixels apart: dots of 7, from row 131 up,
    // 8 rows apart.
    void sevenValues()
    {
        const Run run = Dots(Table({"3", "2", "5", "3", "1", "2", "3"}), {true, false, false});
        QVERIFY(run.chart.drawn());
        const QImage expected = ExpectedPicture({32, 100, 168, 235, 303}, {"1", "2", "3", "4", "5"},
                                                {{32, 1}, {100, 2}, {168, 3}, {303, 1}}, 7);
        QCOMPARE(FirstDifference(run.chart.picture, expected), QString());
        // The dots read off the picture: the third of value 3 spans rows
        // 109 to 115 in column 168, and nothing lies above it.
        const QImage &p = run.chart.picture;
        QCOMPARE(At(p, 168, 109), 0u);
        QCOMPARE(At(p, 168, 112), Rgb(QColor(255, 255, 0)));
        QCOMPARE(At(p, 168, 115), 0u);
        QCOMPARE(At(p, 168, 108), Rgb(FrameGrey));
        QCOMPARE(At(p, 168, 116), Rgb(FrameGrey));
        QCOMPARE(At(p, 165, 128), 0u);
        QCOMPARE(At(p, 164, 128), Rgb(FrameGrey));
        QCOMPARE(run.beeper.count, 1);
        QCOMPARE(run.chart.description, QStringLiteral("Diagrama de pontos — Coluna 1"));
        const QStringList lines{QString(34, QLatin1Char('-')), "Diagrama de pontos", "Coluna 1", "n = 7", "xi\tni",
                                "1\t1", "2\t2", "3\t3", "5\t1", "Cada ponto representa um dado."};
        QCOMPARE(run.panel.lines, lines);
    }

    void account()
    {
        const Run run = Dots(Table({"3", "2", "5", "3", "1", "2", "3"}), {true, false, false});
        const ChartAccount &a = run.chart.account;
        QCOMPARE(a.description, QStringLiteral("Diagrama de pontos de Coluna 1: 7 valores, de 1 a 5, em 4 pilhas; "
                                               "a pilha mais alta é a de 3, com 3 valores."));
        QCOMPARE(ElementSentences(a), (QStringList{"Pilha 1 de 4, 1: 1 valor", "Pilha 2 de 4, 2: 2 valores",
                                         "Pilha 3 de 4, 3: 3 valores", "Pilha 4 de 4, 5: 1 valor"}));
        // The three dots of 3, rows 109 to 131.
        QCOMPARE(a.elements[2].area, QRect(QPoint(165, 109), QPoint(171, 131)));
        QCOMPARE(double(*a.toneHigh), 3.0);
        QCOMPARE(a.rows[1], (QStringList{"2", "2"}));
        QStringList values(60, QStringLiteral("4"));
        values << QStringLiteral("7");
        QVERIFY(Dots(Table(values), {true, false, false})
                    .chart.account.description.endsWith(QStringLiteral("; cada ponto representa 5 valores.")));
    }

    // A frequency table: a value of frequency 0 has no stack; 1 and 3 on a
    // scale of steps of 0,5 (x 32, 99,75, 167,5, 235,25, 303).
    void frequencyTable()
    {
        const Run run = Dots(Table({"1", "2", "3"}, {"2", "0", "4"}), {true, true, false});
        QVERIFY(run.chart.drawn());
        const QImage expected =
            ExpectedPicture({32, 100, 168, 235, 303}, {"1", "1,5", "2", "2,5", "3"}, {{32, 2}, {303, 4}}, 7);
        QCOMPARE(FirstDifference(run.chart.picture, expected), QString());
        QCOMPARE(run.chart.description, QStringLiteral("Diagrama de pontos — valores: Coluna 1; frequências: Coluna 2"));
        QVERIFY(run.panel.lines.contains(QStringLiteral("3\t4")));
        QVERIFY(!run.panel.lines.contains(QStringLiteral("2\t0")));
    }

    // 0 to 40, one each, on a scale of steps of 10: 6,775 pixels a unit, so
    // neighbours come 6 pixels apart and the dots are 5 wide.
    void closeValuesTakeSmallerDots()
    {
        QStringList values;
        for (int v = 0; v <= 40; ++v)
            values << QString::number(v);
        const Run run = Dots(Table(values), {true, false, false});
        QVERIFY(run.chart.drawn());
        QList<Stack> stacks;
        for (int v = 0; v <= 40; ++v)
            stacks << Stack{int(std::floor(32 + v * 271 / 40.0 + 0.5)), 1};
        const QImage expected =
            ExpectedPicture({32, 100, 168, 235, 303}, {"0", "10", "20", "30", "40"}, stacks, 5);
        QCOMPARE(FirstDifference(run.chart.picture, expected), QString());
    }

    // 60 fours and a seven: a stack holds 12 dots of 7, so each stands for 5.
    void tallStackScaled()
    {
        QStringList values(60, QStringLiteral("4"));
        values << QStringLiteral("7");
        const Run run = Dots(Table(values), {true, false, false});
        QVERIFY(run.chart.drawn());
        // 4 to 7 in steps of 1: 90,33 pixels a unit.
        const QImage expected = ExpectedPicture({32, 122, 213, 303}, {"4", "5", "6", "7"}, {{32, 12}, {303, 1}}, 7);
        QCOMPARE(FirstDifference(run.chart.picture, expected), QString());
        QCOMPARE(run.panel.lines.mid(run.panel.lines.size() - 2),
                 (QStringList{"Cada ponto representa 5 dados (o", "último de uma pilha, de 1 a 5)."}));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("column1");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("none ticked") << QStringList{"1"} << "000"
                                     << QStringList{"Tem que seleccionar, pelo menos, 1 coluna."};
        QTest::newRow("three ticked") << QStringList{"1"} << "111"
                                      << QStringList{"Só pode seleccionar, no máximo, 2 colunas."};
        QTest::newRow("text") << QStringList{"Azul"} << "100"
                              << QStringList{"'Coluna 1', linha 1: 'Azul' não é um número."};
        // 1 and 1,01 fall on one pixel column of a scale to 100.
        QTest::newRow("too close") << QStringList{"100", "1", "1,01"} << "100"
                                   << QStringList{"Os valores 1 e 1,01 ficam demasiado",
                                                  "próximos para pontos separados: o",
                                                  "histograma agrupa-os em classes."};
    }
    void refusals()
    {
        QFETCH(QStringList, column1);
        QFETCH(QString, ticks);
        const Run run = Dots(Table(column1, {"1"}, {"1"}), {ticks[0] == u'1', ticks[1] == u'1', ticks[2] == u'1'});
        QVERIFY(!run.chart.drawn());
        QTEST(run.panel.lines, "lines");
        QCOMPARE(run.beeper.count, 1);
    }

    // The kept drawing, replayed, gives the very pixels: the SVG file draws the same.
    void drawingReplaysThePicture()
    {
        const Run run = Dots(Table({"3", "2", "5", "3"}), {true, false, false});
        QVERIFY(run.chart.drawing);
        ImageCanvas again(Size.width(), Size.height());
        run.chart.drawing->replay(again);
        QCOMPARE(FirstDifference(again.finish(), run.chart.picture), QString());
    }
};

QTEST_MAIN(TestDotPlot)
#include "tst_dotplot.moc"

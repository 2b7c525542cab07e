// The regression line over the scatter plot: its end pixels in both layouts,
// worked by hand from the layouts' scales, clipping at the frame, the centre
// of gravity, the panel and the refusals.
#include "ChartTesting.h"
#include "charts/ChartDrawing.h"
#include "charts/RegressionPlot.h"
#include "charts/ScatterPlot.h"
#include "core/Errors.h"

#include <QTest>

using namespace numivo;
using namespace charttest;

namespace {

const QSize ChartSize(335, 153);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);

struct Recorder : Beeper, InfoPanel {
    QStringList events;
    void beep() override { events << QStringLiteral("beep"); }
    void appendLine(const QString &line) override { events << line; }
};

struct Outcome {
    RegressionChart result;
    QImage scatter; // the plain scatter plot of the same table
    QStringList events;
};

Outcome Plot(const QStringList &xs, const QStringList &ys, int withCoordinates = 0, const ColumnTicks &ticks = {true, true, false})
{
    Table table(xs, ys);
    Recorder recorder, quiet;
    Outcome outcome;
    outcome.result = RegressionPlot(table, ticks, withCoordinates, ChartSize, recorder, recorder);
    outcome.events = recorder.events;
    outcome.scatter = ScatterPlot(table, ticks, withCoordinates, ChartSize, quiet, quiet).picture;
    return outcome;
}

QStringList List(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Blue pixels of the picture.
QList<QPoint> LinePixels(const QImage &image)
{
    QList<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == (Blue & 0xFFFFFF))
                pixels << QPoint(x, y);
    return pixels;
}

} // namespace

class RegressionPlotTest : public QObject {
    Q_OBJECT

private slots:
    // First quadrant (maxX = maxY = 5): column 40 + 50 x, row 139 - 20 y.
    // Centred: column 167 + 128 x / rangeX, row 84 - 50 y / rangeY. The
    // plotting area inside the frame is columns 31 to 303, rows 31 to 137.
    void lineEnds_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("centre");
        // y = x: row 155 - 0,4 column; below the area at column 31, so it
        // enters at row 137, column 45; at column 303 it is at row 33,8.
        QTest::newRow("first quadrant, y = x")
            << List({"1", "2", "3", "4", "5"}) << List({"1", "2", "3", "4", "5"}) << QPoint(45, 137)
            << QPoint(303, 34) << QPoint(190, 79);
        // y = 5 x - 5: row 319 - 2 column, through the bottom at column 91
        // and the top at 144.
        QTest::newRow("first quadrant, steep: bottom to top")
            << List({"1", "2"}) << List({"0", "5"}) << QPoint(91, 137) << QPoint(144, 31) << QPoint(115, 89);
        // y = 4 - 0,5 x over x up to 4 (maxX 5), y up to 4 (maxY 5): row
        // 139 - 20 (4 - 0,5 (column - 40) / 50) = 51 + 0,2 column.
        QTest::newRow("first quadrant, falling: left edge to right edge")
            << List({"0", "2", "4"}) << List({"4", "3", "2"}) << QPoint(31, 57) << QPoint(303, 112)
            << QPoint(140, 79);
        // y = 0,5 x with ranges 4 and 4: row 84 - 0,1953125 (column - 167).
        QTest::newRow("centred, gentle: edge to edge")
            << List({"-4", "-2", "2", "4"}) << List({"-2", "-1", "1", "2"}) << QPoint(31, 111) << QPoint(303, 57)
            << QPoint(167, 84);
        // y = 8 x - 28 through (3, -4) and (4, 4), ranges 4 and 4: column
        // 167 + 32 x, row 84 - 12,5 y, so row 84 - 3,125 (column - 279):
        // through the bottom at column 262,04 and the top at 295,96.
        QTest::newRow("centred, steep: bottom to top")
            << List({"3", "4"}) << List({"-4", "4"}) << QPoint(262, 137) << QPoint(296, 31) << QPoint(279, 84);
    }
    void lineEnds()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, centre);
        const Outcome outcome = Plot(xs, ys);
        QVERIFY(outcome.result.chart.drawn());
        const QImage &image = outcome.result.chart.picture;

        ImageCanvas canvas(ChartSize.width(), ChartSize.height());
        Table table(xs, ys);
        Recorder quiet;
        const std::optional<PointSeries> series = ReadPointSeries(table, {true, true, false}, quiet, quiet);
        QVERIFY(series);
        const std::optional<LineEnds> ends = DrawRegressionLine(canvas, series->points, series->centred, *outcome.result.fit);
        QVERIFY(ends);
        QCOMPARE(ends->from, from);
        QCOMPARE(ends->to, to);

        // Both end pixels drawn, nothing blue outside the plotting area, and
        // the frame's border as the scatter plot draws it.
        QCOMPARE(At(image, from.x(), from.y()), Blue & 0xFFFFFF);
        QCOMPARE(At(image, to.x(), to.y()), Blue & 0xFFFFFF);
        const QList<QPoint> pixels = LinePixels(image);
        QVERIFY(pixels.size() >= std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) - 9);
        for (const QPoint &p : pixels)
            QVERIFY2(p.x() >= 31 && p.x() <= 303 && p.y() >= 31 && p.y() <= 137,
                     qPrintable(QStringLiteral("blue at %1,%2").arg(p.x()).arg(p.y())));
        for (int x = 30; x <= 304; ++x) {
            QCOMPARE(At(image, x, 30), At(outcome.scatter, x, 30));
            QCOMPARE(At(image, x, 138), At(outcome.scatter, x, 138));
        }
        for (int y = 30; y <= 138; ++y) {
            QCOMPARE(At(image, 30, y), At(outcome.scatter, 30, y));
            QCOMPARE(At(image, 304, y), At(outcome.scatter, 304, y));
        }

        // The centre of gravity: a red cross of 9 x 9 pixels.
        for (int d = -4; d <= 4; ++d) {
            QCOMPARE(At(image, centre.x() + d, centre.y()), Red & 0xFFFFFF);
            QCOMPARE(At(image, centre.x(), centre.y() + d), Red & 0xFFFFFF);
        }
        QVERIFY(At(image, centre.x() + 5, centre.y()) != (Red & 0xFFFFFF));
        QVERIFY(At(image, centre.x(), centre.y() - 5) != (Red & 0xFFFFFF));

        // Everything else is the scatter plot's.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(image, x, y) != At(outcome.scatter, x, y))
                    QVERIFY2(At(image, x, y) == (Blue & 0xFFFFFF) || At(image, x, y) == (Red & 0xFFFFFF),
                             qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    }

    // The picture keeps the operations that drew it, for an SVG file: drawn
    // again on a fresh bitmap they give the same pixels, line and cross included.
    void keptDrawing()
    {
        const Outcome outcome = Plot(List({"-4", "-2", "1", "3"}), List({"-3", "-1", "2", "2"}), 1);
        QVERIFY(outcome.result.chart.drawing);
        ImageCanvas again(ChartSize.width(), ChartSize.height());
        outcome.result.chart.drawing->replay(again);
        QCOMPARE(FirstDifference(again.image(), outcome.result.chart.picture), QString());
    }

    // The line passes through the marker of every point lying on it.
    void throughThePoints()
    {
        const Outcome outcome = Plot(List({"1", "2", "3", "4", "5"}), List({"1", "2", "3", "4", "5"}));
        const QImage &image = outcome.result.chart.picture;
        for (int x : {1, 2, 4, 5}) // 3 is the centre of gravity, under its cross
            QCOMPARE(At(image, 40 + 50 * x, 139 - 20 * x), Blue & 0xFFFFFF);
    }

    // A line above the whole area (y near 5,9 with a scale up to 5): only the
    // centre is marked, and the panel and description say so.
    void lineOutsideTheArea()
    {
        const Outcome outcome = Plot(List({"1", "2", "3"}), List({"5,9", "5,9", "5,90001"}));
        QVERIFY(outcome.result.chart.drawn());
        QVERIFY(LinePixels(outcome.result.chart.picture).isEmpty());
        QVERIFY(outcome.events.contains(QStringLiteral("A reta passa fora da área do gráfico;")));
        QVERIFY(outcome.result.chart.description.contains(QStringLiteral("fora da área do gráfico")));
    }

    // Centred with a range of 1 and y near 2: the centre of gravity lies
    // above the picture; the cross is cut at its edge, the line at the frame.
    void centreOutsideThePicture()
    {
        const Outcome outcome = Plot(List({"-1", "1"}), List({"1,9", "1,95"}));
        QVERIFY(outcome.result.chart.drawn());
        for (const QPoint &p : LinePixels(outcome.result.chart.picture))
            QVERIFY(p.x() >= 31 && p.x() <= 303 && p.y() >= 31 && p.y() <= 137);
    }

    void panel()
    {
        const Outcome outcome = Plot(List({"1", "2", "3", "4", "5"}), List({"2", "4", "5", "4", "5"}));
        LinearRegression fit = *outcome.result.fit;
        const QStringList expected = QStringList{QStringLiteral("beep")} + RegressionLines(fit)
            + List({"No gráfico: a reta, a azul, e o", "centro de gravidade, a cruz vermelha.", ""})
            + CoordinatesHint(0);
        QCOMPARE(outcome.events, expected);
        QCOMPARE(outcome.result.chart.description,
                 QStringLiteral("Nuvem de Pontos com reta de regressão — x: Coluna 1; y: Coluna 2; "
                                "reta y = 0,6 x + 2,2 desenhada, centro de gravidade (3; 4) marcado"));
        QCOMPARE(outcome.result.source.xColumn, 1);
        QCOMPARE(outcome.result.source.yColumn, 2);
    }

    // The plot places y as a whole number (and, centred, x rounded): the
    // panel says the line uses the full values.
    void decimalsNote_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("note");
        QTest::newRow("whole values") << List({"1", "2", "3"}) << List({"1", "3", "2"}) << QStringList();
        QTest::newRow("x with decimals, first quadrant") << List({"1,5", "2", "3"}) << List({"1", "3", "2"})
                                                        << QStringList();
        QTest::newRow("y with decimals")
            << List({"1", "2", "3"}) << List({"1,5", "3", "2"})
            << List({"A nuvem marca cada y sem as decimais;", "a reta usa os valores completos."});
        QTest::newRow("x with decimals, centred")
            << List({"-1,5", "2", "3"}) << List({"1", "3", "2"})
            << List({"A nuvem marca cada x arredondado;", "a reta usa os valores completos."});
        QTest::newRow("both, centred")
            << List({"-1,5", "2", "3"}) << List({"1", "3,25", "2"})
            << List({"A nuvem marca cada y sem as decimais", "e cada x arredondado;",
                     "a reta usa os valores completos."});
    }
    void decimalsNote()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, note);
        const Outcome outcome = Plot(xs, ys);
        QVERIFY(outcome.result.chart.drawn());
        const qsizetype at = outcome.events.indexOf(QStringLiteral("centro de gravidade, a cruz vermelha."));
        QVERIFY(at > 0);
        QCOMPARE(outcome.events.mid(at + 1, note.size() + 1), note + QStringList{QString()});
    }

    // With coordinates the labels are the scatter plot's, the line over them.
    void withCoordinates()
    {
        const Outcome outcome = Plot(List({"1", "2", "3"}), List({"1", "3", "2"}), 1);
        QVERIFY(outcome.result.chart.drawn());
        QCOMPARE(outcome.events.mid(outcome.events.size() - 4), CoordinatesHint(1));
        int differing = 0;
        const QImage &image = outcome.result.chart.picture;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(image, x, y) != At(outcome.scatter, x, y)) {
                    ++differing;
                    QVERIFY(At(image, x, y) == (Blue & 0xFFFFFF) || At(image, x, y) == (Red & 0xFFFFFF));
                }
        QVERIFY(differing > 0);
    }

    // The scatter plot's refusals, then the line's own; nothing drawn.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("one column ticked") << List({"1", "2"}) << List({"1", "2"}) << "100"
                                           << List({"beep", "Tem que seleccionar 2 colunas."});
        // The first cell in the way, by its column's title and its row.
        QTest::newRow("different lengths")
            << List({"1", "2", "3"}) << List({"1", "2"}) << "110"
            << List({"beep", "'Coluna 2', linha 3: falta o valor."});
        QTest::newRow("invalid value") << List({"1", "2.5"}) << List({"1", "2"}) << "110"
                                       << List({"beep", "'Coluna 1', linha 2: escreva 2,5, não 2.5."});
        QTest::newRow("text in y") << List({"1", "2"}) << List({"1", "dois"}) << "110"
                                   << List({"beep", "'Coluna 2', linha 2: 'dois' não é um número."});
        QTest::newRow("too large for the picture")
            << List({"1", "2"}) << List({"1", "1E9"}) << "110"
            << List({"beep", "Os valores são demasiado grandes para este gráfico."});
        QTest::newRow("one point") << List({"1"}) << List({"2"}) << "110"
                                   << List({"beep", "São precisos, pelo menos, dois pontos",
                                            "para calcular a reta de regressão."});
        QTest::newRow("all x equal") << List({"3", "3"}) << List({"1", "2"}) << "110"
                                     << List({"beep", "Todos os x são iguais a 3:",
                                              "não há reta y = a x + b (os pontos",
                                              "estão na reta vertical x = 3)."});
        QTest::newRow("all y equal") << List({"1", "2"}) << List({"4,5", "4,5"}) << "110"
                                     << List({"beep", "Todos os y são iguais a 4,5:",
                                              "a reta de regressão é y = 4,5,",
                                              "mas o coeficiente de correlação r",
                                              "não está definido (sy = 0)."});
    }
    void refusals()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QString, ticks);
        QFETCH(QStringList, events);
        const Outcome outcome = Plot(xs, ys, 0, {ticks[0] == u'1', ticks[1] == u'1', ticks[2] == u'1'});
        QVERIFY(!outcome.result.chart.drawn());
        QVERIFY(!outcome.result.fit);
        QCOMPARE(outcome.events, events);
    }

    // A figure beyond the double range reaches the error report, nothing written.
    void beyondDoubleRange()
    {
        Table table(List({"1E-4000", "2E-4000"}), List({"1", "2"}));
        Recorder recorder;
        QVERIFY_THROWS_EXCEPTION(FloatError,
                                 RegressionPlot(table, {true, true, false}, 0, ChartSize, recorder, recorder));
        QVERIFY(recorder.events.isEmpty());
    }

    // The line holds while the two columns' cells are those it was computed from.
    void source()
    {
        Table table(List({"1", "2", "3"}), List({"2", "4", "5"}), List({"9"}));
        Recorder recorder;
        const RegressionChart chart = RegressionPlot(table, {true, true, false}, 0, ChartSize, recorder, recorder);
        QVERIFY(chart.source.matches(table));
        table.setCell(3, 1, QStringLiteral("8")); // another column
        QVERIFY(chart.source.matches(table));
        table.setCell(2, 4, QStringLiteral("7")); // a row below the values
        QVERIFY(!chart.source.matches(table));
        table.setCell(2, 4, QString());
        QVERIFY(chart.source.matches(table));
        table.setCell(1, 2, QStringLiteral("2,0"));
        QVERIFY(!chart.source.matches(table));
        QVERIFY(!RegressionSource().matches(table));
    }
};

QTEST_MAIN(RegressionPlotTest)
#include "tst_regressionplot.moc"

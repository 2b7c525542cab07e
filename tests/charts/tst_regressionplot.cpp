// The regression chart on scales of its own: the fitted scales, every point,
// tick and grid line at positions worked by hand, the line pixel for pixel
// and clipped to the plotting area, the centre of gravity, data far from 0,
// the panel, the description and the refusals.
//
// With one-letter column titles and short numbers the frame's margin is its
// least, 30, whatever the face: the plotting area is then columns 35 to 299
// and rows 35 (top) to 134 (bottom) of the 335 x 153 picture, and a value
// lies at column 35 + 264·(x − first)/(last − first), row 134 − 99·(y −
// first)/(last − first), rounded half up.
#include "ChartTesting.h"
#include "charts/ChartDrawing.h"
#include "charts/PointChart.h"
#include "charts/RegressionAccount.h"
#include "charts/RegressionPlot.h"
#include "core/Errors.h"

#include <QSet>
#include <QTest>

using namespace numivo;
using namespace charttest;

namespace {

const QSize ChartSize(335, 153);

struct Recorder : Beeper, InfoPanel {
    QStringList events;
    void beep() override { events << QStringLiteral("beep"); }
    void appendLine(const QString &line) override { events << line; }
};

QStringList List(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

struct Outcome {
    RegressionChart result;
    QStringList events;
    const QImage &image() const { return result.chart.picture; }
};

// Columns titled "x" and "y", unless told otherwise.
Outcome Plot(const QStringList &xs, const QStringList &ys, int withCoordinates = 0,
             const ColumnTicks &ticks = {true, true, false}, bool titled = true)
{
    Table table(xs, ys);
    if (titled) {
        table.setCell(1, 0, QStringLiteral("x"));
        table.setCell(2, 0, QStringLiteral("y"));
    }
    Recorder recorder;
    Outcome outcome;
    outcome.result = RegressionPlot(table, ticks, withCoordinates, ChartSize, recorder, recorder);
    outcome.events = recorder.events;
    return outcome;
}

// Inside the frame (the title is red too).
QSet<QPoint> PixelsOf(const QImage &image, QRgb colour)
{
    QSet<QPoint> pixels;
    for (int y = 30; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == colour)
                pixels << QPoint(x, y);
    return pixels;
}

QSet<QPoint> CrossAt(QPoint centre)
{
    QSet<QPoint> cross;
    for (int d = -4; d <= 4; ++d)
        cross << centre + QPoint(d, 0) << centre + QPoint(0, d);
    return cross;
}

} // namespace

class RegressionPlotTest : public QObject {
    Q_OBJECT

private slots:
    // Round steps of 1, 2 or 5 times a power of ten, from the data's smallest
    // value rounded down to the largest rounded up: from 0 only when the
    // data come that close.
    void fittedScales_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("x"); // first, last, step
        QTest::addColumn<QStringList>("y");
        QTest::newRow("1 to 5, y from 0,5") << List({"1", "2", "3", "4", "5"})
                                            << List({"0,5", "1,5", "2,5", "3,5", "4,5"}) << List({"1", "5", "1"})
                                            << List({"0", "5", "1"});
        QTest::newRow("negative") << List({"-2,5", "-1,5", "0", "1,5", "2,5"}) << List({"-2", "-1", "0,5", "1", "2,5"})
                                  << List({"-3", "3", "1"}) << List({"-2", "3", "1"});
        QTest::newRow("x near 10⁷") << List({"10000000", "10000000,25", "10000001"}) << List({"1", "2", "5"})
                                    << List({"10000000", "10000001", "0,2"}) << List({"1", "5", "1"});
        QTest::newRow("y near 10⁷") << List({"1", "5"}) << List({"10000000,1", "10000000,5"})
                                    << List({"1", "5", "1"}) << List({"10000000,1", "10000000,5", "0,1"});
        QTest::newRow("large and negative") << List({"-4000", "12000"}) << List({"-0,03", "0,07"})
                                            << List({"-5000", "15000", "5000"}) << List({"-0,04", "0,08", "0,02"});
    }
    void fittedScales()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, x);
        QFETCH(QStringList, y);
        const Outcome outcome = Plot(xs, ys);
        QVERIFY(outcome.result.chart.drawn());
        const FittedAxes &axes = outcome.result.axes;
        QCOMPARE((QStringList{FloatToStr(axes.x.first), FloatToStr(axes.x.last), FloatToStr(axes.x.step)}), x);
        QCOMPARE((QStringList{FloatToStr(axes.y.first), FloatToStr(axes.y.last), FloatToStr(axes.y.step)}), y);
    }

    // x 1 to 5, y = x − 0,5: columns 35 + 66 (x − 1), rows 134 − 19,8 y, so
    // the points at (35, 124), (101, 104), (167, 85), (233, 65), (299, 45)
    // (84,5 rounds up to 85); the line is row 124,1 − 0,3 (c − 35), and in
    // each column c the rows it passes through from c − ½ to c + ½ (a row
    // whose half lies exactly on the line counted in).
    void perfectLinePixelForPixel()
    {
        const Outcome outcome = Plot(List({"1", "2", "3", "4", "5"}), List({"0,5", "1,5", "2,5", "3,5", "4,5"}));
        QVERIFY(outcome.result.chart.drawn());
        const FittedAxes &axes = outcome.result.axes;
        QCOMPARE(axes.margin, 30);
        QCOMPARE((QList<int>{axes.left, axes.right, axes.top, axes.bottom}), (QList<int>{35, 299, 35, 134}));

        // In hundredths of a row: 12410 − 30 (c − 35), ± 15 for half a column.
        QSet<QPoint> line;
        for (int c = 35; c <= 299; ++c) {
            const int centre = 12410 - 30 * (c - 35);
            const int low = centre - (c < 299 ? 15 : 0), high = centre + (c > 35 ? 15 : 0);
            const int from = (low - 50 + 99) / 100; // ceil((low − 50) / 100), all positive
            const int to = (high + 50) / 100;
            for (int r = from; r <= to; ++r)
                line << QPoint(c, r);
        }
        const QVector<QPoint> drawn = LinePixels(axes, 3, 2.5L, 1);
        QCOMPARE(QSet<QPoint>(drawn.begin(), drawn.end()), line);

        const QImage &image = outcome.image();
        const QPoint centre(167, 85);
        const QSet<QPoint> cross = CrossAt(centre);
        QCOMPARE(PixelsOf(image, PixelRed), cross);
        QCOMPARE(PixelsOf(image, PixelBlue), line - cross);

        // Each point's pixel is one of the line's, inside its yellow disc.
        const QList<QPoint> points{{35, 124}, {101, 104}, {167, 85}, {233, 65}, {299, 45}};
        for (const QPoint &p : points) {
            QVERIFY2(line.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            QCOMPARE(At(image, p.x(), p.y() - 2), p == centre ? PixelRed : PixelYellow);
            // Above the disc, the white grid line of its x (or the cross).
            QCOMPARE(At(image, p.x(), p.y() - 4), p == centre ? PixelRed : PixelWhite);
            QCOMPARE(axes.pixel(StrToFloat(QString::number(1 + points.indexOf(p))), 0.5L + points.indexOf(p)), p);
        }
    }

    // The frame, the grid and the ticks at the scales' steps: x ticks at
    // columns 35 + 66 k, y ticks at rows 134 − 19,8 k (134, 114, 94, 75, 55,
    // 35); white grid lines across the grey, black ticks on the left and
    // lower edges of the frame (30 and 138).
    void gridAndTicks()
    {
        const Outcome outcome = Plot(List({"1", "2", "3", "4", "5"}), List({"0,5", "1,5", "2,5", "3,5", "4,5"}));
        const QImage &image = outcome.image();
        for (int x = 30; x <= 304; ++x) {
            QCOMPARE(At(image, x, 30), PixelBlack);
            QCOMPARE(At(image, x, 138), PixelBlack);
        }
        for (int y = 30; y <= 138; ++y) {
            QCOMPARE(At(image, 30, y), PixelBlack);
            QCOMPARE(At(image, 304, y), PixelBlack);
        }
        for (int c : {35, 101, 167, 233, 299}) {
            for (int y = 134; y <= 137; ++y)
                QCOMPARE(At(image, c, y), PixelBlack);
            QCOMPARE(At(image, c, 133), PixelWhite); // the grid line goes on up
            QCOMPARE(At(image, c, 31), PixelWhite);
            QCOMPARE(At(image, c + 1, 31), PixelGrey);
        }
        for (int r : {134, 114, 94, 75, 55, 35}) {
            for (int x = 31; x <= 34; ++x)
                QCOMPARE(At(image, x, r), PixelBlack);
            QCOMPARE(At(image, 303, r), PixelWhite);
            QCOMPARE(At(image, 303, r + 1), PixelGrey);
        }
        // A number under each x tick, beside each y tick (glyphs not compared).
        for (int c : {35, 101, 167, 233, 299}) {
            bool ink = false;
            for (int y = 140; y < 153; ++y)
                for (int x = c - 4; x <= c + 4; ++x)
                    ink = ink || At(image, x, y) == PixelBlack;
            QVERIFY2(ink, qPrintable(QString::number(c)));
        }
        for (int r : {134, 114, 94, 75, 55, 35}) {
            bool ink = false;
            for (int y = r - 4; y <= r + 4; ++y)
                for (int x = 2; x <= 27; ++x)
                    ink = ink || At(image, x, y) == PixelBlack;
            QVERIFY2(ink, qPrintable(QString::number(r)));
        }
    }

    // Negative values: x from -3 to 3, y from -2 to 3, and black lines where
    // x = 0 (column 35 + 132 = 167) and y = 0 (row 134 − 39,6 = 94,4: 94).
    void zeroLines()
    {
        const Outcome outcome = Plot(List({"-2,5", "-1,5", "1,5", "2,5"}), List({"-2", "-1", "1", "2,5"}));
        const QImage &image = outcome.image();
        const FittedAxes &axes = outcome.result.axes;
        QCOMPARE(axes.margin, 30);
        QCOMPARE(axes.x.pixel(0), 167);
        QCOMPARE(axes.y.pixel(0), 94);
        QCOMPARE(At(image, 167, 32), PixelBlack);
        QCOMPARE(At(image, 166, 32), PixelGrey);
        QCOMPARE(At(image, 32 + 10, 94), PixelBlack);
        QCOMPARE(At(image, 32 + 10, 93), PixelGrey);
        // The other grid lines stay white: x = -1 at column 123.
        QCOMPARE(At(image, 123, 32), PixelWhite);
        // Points: (-2,5; -2) at column 35 + 22 = 57, row 134 (y = -2 is the first).
        QCOMPARE(axes.pixel(-2.5L, -2), QPoint(57, 134));
        QCOMPARE(At(image, 57, 134 - 2), PixelYellow);
    }

    // x from 10000000 to 10000001 by 0,25 on the line y = 4 (x − 10⁷) + 1:
    // each point its own column 35 + 66 k, rows 134 − 24,75 k (134, 109,
    // 85, 60, 35); the line through every point's pixel.
    void farFromZeroX()
    {
        const QStringList xs = List({"10000000", "10000000,25", "10000000,5", "10000000,75", "10000001"});
        const Outcome outcome = Plot(xs, List({"1", "2", "3", "4", "5"}));
        QVERIFY(outcome.result.chart.drawn());
        const FittedAxes &axes = outcome.result.axes;
        QCOMPARE(axes.margin, 30);
        const QSet<QPoint> blue = PixelsOf(outcome.image(), PixelBlue);
        const QList<QPoint> points{{35, 134}, {101, 109}, {167, 85}, {233, 60}, {299, 35}};
        for (int k = 0; k < 5; ++k) {
            const QPoint p = points[k];
            QCOMPARE(axes.pixel(StrToFloat(xs[k]), 1 + k), p);
            QVERIFY(blue.contains(p) || p == QPoint(167, 85));
        }
        QCOMPARE(PixelsOf(outcome.image(), PixelRed), CrossAt({167, 85}));
    }

    // y from 10000000,1 to 10000000,5: numbers as wide as the frame's margin
    // allows (the margin grows for them), and the points on the line still
    // on its pixels.
    void farFromZeroY()
    {
        const QStringList ys = List({"10000000,1", "10000000,2", "10000000,3", "10000000,4", "10000000,5"});
        const Outcome outcome = Plot(List({"1", "2", "3", "4", "5"}), ys);
        const FittedAxes &axes = outcome.result.axes;
        QCOMPARE(axes.margin, std::max(30, LabelWidth(QStringLiteral("10000000,5")) + 8));
        QCOMPARE(axes.left, axes.margin + 5);
        QCOMPARE(axes.right, 335 - axes.margin - 6);
        const QSet<QPoint> blue = PixelsOf(outcome.image(), PixelBlue);
        const QList<int> rows{134, 109, 85, 60, 35};
        for (int k = 0; k < 5; ++k) {
            const QPoint p = axes.pixel(1 + k, StrToFloat(ys[k]));
            QCOMPARE(p.y(), rows[k]);
            QCOMPARE(p.x(), axes.left + int(std::floor((axes.right - axes.left) * k / 4.0 + 0.5)));
            QVERIFY(blue.contains(p) || k == 2);
        }
        // The line is y = 0,1 x + 10000000: its equation with every digit.
        QCOMPARE(LineEquation(*outcome.result.fit), QStringLiteral("y = 0,1 x + 10000000"));
    }

    // A line beyond the area at an end is cut at its edge: y = 0,6 x + 2,2
    // over y from 2 to 5 leaves the top (row 35) before x = 5.
    void clippedToTheArea()
    {
        const Outcome outcome = Plot(List({"1", "2", "3", "4", "5"}), List({"2", "4", "5", "4", "5"}));
        const QSet<QPoint> blue = PixelsOf(outcome.image(), PixelBlue);
        QVERIFY(!blue.isEmpty());
        int topmost = 153;
        for (const QPoint &p : blue) {
            QVERIFY2(p.x() >= 35 && p.x() <= 299 && p.y() >= 35 && p.y() <= 134,
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            topmost = std::min(topmost, p.y());
        }
        QCOMPARE(topmost, 35);
        // 5 = 0,6 x + 2,2 at x = 4,666...: column 35 + 66·3,666... = 277.
        QVERIFY(blue.contains(QPoint(277, 35)));
        QVERIFY(!blue.contains(QPoint(290, 35)));
    }

    // The picture keeps the operations that drew it, for an SVG file: drawn
    // again on a fresh bitmap they give the same pixels.
    void keptDrawing()
    {
        const Outcome outcome = Plot(List({"-4", "-2", "1", "3"}), List({"-3", "-1", "2", "2"}), 1);
        QVERIFY(outcome.result.chart.drawing);
        ImageCanvas again(ChartSize.width(), ChartSize.height());
        outcome.result.chart.drawing->replay(again);
        QCOMPARE(FirstDifference(again.image(), outcome.image()), QString());
    }

    // With coordinates each point gets "(x; y)" on silver under it, or over
    // it at the bottom of the frame; the rest of the picture is the same.
    void withCoordinates()
    {
        const QStringList xs = List({"1", "2", "3"}), ys = List({"1", "3", "2"});
        const Outcome plain = Plot(xs, ys), labelled = Plot(xs, ys, 1);
        QCOMPARE(labelled.events.mid(labelled.events.size() - 4), CoordinatesHint(1));
        QCOMPARE(plain.events.mid(plain.events.size() - 4), CoordinatesHint(0));
        // (2; 3) at the top, column 167: its label under it; (1; 1) at the
        // bottom, column 35: over it (the label's box is the frame's silver,
        // so its ink tells it).
        const QPoint top = labelled.result.axes.pixel(2, 3), bottom = labelled.result.axes.pixel(1, 1);
        QCOMPARE(top, QPoint(167, 35));
        QCOMPARE(bottom, QPoint(35, 134));
        QVERIFY(ShowsLabelInk(labelled.image(), 167, 35 + 6));
        QVERIFY(!ShowsLabelInk(plain.image(), 167, 35 + 6));
        QVERIFY(ShowsLabelInk(labelled.image(), 36, 134 - 5 - 12));
        QVERIFY(!ShowsLabelInk(plain.image(), 36, 134 - 5 - 12));
    }

    void panelAndDescription()
    {
        const Outcome outcome = Plot(List({"1", "2", "3", "4", "5"}), List({"2", "4", "5", "4", "5"}), 0,
                                     {true, true, false}, false);
        const LinearRegression fit = *outcome.result.fit;
        const QStringList expected = QStringList{QStringLiteral("beep")} + RegressionLines(fit)
            + List({"No gráfico: a reta, a azul, e o", "centro de gravidade, a cruz vermelha.", ""})
            + CoordinatesHint(0);
        QCOMPARE(outcome.events, expected);
        QCOMPARE(outcome.result.chart.description,
                 QStringLiteral("Reta de regressão — x: Coluna 1, de 1 a 5; y: Coluna 2, de 2 a 5; 5 pontos; "
                                "reta y = 0,6 x + 2,2; centro de gravidade (3; 4)"));
        QCOMPARE(outcome.result.source.xColumn, 1);
        QCOMPARE(outcome.result.source.yColumn, 2);
        // A blank title is named as the column is.
        Table table(List({"1", "2"}), List({"1", "3"}));
        table.setCell(1, 0, QString());
        Recorder recorder;
        QVERIFY(RegressionPlot(table, {true, true, false}, 0, ChartSize, recorder, recorder)
                    .chart.description.startsWith(QStringLiteral("Reta de regressão — x: Coluna 1, de 1 a 2;")));
    }

    // The spoken equation as a textbook writes it too.
    void spokenEquation_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("slope 1") << "1" << "-0,5" << "y = x - 0,5";
        QTest::newRow("slope -1") << "-1" << "3" << "y = -x + 3";
        QTest::newRow("flat") << "0" << "1,666666" << "y = 1,67";
        QTest::newRow("any") << "0,6" << "2,2" << "y = 0,6 x + 2,2";
    }
    void spokenEquation()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, spoken);
        LinearRegression fit;
        fit.a = StrToFloat(a);
        fit.b = StrToFloat(b);
        QCOMPARE(SpokenLineEquation(fit), spoken);
    }

    // Values the scatter plot cannot place are drawn here.
    void valuesTheScatterPlotRefuses()
    {
        const Outcome outcome = Plot(List({"1", "2"}), List({"1", "1E9"}));
        QVERIFY(outcome.result.chart.drawn());
        QCOMPARE(outcome.result.axes.pixel(2, 1E9L), QPoint(outcome.result.axes.right, 35));
    }

    // The columns' refusals, then the line's own; nothing drawn.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("one column ticked") << List({"1", "2"}) << List({"1", "2"}) << "100"
                                           << List({"beep", "Tem que seleccionar 2 colunas."});
        QTest::newRow("three ticked") << List({"1", "2"}) << List({"1", "2"}) << "111"
                                      << List({"beep", "Tem que seleccionar 2 colunas."});
        // The first cell in the way, by its column's title and its row.
        QTest::newRow("different lengths") << List({"1", "2", "3"}) << List({"1", "2"}) << "110"
                                           << List({"beep", "'y', linha 3: falta o valor."});
        QTest::newRow("invalid value") << List({"1", "2.5"}) << List({"1", "2"}) << "110"
                                       << List({"beep", "'x', linha 2: escreva 2,5, não 2.5."});
        QTest::newRow("text in y") << List({"1", "2"}) << List({"1", "dois"}) << "110"
                                   << List({"beep", "'y', linha 2: 'dois' não é um número."});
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

private:
    // PixelBlack ink of a label's text in the 12 rows from `top`, in the 12
    // columns from `left`.
    static bool ShowsLabelInk(const QImage &image, int left, int top)
    {
        for (int y = top; y < top + 12 && y < image.height(); ++y)
            for (int c = left; c < left + 12; ++c)
                if (c >= 0 && c < image.width() && At(image, c, y) == PixelBlack)
                    return true;
        return false;
    }
};

QTEST_MAIN(RegressionPlotTest)
#include "tst_regressionplot.moc"

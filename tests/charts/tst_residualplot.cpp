// The residual plot: positions worked by hand on its fitted scales, the zero
// line, a perfect fit, the panel, the description and a refusal.
//
// x = 0, 1, 2, 3 and y = 0, 10, 0, 10: x̄ = 1,5, ȳ = 5, Sxx = 5, Sxy = 10,
// so y = 2 x + 2 and the residuals are −2, 6, −6, 2. The scales: x from 0 to
// 3 by 1, residuals from −10 to 10 by 5. With one-letter column titles the
// frame's margin is 30 and the plotting area columns 35 to 299, rows 35 to
// 134: x at column 35 + 88 x, a residual e at row 134 − 4,95 (e + 10).
#include "ChartTesting.h"
#include "charts/ChartDrawing.h"
#include "charts/ResidualPlot.h"

#include <QSet>
#include <QTest>

using namespace numivo;
using namespace charttest;

namespace {

const QSize ChartSize(335, 153);

struct Run {
    RecordingPanel panel;
    CountingBeeper beeper;
    ResidualChart result;
};

void Plot(Run &run, const QStringList &xs, const QStringList &ys)
{
    Table table(xs, ys);
    table.setCell(1, 0, QStringLiteral("x"));
    table.setCell(2, 0, QStringLiteral("y"));
    run.result = ResidualPlot(table, {true, true, false}, ChartSize, run.beeper, run.panel);
}

QSet<QPoint> BluePixels(const QImage &image)
{
    QSet<QPoint> pixels;
    for (int y = 30; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) == PixelBlue)
                pixels << QPoint(x, y);
    return pixels;
}

} // namespace

class ResidualPlotTest : public QObject {
    Q_OBJECT

private slots:
    void byHand()
    {
        Run run;
        Plot(run, {"0", "1", "2", "3"}, {"0", "10", "0", "10"});
        QVERIFY(run.result.chart.drawn());
        QCOMPARE(run.beeper.count, 1);
        const FittedAxes &axes = run.result.axes;
        QCOMPARE(axes.margin, 30);
        QCOMPARE(FloatToStr(axes.x.first) + u' ' + FloatToStr(axes.x.last) + u' ' + FloatToStr(axes.x.step),
                 QStringLiteral("0 3 1"));
        QCOMPARE(FloatToStr(axes.y.first) + u' ' + FloatToStr(axes.y.last) + u' ' + FloatToStr(axes.y.step),
                 QStringLiteral("-10 10 5"));
        // −2 at row 94,4, 6 at 54,8, −6 at 114,2, 2 at 74,6.
        const QList<QPoint> points{{35, 94}, {123, 55}, {211, 114}, {299, 75}};
        const QImage &image = run.result.chart.picture;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(axes.pixel(i, run.result.residuals.residual[i]), points[i]);
            QCOMPARE(At(image, points[i].x() + 2, points[i].y()), PixelYellow);
        }
        // The zero line at row 84,5, rounded up as a point there would be:
        // row 85 from column 35 to 299, nothing else blue.
        QSet<QPoint> zero;
        for (int c = 35; c <= 299; ++c)
            zero << QPoint(c, 85);
        QCOMPARE(BluePixels(image), zero);
        QCOMPARE(axes.y.pixel(0), 85);
    }

    // A perfect fit: every residual 0, on the zero line, the scale a unit
    // either side.
    void perfectFit()
    {
        Run run;
        Plot(run, {"1", "2", "3"}, {"0,5", "1,5", "2,5"});
        const FittedAxes &axes = run.result.axes;
        QCOMPARE(FloatToStr(axes.y.first) + u' ' + FloatToStr(axes.y.last), QStringLiteral("-1 1"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(run.result.residuals.residual[i], Extended(0));
            const QPoint p = axes.pixel(1 + i, 0);
            QCOMPARE(p.y(), 85);
            QCOMPARE(At(run.result.chart.picture, p.x(), p.y()), PixelBlue);
            QCOMPARE(At(run.result.chart.picture, p.x(), p.y() - 2), PixelYellow);
        }
    }

    void panelAndDescription()
    {
        Run run;
        Plot(run, {"0", "1", "2", "3"}, {"0", "10", "0", "10"});
        const QStringList &lines = run.panel.lines;
        QCOMPARE(lines.mid(0, 3), QStringList({QString(52, u'-'), QStringLiteral("RESÍDUOS DA RETA DE REGRESSÃO:"),
                                               QStringLiteral("y = 2 x + 2")}));
        QCOMPARE(lines.mid(4, 5), QStringList({QStringLiteral("xᵢ\tyᵢ\tŷᵢ\tyᵢ - ŷᵢ"), QStringLiteral("0\t0\t2\t-2"),
                                               QStringLiteral("1\t10\t4\t6"), QStringLiteral("2\t0\t6\t-6"),
                                               QStringLiteral("3\t10\t8\t2")}));
        QCOMPARE(lines.mid(9, 2), QStringList({QStringLiteral("Soma dos quadrados dos resíduos:"),
                                               QStringLiteral("80")}));
        QCOMPARE(lines.last(), QString());
        QCOMPARE(run.result.chart.description,
                 QStringLiteral("Resíduos — x: x, de 0 a 3; resíduo y - ŷ, de -10 a 10; 4 pontos; reta y = 2 x + 2"));
    }

    // Told and heard: the sentence, each point in x order with its residual
    // as its tone, the zero line silent, and the table.
    void account()
    {
        Run run;
        Plot(run, {"3", "0", "1", "2"}, {"10", "0", "10", "0"});
        const ChartAccount &account = run.result.chart.account;
        QCOMPARE(account.description,
                 QStringLiteral("Resíduos da reta de regressão de y face a x: 4 pontos, x de 0 a 3, resíduos de -6 a "
                                "6; reta y = 2 x + 2; soma dos quadrados dos resíduos 80."));
        QCOMPARE(account.elements.size(), 5);
        QCOMPARE(account.elements[0].sentence, QStringLiteral("Ponto 1 de 4: x 0, y 0, resíduo -2"));
        QCOMPARE(account.elements[0].tone, std::optional<Extended>(-2));
        QCOMPARE(account.elements[1].area, QRect(123 - 3, 55 - 3, 7, 7));
        QCOMPARE(account.elements[3].sentence, QStringLiteral("Ponto 4 de 4: x 3, y 10, resíduo 2"));
        QVERIFY(!account.elements[4].tone);
        QCOMPARE(account.elements[4].area, QRect(35, 85, 265, 1));
        QCOMPARE(account.headings, QStringList({"x", "y", "ŷ", "y - ŷ"}));
        QCOMPARE(account.rows[1], QStringList({"1", "10", "4", "6"}));
        QCOMPARE(*account.toneLow, Extended(-6));
        QCOMPARE(*account.toneHigh, Extended(6));
    }

    void keptDrawing()
    {
        Run run;
        Plot(run, {"-1,5", "0,25", "2", "3,75"}, {"2,5", "-0,125", "-1", "-4,5"});
        ImageCanvas again(ChartSize.width(), ChartSize.height());
        run.result.chart.drawing->replay(again);
        QCOMPARE(FirstDifference(again.image(), run.result.chart.picture), QString());
    }

    // The regression's refusals, nothing drawn.
    void refused()
    {
        Run run;
        Plot(run, {"3", "3"}, {"1", "2"});
        QVERIFY(!run.result.chart.drawn());
        QCOMPARE(run.beeper.count, 1);
        QCOMPARE(run.panel.lines.first(), QStringLiteral("Todos os x são iguais a 3:"));
    }
};

QTEST_MAIN(ResidualPlotTest)
#include "tst_residualplot.moc"

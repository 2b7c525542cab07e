// The box plot as the secundário draws it: outlier circles and whisker ends
// at positions worked by hand, the picture without outliers unchanged, a
// frequency table's box plot equal to that of its expanded column, the five
// numbers beside the box, and a box the common scale squashes.
//
// One box: the band is 96 pixels from row 34, the box's middle row 82, 12
// pixels each way. The scale runs from the label's right (24 + width + 12)
// to 303; v lies at L + (v − first)·(303 − L)/(last − first), rounded.
#include "ChartTesting.h"
#include "charts/BoxPlot.h"

#include <QTest>

using namespace numivo;
using namespace charttest;

namespace {

const QSize Size(335, 153);

// A box plot drawn, with what it wrote and how often it beeped.
struct Run {
    ChartResult chart;
    RecordingPanel panel;
    CountingBeeper beeper;
};

void Box(Run &run, const DataTable &table, ColumnTicks ticks, bool outliers)
{
    run.chart = DrawBoxPlot(table, ticks, QuartileRule::Halves, Size, run.beeper, run.panel, outliers);
}

// −20, 2, 3, 3, 4, 5, 5, 6, 7, 30: Q1 = 3, Me = 4,5, Q3 = 6 by the halves;
// AIQ 3, fences −1,5 and 10,5: whiskers to 2 and 7, −20 and 30 beyond. The
// scale: −20 to 30 by 10.
const QStringList OneEachSide{"30", "2", "3", "3", "4", "5", "5", "6", "7", "-20"};

} // namespace

class TestBoxPlotOutliers : public QObject {
    Q_OBJECT

private slots:
    void outliersByHand()
    {
        Run run;
        Box(run, Table(OneEachSide), {true, false, false}, true);
        QVERIFY(run.chart.drawn());
        const QImage &image = run.chart.picture;
        const int L = 24 + LabelWidth("Coluna 1") + 12, R = 303;
        // Tenths of a unit, rounded half up: (v + 20)/50 of the width.
        auto x = [&](int tenths) { return L + ((tenths + 200) * (R - L) + 250) / 500; };
        const int y = 82;
        // The box from Q1 to Q3, the median.
        QVERIFY(BlackColumn(image, x(30), 70, 94));
        QVERIFY(BlackColumn(image, x(60), 70, 94));
        QVERIFY(BlackColumn(image, x(45), 70, 94));
        // Whiskers to 2 and 7, their ends 5 pixels up and down.
        QVERIFY(BlackRow(image, y, x(20), x(30)));
        QVERIFY(BlackRow(image, y, x(60), x(70)));
        QVERIFY(BlackColumn(image, x(20), y - 5, y + 5));
        QVERIFY(BlackColumn(image, x(70), y - 5, y + 5));
        QCOMPARE(At(image, x(20) - 1, y), PixelGrey);
        QCOMPARE(At(image, x(70) + 1, y), PixelGrey);
        QCOMPARE(At(image, x(-150), y), PixelGrey); // no whisker out to -20
        QCOMPARE(At(image, x(150), y), PixelGrey);
        // Each outlier a white circle of 7 x 7 on the box's row.
        for (const int v : {-200, 300}) {
            QCOMPARE(At(image, x(v), y), PixelWhite);
            QCOMPARE(At(image, x(v), y - 3), PixelBlack);
            QCOMPARE(At(image, x(v), y + 3), PixelBlack);
            QCOMPARE(At(image, x(v) - 3, y), PixelBlack);
            QCOMPARE(At(image, x(v) + 3, y), PixelBlack);
            QCOMPARE(At(image, x(v), y - 4), At(image, x(v), y - 8)); // the grid line or the frame's grey
        }

        // The panel names the fences and the outliers.
        const QStringList &lines = run.panel.lines;
        const qsizetype at = lines.indexOf(QStringLiteral("máximo: 30"));
        QVERIFY(at > 0);
        QCOMPARE(lines.mid(at + 1, 5),
                 QStringList({"AIQ = Q3 - Q1 = 3", "barreiras: Q1 - 1,5 × AIQ = -1,5", "e Q3 + 1,5 × AIQ = 10,5",
                              "bigodes de 2 a 7", "valores atípicos: -20; 30."}));
        QCOMPARE(run.beeper.count, 1);

        // Told and heard: the whiskers and the outliers, each at its circle.
        const ChartAccount &account = run.chart.account;
        QVERIFY2(account.description.contains(QStringLiteral("bigodes de 2 a 7, 2 valores atípicos: -20 e 30")),
                 qPrintable(account.description));
        QCOMPARE(account.elements.size(), 7);
        QCOMPARE(account.elements[5].sentence, QStringLiteral("Caixa de Coluna 1: valor atípico -20"));
        QCOMPARE(account.elements[5].area, QRect(x(-200) - 3, y - 3, 7, 7));
        QCOMPARE(account.elements[6].tone, std::optional<Extended>(30));
    }

    // Without the rule, today's picture: whiskers to the extremes.
    void withoutTheRule()
    {
        Run run;
        Box(run, Table(OneEachSide), {true, false, false}, false);
        const QImage &image = run.chart.picture;
        const int L = 24 + LabelWidth("Coluna 1") + 12, R = 303;
        auto x = [&](int tenths) { return L + ((tenths + 200) * (R - L) + 250) / 500; };
        QVERIFY(BlackRow(image, 82, x(-200), x(30)));
        QVERIFY(BlackRow(image, 82, x(60), x(300)));
        QVERIFY(BlackColumn(image, x(-200), 77, 87));
        QVERIFY(!run.panel.lines.contains(QStringLiteral("bigodes de 2 a 7")));
        // With the rule but no outlier, the same picture as without it.
        Run plain, ruled;
        const Table table({"1", "2", "3", "4", "5"}, {"2", "4", "4", "5", "9"});
        Box(plain, table, {true, true, false}, false);
        Box(ruled, table, {true, true, false}, true);
        QCOMPARE(FirstDifference(ruled.chart.picture, plain.chart.picture), QString());
    }

    // The five numbers on the picture, centred on their marks: the median
    // above the box, the others under it.
    void fiveNumbersBeside()
    {
        Run run;
        Box(run, Table(OneEachSide), {true, false, false}, true);
        const QImage &image = run.chart.picture;
        const int L = 24 + LabelWidth("Coluna 1") + 12, R = 303;
        auto x = [&](int tenths) { return L + ((tenths + 200) * (R - L) + 250) / 500; };
        const int above = 82 - 12 - 2 - 12, below = 82 + 12 + 3;
        QVERIFY(ShowsText(image, x(45) - LabelWidth("4,5") / 2, above, "4,5"));
        QVERIFY(ShowsText(image, x(30) - LabelWidth("3") / 2, below, "3"));
        QVERIFY(ShowsText(image, x(60) - LabelWidth("6") / 2, below, "6"));
        QVERIFY(ShowsText(image, x(-200) - LabelWidth("-20") / 2, below, "-20"));
        QVERIFY(ShowsText(image, x(300) - LabelWidth("30") / 2, below, "30"));
        // Two boxes leave no room for them: nothing written in the bands.
        Run two;
        Box(two, Table({"1", "2", "3"}, {"4", "5", "6"}), {true, true, false}, false);
        const QImage &twoImage = two.chart.picture;
        for (int yy = 34; yy < 130; ++yy)
            for (int xx = 24 + LabelWidth("Coluna 1") + 4; xx < 310; ++xx)
                if (At(twoImage, xx, yy) == PixelBlack) {
                    // only the boxes, whiskers and the frame are black there
                    QVERIFY2(std::abs(yy - 58) <= 12 || std::abs(yy - 106) <= 12,
                             qPrintable(QStringLiteral("%1,%2").arg(xx).arg(yy)));
                }
    }

    // A frequency table's box plot is that of its expanded column, pixel for
    // pixel, panel line for panel line, with the rule and without it.
    void frequencyTableAsItsColumn_data()
    {
        QTest::addColumn<bool>("outliers");
        QTest::newRow("plain") << false;
        QTest::newRow("outliers marked") << true;
    }
    void frequencyTableAsItsColumn()
    {
        QFETCH(bool, outliers);
        const Table frequencies({"1", "2", "3", "20"}, {"3", "4", "2", "1"});
        const Table expanded({"1", "1", "1", "2", "2", "2", "2", "3", "3", "20"});
        Run fromTable, fromColumn;
        fromTable.chart = DrawFrequencyBoxPlot(frequencies, 120, QuartileRule::Halves, Size, fromTable.beeper,
                                               fromTable.panel, outliers);
        Box(fromColumn, expanded, {true, false, false}, outliers);
        QVERIFY(fromTable.chart.drawn());
        QCOMPARE(FirstDifference(fromTable.chart.picture, fromColumn.chart.picture), QString());
        QCOMPARE(fromTable.panel.lines, fromColumn.panel.lines);
        QCOMPARE(fromTable.chart.description,
                 QStringLiteral("Diagrama de extremos e quartis — valores: Coluna 1; frequências: Coluna 2"));
        QCOMPARE(fromTable.panel.lines.contains(QStringLiteral("valores atípicos: 20.")), outliers);
    }

    // "Seleccione": one column is that column's box; three, or a cancel,
    // are refused as the summary refuses them.
    void frequencyTableChoices()
    {
        const Table table({"1", "2", "3"}, {"3", "4", "2"});
        Run one, column;
        one.chart = DrawFrequencyBoxPlot(table, 100, QuartileRule::Halves, Size, one.beeper, one.panel);
        Box(column, table, {true, false, false}, false);
        QCOMPARE(FirstDifference(one.chart.picture, column.chart.picture), QString());
        Run cancelled;
        cancelled.chart = DrawFrequencyBoxPlot(table, 1, QuartileRule::Halves, Size, cancelled.beeper, cancelled.panel);
        QVERIFY(!cancelled.chart.drawn());
        QCOMPARE(cancelled.beeper.count, 0);
        Run three;
        three.chart = DrawFrequencyBoxPlot(table, 123, QuartileRule::Halves, Size, three.beeper, three.panel);
        QVERIFY(!three.chart.drawn());
        QCOMPARE(three.panel.lines, QStringList({"Selecione no máximo duas colunas."}));
        Run negative;
        negative.chart = DrawFrequencyBoxPlot(Table({"1", "2"}, {"1", "-1"}), 120, QuartileRule::Halves, Size,
                                              negative.beeper, negative.panel);
        QVERIFY(!negative.chart.drawn());
        QCOMPARE(negative.beeper.count, 1);
    }

    // Columns of very different spread on one scale: the narrow box is said
    // to be squashed, the wide one is not, nor a column of one value.
    void squashedBox()
    {
        Run run;
        Box(run, Table({"1", "2", "3", "4", "5"}, {"1000", "2000", "3000", "4000", "5000"}, {"7", "7"}),
            {true, true, true}, false);
        const QStringList &lines = run.panel.lines;
        QCOMPARE(lines.count(QStringLiteral("A escala comum espreme esta caixa")), 1);
        const qsizetype squashed = lines.indexOf(QStringLiteral("A escala comum espreme esta caixa"));
        QVERIFY(squashed > lines.indexOf(QStringLiteral("Coluna 1")));
        QVERIFY(squashed < lines.indexOf(QStringLiteral("Coluna 2")));
        QCOMPARE(lines[squashed + 1], QStringLiteral("(menos de um píxel): assinale"));
        QCOMPARE(lines[squashed + 2], QStringLiteral("só esta coluna para a ver melhor."));
        // 0 to 100: 1 unit is a few pixels of the scale.
        Run few;
        Box(few, Table({"0", "1"}, {"0", "100"}), {true, true, false}, false);
        const qsizetype line = few.panel.lines.indexOf(QStringLiteral("A escala comum espreme esta caixa"));
        QVERIFY(line > 0);
        QVERIFY2(few.panel.lines[line + 1].endsWith(QStringLiteral(" píxeis de largura): assinale")),
                 qPrintable(few.panel.lines[line + 1]));
    }
};

QTEST_MAIN(TestBoxPlotOutliers)
#include "tst_boxplotoutliers.moc"

// Fonts prepared ahead of the first chart change when the wait comes, never
// the picture: each chart kind drawn first on a thread whose fonts were
// prepared equals the same chart drawn first on a thread whose were not.
#include "ChartTesting.h"
#include "charts/BarChart.h"
#include "charts/BoxPlot.h"
#include "charts/ChartFrame.h"
#include "charts/Histogram.h"
#include "charts/LineChart.h"
#include "charts/PieChart.h"
#include "charts/RegressionPlot.h"
#include "charts/ScatterPlot.h"

#include <QtTest>
#include <functional>
#include <thread>

using namespace numivo;
using namespace charttest;

namespace {

const QSize Size(335, 153);
using Chart = std::function<QImage()>;

// Decimals, signs, accented and long category names (cut with "…").
const Table &Values()
{
    static const Table table({"1,5", "2,25", "7", "3,5", "12,75", "2,25"}, {"3", "1", "4", "1", "5", "9"},
                             {"-4", "8", "-15", "16", "23", "-42"});
    return table;
}
const Table &Categories()
{
    static const Table table({"Açores", "Évora", "Viseu", "Castelo Branco de Além-Tejo e Ribatejo", "Évora", "Ílhavo"});
    return table;
}

// The chart drawn as the first picture of a thread of its own.
QImage FirstOnThread(const Chart &chart, bool prepared)
{
    QImage picture;
    std::thread([&] {
        if (prepared)
            PrepareChartFonts();
        picture = chart();
    }).join();
    return picture;
}

} // namespace

Q_DECLARE_METATYPE(Chart)

class TestPreparedFonts : public QObject {
    Q_OBJECT
private slots:
    void sameAsUnprepared_data()
    {
        QTest::addColumn<Chart>("chart");
        static CountingBeeper beeper;
        static RecordingPanel lines;
        QTest::newRow("barras") << Chart([] { return DrawBarChart(Values(), {false, true, false}, Size, beeper, lines).picture; });
        QTest::newRow("histograma") << Chart([] { return DrawHistogram(Values(), {true, false, false}, Size, beeper, lines).picture; });
        QTest::newRow("linhas") << Chart([] { return LineChart(Values(), {true, true, false}, 1, Size, beeper, lines).picture; });
        QTest::newRow("pontos centrados") << Chart([] { return ScatterPlot(Values(), {true, false, true}, 1, Size, beeper, lines).picture; });
        QTest::newRow("regressao") << Chart([] { return RegressionPlot(Values(), {true, true, false}, 0, Size, beeper, lines).chart.picture; });
        QTest::newRow("extremos e quartis") << Chart([] {
            return DrawBoxPlot(Values(), {true, true, true}, QuartileRule::Halves, Size, beeper, lines).picture;
        });
        QTest::newRow("circular") << Chart([] { return DrawPieChart(Categories(), {true, false, false}, Size, beeper, lines).picture; });
    }
    void sameAsUnprepared()
    {
        QFETCH(Chart, chart);
        const QImage unprepared = FirstOnThread(chart, false);
        QVERIFY(!unprepared.isNull());
        const QImage prepared = FirstOnThread(chart, true);
        QCOMPARE(FirstDifference(prepared, unprepared), QString());
        // Prepared twice on one thread: the second time finds the fonts loaded.
        QImage again;
        std::thread([&] {
            PrepareChartFonts();
            PrepareChartFonts();
            again = chart();
        }).join();
        QCOMPARE(FirstDifference(again, unprepared), QString());
    }
};

QTEST_MAIN(TestPreparedFonts)
#include "tst_preparedfonts.moc"

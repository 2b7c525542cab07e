// What a thread keeps of its faces (FreeType faces, glyph pixels) changes
// how soon a picture comes, never the picture: each chart kind drawn first on
// a thread of its own equals the same chart drawn after every other kind on
// one thread, and drawn twice there.
#include "ChartTesting.h"
#include "charts/BarChart.h"
#include "charts/BoxPlot.h"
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

// The chart drawn as the first picture of a thread of its own, or after
// `before` on it.
QImage OnThread(const Chart &chart, const QList<Chart> &before = {})
{
    QImage picture;
    std::thread([&] {
        for (const Chart &other : before)
            other();
        picture = chart();
    }).join();
    return picture;
}

// Every chart kind, with decimals, signs, coordinates and categories.
QList<std::pair<const char *, Chart>> Charts()
{
    static CountingBeeper beeper;
    static RecordingPanel lines;
    return {
        {"barras", [] { return DrawBarChart(Values(), {false, true, false}, Size, beeper, lines).picture; }},
        {"histograma", [] { return DrawHistogram(Values(), {true, false, false}, Size, beeper, lines).picture; }},
        {"linhas", [] { return LineChart(Values(), {true, true, false}, 1, Size, beeper, lines).picture; }},
        {"pontos centrados", [] { return ScatterPlot(Values(), {true, false, true}, 1, Size, beeper, lines).picture; }},
        {"regressao", [] { return RegressionPlot(Values(), {true, true, false}, 0, Size, beeper, lines).chart.picture; }},
        {"extremos e quartis",
         [] { return DrawBoxPlot(Values(), {true, true, true}, QuartileRule::Halves, Size, beeper, lines).picture; }},
        {"circular", [] { return DrawPieChart(Categories(), {true, false, false}, Size, beeper, lines).picture; }},
    };
}

} // namespace

Q_DECLARE_METATYPE(Chart)

class TestFirstChart : public QObject {
    Q_OBJECT
private slots:
    void sameAsLater_data()
    {
        QTest::addColumn<Chart>("chart");
        for (const auto &[name, chart] : Charts())
            QTest::newRow(name) << chart;
    }
    void sameAsLater()
    {
        QFETCH(Chart, chart);
        const QImage first = OnThread(chart);
        QVERIFY(!first.isNull());
        QList<Chart> others;
        for (const auto &[name, other] : Charts())
            others << other;
        QCOMPARE(FirstDifference(OnThread(chart, others), first), QString());
        QCOMPARE(FirstDifference(OnThread(chart, {chart}), first), QString());
    }
};

QTEST_MAIN(TestFirstChart)
#include "tst_firstchart.moc"

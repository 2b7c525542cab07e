// What a thread keeps of its faces (FreeType faces, glyph pixels) changes
// how soon a picture comes, never the picture: each chart kind drawn first on
// a thread of its own equals the same chart drawn after every other kind on
// one thread, and drawn twice there.
#include "EveryChart.h"

#include <QtTest>
#include <functional>
#include <thread>

using namespace numivo;
using namespace charttest;

namespace {

using Chart = std::function<QImage()>;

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

QList<std::pair<const char *, Chart>> Charts()
{
    QList<std::pair<const char *, Chart>> charts;
    for (const auto &[name, draw] : EveryChartKind())
        charts.append({name, [draw = draw] { return draw().picture; }});
    return charts;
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

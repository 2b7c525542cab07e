// Outliers as the secundário marks them: the fences Q1 − 1,5·AIQ and
// Q3 + 1,5·AIQ by both quartile rules, the whiskers' ends, data on a fence
// (within, judged on their digits), a frequency table, and the panel lines.
#include "StatsFixture.h"
#include "stats/Outliers.h"

using namespace numivo;
using namespace statsfixture;

namespace {

Distribution Read(const QStringList &values, const QStringList &frequencies = {})
{
    DataTable table;
    table.writeHeadings();
    Fill(table, {values, frequencies});
    Recorder recorder;
    Distribution d;
    if (!ReadDistribution(table, 1, frequencies.isEmpty() ? 0 : 2, false, recorder, recorder, d))
        qWarning("not read: %s", qPrintable(recorder.events.join(u'|')));
    return d;
}

QStringList Repeated()
{
    return Numbers({"50", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "50", "-40"});
}

QStringList Labels(const QVector<Tally> &rows)
{
    QStringList labels;
    for (const Tally &t : rows)
        labels << t.label + u'×' + QString::number(t.count);
    return labels;
}

} // namespace

class OutliersTest : public QObject {
    Q_OBJECT

private slots:
    void fences_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("rule"); // 0 halves, 1 percentiles
        QTest::addColumn<QStringList>("figures"); // lower, upper, low whisker, high whisker, AIQ
        QTest::addColumn<QStringList>("below");
        QTest::addColumn<QStringList>("above");
        // Q1 = 3, Q3 = 6 (halves): AIQ 3, fences -1,5 and 10,5.
        const QStringList oneEachSide = Numbers({"30", "2", "3", "3", "4", "5", "5", "6", "7", "-20"});
        QTest::newRow("one each side") << oneEachSide << 0 << Numbers({"-1,5", "10,5", "2", "7", "3"})
                                       << Numbers({"-20×1"}) << Numbers({"30×1"});
        // Percentiles, n = 10: Q1 = x(3) = 3, Q3 = x(8) = 6: the same.
        QTest::newRow("one each side, percentiles") << oneEachSide << 1 << Numbers({"-1,5", "10,5", "2", "7", "3"})
                                                    << Numbers({"-20×1"}) << Numbers({"30×1"});
        QTest::newRow("none") << Numbers({"1", "2", "3", "4", "5"}) << 0 << Numbers({"-3", "9", "1", "5", "3"})
                              << QStringList() << QStringList();
        // 1, 2, 2, 3, 4, 4, 7: Q1 = 2, Q3 = 4, the upper fence 7 is a datum: within.
        QTest::newRow("on the fence") << Numbers({"1", "2", "2", "3", "4", "4", "7"}) << 0
                                      << Numbers({"-1", "7", "1", "7", "2"}) << QStringList() << QStringList();
        // The same in tenths: 0,4 + 1,5 × 0,2 is 0,7 on the digits, whatever
        // the binary values make of it; a hair above it is beyond.
        QTest::newRow("on the fence, tenths") << Numbers({"0,1", "0,2", "0,2", "0,3", "0,4", "0,4", "0,7"}) << 0
                                              << Numbers({"-0,1", "0,7", "0,1", "0,7", "0,2"}) << QStringList()
                                              << QStringList();
        QTest::newRow("a hair above the fence")
            << Numbers({"0,1", "0,2", "0,2", "0,3", "0,4", "0,4", "0,70000000000001"}) << 0
            << Numbers({"-0,1", "0,7", "0,1", "0,4", "0,2"}) << QStringList() << Numbers({"0,70000000000001×1"});
        // Near 10⁷, where the fences' digits are all the binary values hold.
        QTest::newRow("near 10⁷")
            << Numbers({"10000000,1", "10000000,2", "10000000,2", "10000000,3", "10000000,4", "10000000,4",
                        "10000000,7"})
            << 0 << Numbers({"9999999,9", "10000000,7", "10000000,1", "10000000,7", "0,2"}) << QStringList()
            << QStringList();
        // A fence at 0: Q1 = 0,3, Q3 = 0,5, so 0,3 - 1,5 × 0,2 is 0 on the
        // digits, whatever the binary values make of it.
        QTest::newRow("lower fence at 0") << Numbers({"0", "0,3", "0,35", "0,4", "0,45", "0,5", "0,6"}) << 0
                                          << Numbers({"0", "0,8", "0", "0,6", "0,2"}) << QStringList()
                                          << QStringList();
        // Repeated outliers count once each with how often: n = 13, Q1 =
        // (2 + 3)/2, Q3 = (9 + 10)/2, AIQ 7, fences -8 and 20.
        QTest::newRow("repeated") << Repeated() << 0 << Numbers({"-8", "20", "1", "10", "7"}) << Numbers({"-40×1"})
                                  << Numbers({"50×2"});
    }
    void fences()
    {
        QFETCH(QStringList, values);
        QFETCH(int, rule);
        QFETCH(QStringList, figures);
        QFETCH(QStringList, below);
        QFETCH(QStringList, above);
        const Fences f = FencesOf(Read(values), rule ? QuartileRule::Percentiles : QuartileRule::Halves);
        QCOMPARE((QStringList{FloatToStr(f.lower), FloatToStr(f.upper), FloatToStr(f.lowWhisker),
                              FloatToStr(f.highWhisker), FloatToStr(f.iqr)}),
                 figures);
        QCOMPARE(Labels(f.below), below);
        QCOMPARE(Labels(f.above), above);
        QCOMPARE(f.any(), !below.isEmpty() || !above.isEmpty());
    }

    // A frequency table has the fences of its expanded column.
    void frequencyTable()
    {
        const Fences table = FencesOf(Read(Numbers({"1", "2", "3", "20"}), Numbers({"3", "4", "2", "1"})),
                                      QuartileRule::Halves);
        const Fences expanded = FencesOf(Read(Numbers({"1", "1", "1", "2", "2", "2", "2", "3", "3", "20"})),
                                         QuartileRule::Halves);
        QCOMPARE(table.lower, expanded.lower);
        QCOMPARE(table.upper, expanded.upper);
        QCOMPARE(Labels(table.above), Labels(expanded.above));
        QCOMPARE(Labels(table.above), Numbers({"20×1"}));
        // A value of frequency 0 is no datum: never an outlier.
        const Fences zero = FencesOf(Read(Numbers({"1", "2", "3", "99"}), Numbers({"2", "2", "2", "0"})),
                                     QuartileRule::Halves);
        QVERIFY(!zero.any());
        QCOMPARE(zero.highWhisker, Extended(3));
    }

    void panelLines()
    {
        const Distribution d = Read(Repeated());
        QCOMPARE(FenceLines(FencesOf(d, QuartileRule::Halves)),
                 Numbers({"AIQ = Q3 - Q1 = 7", "barreiras: Q1 - 1,5 × AIQ = -8", "e Q3 + 1,5 × AIQ = 20",
                          "bigodes de 1 a 10", "valores atípicos: -40; 50 (2 vezes)."}));
        const Distribution none = Read(Numbers({"1", "2", "3"}));
        QCOMPARE(FenceLines(FencesOf(none, QuartileRule::Halves)).last(),
                 QStringLiteral("sem valores atípicos."));
        // Many outliers wrap, each line at most 36 characters, none cut.
        // 1 to 40 and eight far above: Q1 = 12,5, Q3 = 36,5.
        QStringList many;
        for (int k = 1; k <= 40; ++k)
            many << QString::number(k);
        for (int k = 1; k <= 8; ++k)
            many << QStringLiteral("100000%1").arg(k);
        const Distribution wide = Read(many);
        const QStringList lines = FenceLines(FencesOf(wide, QuartileRule::Halves));
        const QStringList outliers = lines.mid(4);
        QVERIFY(outliers.size() > 1);
        for (const QString &line : outliers)
            QVERIFY2(line.size() <= 36, qPrintable(line));
        QCOMPARE(outliers.join(u' ').count(QStringLiteral("100000")), 8);
        QVERIFY(outliers.last().endsWith(QStringLiteral("1000008.")));
    }
};

QTEST_GUILESS_MAIN(OutliersTest)
#include "tst_outliers.moc"

// The least-squares line on the typed digits: fitted values, residuals and
// their sum of squares against exact fractions worked by hand (and checked
// with a program of exact rational arithmetic), estimates, and the tables
// whose digits cannot be lined up.
#include "StatsFixture.h"
#include "stats/ExactLine.h"

using namespace numivo;
using namespace statsfixture;

class ExactLineTest : public QObject {
    Q_OBJECT

private slots:
    // x = 1, 2, 4 and y = 1, 3, 2: x̄ = 7/3, ȳ = 2, Sxx = 14/3, Sxy = 1, so
    // a = 3/14 and ŷ = 2 + 3/14 (x − 7/3): 12/7, 27/14, 33/14; the
    // residuals −5/7, 15/14, −5/14 and their squares add up to 25/14. The
    // same x moved to 10000000,1 and on keep every figure.
    void residuals_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("fitted");
        QTest::addColumn<QStringList>("residuals");
        QTest::addColumn<QString>("squares");
        const QStringList thirdsFitted = Numbers({"1,71428571428571", "1,92857142857143", "2,35714285714286"});
        const QStringList thirdsResiduals = Numbers({"-0,714285714285714", "1,07142857142857", "-0,357142857142857"});
        QTest::newRow("sevenths") << Numbers({"1", "2", "4"}) << Numbers({"1", "3", "2"}) << thirdsFitted
                                  << thirdsResiduals << "1,78571428571429";
        QTest::newRow("near 10⁷") << Numbers({"10000000,1", "10000000,2", "10000000,4"}) << Numbers({"1", "3", "2"})
                                  << thirdsFitted << thirdsResiduals << "1,78571428571429";
        // x̄ = 9/8, ȳ = -25/32: a = -1,25, ŷ = 2,5; 0,3125; -1,875; -4,0625.
        QTest::newRow("decimals and signs")
            << Numbers({"-1,5", "0,25", "2", "3,75"}) << Numbers({"2,5", "-0,125", "-1", "-4,5"})
            << Numbers({"2,5", "0,3125", "-1,875", "-4,0625"}) << Numbers({"0", "-0,4375", "0,875", "-0,4375"})
            << "1,1484375";
        QTest::newRow("tiny") << Numbers({"1E-20", "2E-20", "4E-20"}) << Numbers({"1E-20", "3E-20", "2E-20"})
                              << Numbers({"1,71428571428571E-20", "1,92857142857143E-20", "2,35714285714286E-20"})
                              << Numbers({"-7,14285714285714E-21", "1,07142857142857E-20", "-3,57142857142857E-21"})
                              << "1,78571428571429E-40";
        // On a line: every residual exactly 0.
        QTest::newRow("on a line") << Numbers({"1", "2", "3", "4", "5"}) << Numbers({"0,5", "1,5", "2,5", "3,5", "4,5"})
                                   << Numbers({"0,5", "1,5", "2,5", "3,5", "4,5"}) << Numbers({"0", "0", "0", "0", "0"})
                                   << "0";
    }
    void residuals()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, fitted);
        QFETCH(QStringList, residuals);
        QFETCH(QString, squares);
        const std::optional<ExactLine> line = ExactLine::Of(xs, ys);
        QVERIFY(line);
        QCOMPARE(line->size(), int(xs.size()));
        QStringList gotFitted, gotResiduals;
        for (int i = 0; i < line->size(); ++i) {
            gotFitted << FloatToStr(line->fitted(i));
            gotResiduals << FloatToStr(line->residual(i));
        }
        for (int i = 0; i < line->size(); ++i) {
            Extended f = 0, e = 0;
            line->point(i, f, e);
            QCOMPARE(f, line->fitted(i));
            QCOMPARE(e, line->residual(i));
        }
        QCOMPARE(gotFitted, fitted);
        QCOMPARE(gotResiduals, residuals);
        QCOMPARE(FloatToStr(line->squaredResiduals()), squares);
    }

    // ŷ at an x with more decimals than the table's, at 0, and far out.
    void estimates_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // ŷ = 2 + 3/14 (x − 7/3)
        QTest::newRow("the table's own") << "4" << "2,35714285714286";
        QTest::newRow("more decimals") << "2,333333" << "1,99999992857143";
        QTest::newRow("x̄ to 20 digits") << "2,3333333333333333333" << "2";
        QTest::newRow("zero") << "0" << "1,5";
        QTest::newRow("minus zero") << "-0,00" << "1,5";
        QTest::newRow("exponent") << "1,4E1" << "4,5";
        QTest::newRow("far") << "-1E30" << "-2,14285714285714E29";
    }
    void estimates()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        const std::optional<ExactLine> line = ExactLine::Of(Numbers({"1", "2", "4"}), Numbers({"1", "3", "2"}));
        QVERIFY(line);
        Extended estimate = 0;
        QVERIFY(line->estimate(x, estimate));
        QCOMPARE(FloatToStr(estimate), y);
    }

    void refused()
    {
        // All x equal: no line.
        QVERIFY(!ExactLine::Of(Numbers({"3", "3,0"}), Numbers({"1", "2"})));
        // Not the decimal-comma form.
        QVERIFY(!ExactLine::Of(Numbers({"1", "2.5"}), Numbers({"1", "2"})));
        // Digits from 1E-3000 to 1 do not line up.
        QVERIFY(!ExactLine::Of(Numbers({"1E-3000", "1"}), Numbers({"1", "2"})));
        QVERIFY(!ExactLine::Of(Numbers({"1", "2"}), Numbers({"1E300", "1E-300"})));
        QVERIFY(!ExactLine::Of({}, {}));
        // An estimate whose x does not line up with the table's.
        const std::optional<ExactLine> line = ExactLine::Of(Numbers({"1", "2"}), Numbers({"1", "2"}));
        QVERIFY(line);
        Extended y = 0;
        QVERIFY(!line->estimate(QStringLiteral("1E-100"), y));
        QVERIFY(!line->estimate(QStringLiteral("abc"), y));
        QVERIFY(line->estimate(QStringLiteral("1E-50"), y));
        QCOMPARE(FloatToStr(y), QStringLiteral("1E-50"));
    }
};

QTEST_GUILESS_MAIN(ExactLineTest)
#include "tst_exactline.moc"

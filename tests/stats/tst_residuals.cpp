// The residuals of the least-squares line against exact fractions (worked by
// hand and checked with a program of exact rational arithmetic), the table
// the panel shows, and the tables whose digits cannot be lined up.
#include "StatsFixture.h"
#include "stats/Residuals.h"

#include <cmath>

using namespace numivo;
using namespace statsfixture;

namespace {

QStringList Texts(const QVector<Extended> &values)
{
    QStringList texts;
    for (Extended v : values)
        texts << FloatToStr(v);
    return texts;
}

} // namespace

class ResidualsTest : public QObject {
    Q_OBJECT

private slots:
    // x = 1, 2, 4 and y = 1, 3, 2: a = 3/14, ŷ = 12/7, 27/14, 33/14, the
    // residuals −5/7, 15/14, −5/14, their squares 25/14; y = 0,6 x + 2,2 over
    // 1 to 5: residuals −0,8, 0,6, 1, −0,6, −0,2, squares 2,4.
    void exact_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("fitted");
        QTest::addColumn<QStringList>("residuals");
        QTest::addColumn<QString>("squares");
        QTest::newRow("sevenths") << Numbers({"1", "2", "4"}) << Numbers({"1", "3", "2"})
                                  << Numbers({"1,71428571428571", "1,92857142857143", "2,35714285714286"})
                                  << Numbers({"-0,714285714285714", "1,07142857142857", "-0,357142857142857"})
                                  << "1,78571428571429";
        QTest::newRow("tenths") << Numbers({"1", "2", "3", "4", "5"}) << Numbers({"2", "4", "5", "4", "5"})
                                << Numbers({"2,8", "3,4", "4", "4,6", "5,2"})
                                << Numbers({"-0,8", "0,6", "1", "-0,6", "-0,2"}) << "2,4";
        // x near 10⁷: the same residuals, none of the digits lost.
        QTest::newRow("near 10⁷") << Numbers({"10000000,1", "10000000,2", "10000000,4"})
                                  << Numbers({"1", "3", "2"})
                                  << Numbers({"1,71428571428571", "1,92857142857143", "2,35714285714286"})
                                  << Numbers({"-0,714285714285714", "1,07142857142857", "-0,357142857142857"})
                                  << "1,78571428571429";
    }
    void exact()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, fitted);
        QFETCH(QStringList, residuals);
        QFETCH(QString, squares);
        const Residuals r = ResidualsOf(FitLeastSquares(xs, ys));
        QCOMPARE(Texts(r.fitted), fitted);
        QCOMPARE(Texts(r.residual), residuals);
        QCOMPARE(FloatToStr(r.squares), squares);
        QCOMPARE(r.smallest, *std::min_element(r.residual.begin(), r.residual.end()));
        QCOMPARE(r.largest, *std::max_element(r.residual.begin(), r.residual.end()));
        QCOMPARE(r.x.size(), xs.size());
    }

    // Digits 81 places apart: in extended precision, close to the exact
    // line (through both points, so the residuals are 0 but for rounding).
    void withoutTheDigits()
    {
        const Residuals r = ResidualsOf(FitLeastSquares(Numbers({"1E-50", "1E30"}), Numbers({"1", "2"})));
        QCOMPARE(Texts(r.fitted), Numbers({"1", "2"}));
        for (Extended e : r.residual)
            QVERIFY2(std::fabs(e) < 1e-15L, qPrintable(FloatToStr(e)));
    }

    // x and y are shown as the panel shows any number, whatever the typing.
    void shownAsTheGeneralText()
    {
        const QStringList typed = Numbers({"12", "-0,25", "2,50", "+3", " 4", "007", "0,0001", "0,00001", "1E3",
                                           "123456789012345", "1234567890123456", "0,1000", "-0", "5,", "0",
                                           "100", "-7,125", "0,000123456789012345", "0,0001234567890123456"});
        QStringList ys;
        for (qsizetype i = 0; i < typed.size(); ++i)
            ys << QString::number(i % 3);
        const Residuals r = ResidualsOf(FitLeastSquares(typed, ys));
        for (qsizetype i = 0; i < typed.size(); ++i)
            QCOMPARE(r.shownX[i], FloatToStr(StrToFloat(typed[i])));
    }

    void panelTable()
    {
        const LinearRegression fit = FitLeastSquares(Numbers({"1", "2,50", "3"}), Numbers({"2", "4", "5"}));
        // x̄ = 13/6, ȳ = 11/3; Sxx = 13/6, Sxy = 19/6: a = 19/13, b = 1/2,
        // ŷ = 51/26, 54/13, 127/26, residuals 1/26, −2/13, 3/26, squares 1/26.
        QCOMPARE(ResidualLines(fit, ResidualsOf(fit)),
                 Numbers({"----------------------------------------------------", "RESÍDUOS DA RETA DE REGRESSÃO:",
                          "y = 1,46153846153846 x + 0,5", "ŷᵢ = ȳ + a·(xᵢ - x̄); resíduo: yᵢ - ŷᵢ.",
                          "xᵢ\tyᵢ\tŷᵢ\tyᵢ - ŷᵢ", "1\t2\t1,96153846153846\t0,0384615384615385",
                          "2,5\t4\t4,15384615384615\t-0,153846153846154", "3\t5\t4,88461538461538\t0,115384615384615",
                          "Soma dos quadrados dos resíduos:", "0,0384615384615385"}));
    }
};

QTEST_GUILESS_MAIN(ResidualsTest)
#include "tst_residuals.moc"

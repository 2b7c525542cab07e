// The least-squares line, r and the centre of gravity: hand-worked tables, a
// reference table whose exact solution is known, values large and close
// together, the refusals and the estimate.
#include "StatsFixture.h"
#include "core/Errors.h"
#include "stats/ExactLine.h"
#include "stats/Regression.h"

#include <cmath>

using namespace numivo;
using namespace statsfixture;

namespace {

// Significant digits in which `computed` agrees with `certified` (the log
// relative error of the reference tables), 20 when they are equal.
double AgreeingDigits(Extended computed, Extended certified)
{
    // Equal values must be caught first: their logarithm would be that of 0, and two zeros would
    // even give 0/0.
    if (computed == certified)
        return 20;
    // An error of one part in a thousand gives 3. The certified value must not be 0, since the
    // error is taken relative to it.
    return double(-std::log10(std::fabs((computed - certified) / certified)));
}

// A macro rather than a function, so that a failure is reported at the calling line and QVERIFY2's
// return leaves the test slot itself. #computed puts the tested expression into the message. A NaN
// fails as well, because comparing it with >= is false. The do-while makes the whole a single
// statement.
#define DIGITS_AT_LEAST(computed, certified, digits)                                                                 \
    do {                                                                                                               \
        const double agree = AgreeingDigits((computed), (certified));                                                  \
        QVERIFY2(agree >= (digits), qPrintable(QStringLiteral(#computed " agrees in %1 digits: %2 against %3")        \
                                                   .arg(agree)                                                         \
                                                   .arg(FloatToStr(computed), FloatToStr(certified))));                \
    } while (false)

// A table built for its exact answer: nine groups of four equally spaced x,
// each y on the line 1,0021 x - 0,2623 plus a residual +e, -e, -e, +e. Such
// residuals add up to 0 and are orthogonal to x, so the least-squares line is
// exactly a = 1,0021, b = -0,2623; the rows are shuffled. From the exact
// rationals: Sxx = 317531337/100, Sxy = 3181981528077/1000000,
// Syy = 31886669880893617/10^10, n = 36, so
//   x̄ = 11311,8/36 = 314,21666...,  ȳ = 314,614221666...,
//   r² = Sxy²/(Sxx·Syy) = 31886636892859617/31886669880893617.
const char *const ReferenceX[] = {
    "488,9", "16,7",  "0,5",   "690,9", "161",   "3,5",   "54,1",  "903,6", "949,3", "78,9",  "812,2", "139,1",
    "570,5", "719,4", "0,8",   "302,6", "66,5",  "180,4", "662,4", "117,2", "95,3",  "23,3",  "0,2",   "1,1",
    "41,7",  "319,8", "213,7", "633,9", "337",   "448,1", "10,1",  "247",   "354,2", "280,3", "529,7", "857,9"};
// Paired with ReferenceX by index, so the two may only be reordered together. One group is x =
// 0,2; 0,5; 0,8; 1,1 with e = 0,0137: at 0,2 the line gives -0,06188 and y is -0,04818, while at
// 0,5 it gives 0,23875 and y is 0,22505.
const char *const ReferenceY[] = {
    "489,11129", "16,88487",  "0,22505",   "692,38029", "160,8883",  "2,83295",   "53,72271",  "905,10046",
    "951,16603", "79,03199",  "813,77812", "139,31731", "571,98885", "720,35674", "0,52568",   "302,89676",
    "66,14875",  "180,90674", "663,82044", "117,37132", "95,05033",  "22,67453",  "-0,04818",  "0,85371",
    "41,75387",  "320,28568", "213,49627", "634,67719", "337,5218",  "449,33181", "10,27101",  "246,8662",
    "354,60512", "281,01653", "529,99697", "859,30449"};

// Published reference data for simple linear regression (36 rows, the
// certified line y = 1,00211681802045 x - 0,262323073774029).
const char *const NorrisX[] = {
    "0,2",   "337,4", "118,2", "884,6", "10,1",  "226,5", "666,3", "996,3", "448,6", "777",   "558,2", "0,4",
    "0,6",   "775,5", "666,9", "338",   "447,5", "11,6",  "556",   "228,1", "995,8", "887,6", "120,2", "0,3",
    "0,3",   "556,8", "339,1", "887,2", "999",   "779",   "11,1",  "118,3", "229,2", "669,1", "448,9", "0,5"};
const char *const NorrisY[] = {
    "0,1",   "338,8", "118,1", "888",   "9,2",   "228,1", "668,5", "998,5", "449,1", "778,9", "559,2", "0,3",
    "0,1",   "778,1", "668,8", "339,3", "448,9", "10,8",  "557,7", "228,3", "998",   "888,8", "119,6", "0,3",
    "0,6",   "557,6", "339,3", "888",   "998,5", "778,9", "10,2",  "117,6", "228,9", "668,4", "449,2", "0,2"};

// Σx² − n·x̄², the shortcut the program never takes.
template <typename Real>
Real ShortcutSxx(const QStringList &texts)
{
    // The sums are kept in Real so that the loss of digits can be shown for each precision
    // separately; only the parsing is done in Extended.
    Real sum = 0, squares = 0;
    for (const QString &text : texts) {
        const Extended x = StrToFloat(text);
        sum += Real(x);
        squares += Real(x) * Real(x);
    }
    const Real mean = sum / Real(texts.size());
    // Subtracts two nearly equal numbers. For the ten-million table both are about 1,1 × 10^15,
    // where neighbouring doubles lie 0,125 apart, so a difference of 1,1 cannot survive.
    return squares - Real(texts.size()) * mean * mean;
}

} // namespace

class RegressionTest : public QObject {
    Q_OBJECT

private slots:
    // Worked by hand from the centred sums Sxx, Syy and Sxy.
    void handWorked_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        // x̄, ȳ, sx, sy, r, r², a, b
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QString>("words");
        // Sxx 10, Syy 6, Sxy 6: a 0,6, b 4 - 1,8; r = 6/√60.
        QTest::newRow("moderate") << Numbers({"1", "2", "3", "4", "5"}) << Numbers({"2", "4", "5", "4", "5"})
                                  << Numbers({"3", "4", "1,58113883008419", "1,22474487139159", "0,774596669241483",
                                              "0,6", "0,6", "2,2"})
                                  << QStringLiteral("Correlação linear positiva moderada (0,5 ≤ |r| < 0,8).");
        // Sxx 5, Syy 5, Sxy 4: r = 0,8 exactly, the lower edge of "forte".
        QTest::newRow("strong at the edge")
            << Numbers({"0", "1", "2", "3"}) << Numbers({"1", "3", "2", "4"})
            << Numbers({"1,5", "2,5", "1,29099444873581", "1,29099444873581", "0,8", "0,64", "0,8", "1,3"})
            << QStringLiteral("Correlação linear positiva forte (0,8 ≤ |r| < 1).");
        // Sxx 5, Syy 1, Sxy -1: r = -1/√5.
        QTest::newRow("weak negative")
            << Numbers({"1", "2", "3", "4"}) << Numbers({"2", "1", "2", "1"})
            << Numbers({"2,5", "1,5", "1,29099444873581", "0,577350269189626", "-0,447213595499958", "0,2",
                        "-0,2", "2"})
            << QStringLiteral("Correlação linear negativa fraca (0 < |r| < 0,5).");
        QTest::newRow("perfect negative, rows in any order")
            << Numbers({"3", "1", "2"}) << Numbers({"2", "6", "4"})
            << Numbers({"2", "4", "1", "2", "-1", "1", "-2", "8"})
            << QStringLiteral("Correlação linear negativa perfeita (|r| = 1).");
        // Sxy 0: a flat line through ȳ = 4/3.
        QTest::newRow("none") << Numbers({"1", "2", "3"}) << Numbers({"1", "2", "1"})
                              << Numbers({"2", "1,33333333333333", "1", "0,577350269189626", "0", "0", "0",
                                          "1,33333333333333"})
                              << QStringLiteral("Correlação linear nula (r = 0).");
        // Decimal commas and negative values: y = -1,5 x + 0,25 through every point.
        QTest::newRow("decimals on a line")
            << Numbers({"-1,5", "0,5", "2,5"}) << Numbers({"2,5", "-0,5", "-3,5"})
            << Numbers({"0,5", "-0,5", "2", "3", "-1", "1", "-1,5", "0,25"})
            << QStringLiteral("Correlação linear negativa perfeita (|r| = 1).");
        // Through the origin with small x: b = ȳ - a·x̄ = 6 - 3000 × 0,002 is
        // exactly 0, not what is left of two rounded terms.
        QTest::newRow("small x, through the origin")
            << Numbers({"0,001", "0,002", "0,003"}) << Numbers({"3", "6", "9"})
            << Numbers({"0,002", "6", "0,001", "3", "1", "1", "3000", "0"})
            << QStringLiteral("Correlação linear positiva perfeita (|r| = 1).");
        QTest::newRow("tiny x, through the origin")
            << Numbers({"1E-20", "2E-20", "3E-20"}) << Numbers({"1", "2", "3"})
            << Numbers({"2E-20", "2", "1E-20", "1", "1", "1", "1E20", "0"})
            << QStringLiteral("Correlação linear positiva perfeita (|r| = 1).");
    }
    void handWorked()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, figures);
        QFETCH(QString, words);
        const LinearRegression fit = FitLeastSquares(xs, ys);
        QCOMPARE(fit.n, int(xs.size()));
        const QStringList computed{FloatToStr(fit.meanX), FloatToStr(fit.meanY), FloatToStr(fit.sdX),
                                   FloatToStr(fit.sdY),   FloatToStr(fit.r),     FloatToStr(fit.r2),
                                   FloatToStr(fit.a),     FloatToStr(fit.b)};
        QCOMPARE(computed, figures);
        QCOMPARE(CorrelationInWords(fit.r).join(u' '), words);
        // The equation from the same figures: no stray "+ 4,3E-19".
        if (figures.last() == QLatin1String("0"))
            QCOMPARE(LineEquation(fit), QStringLiteral("y = ") + figures[6] + QStringLiteral(" x"));
    }

    void panelLines()
    {
        Recorder recorder;
        const auto fit = FitRegression(Numbers({"1", "2", "3", "4", "5"}),
                                       Numbers({"2", "4", "5", "4", "5"}), recorder, recorder);
        // Stops the slot here if the fit was refused, since fit is dereferenced below.
        QVERIFY(fit);
        // A successful fit reports nothing: neither beep nor message.
        QVERIFY(recorder.events.isEmpty());
        // The first line is the dashed separator, wider than 38 characters, which is why the width
        // check below starts from the second line.
        QCOMPARE(RegressionLines(*fit),
                 QStringList({QStringLiteral("----------------------------------------------------"),
                              QStringLiteral("CORRELAÇÃO E RETA DE REGRESSÃO:"), QStringLiteral("n = 5"),
                              QStringLiteral("x̄ = 3"), QStringLiteral("ȳ = 4"),
                              QStringLiteral("Centro de gravidade (x̄; ȳ):"), QStringLiteral("(3; 4)"),
                              QStringLiteral("Desvios padrão (divisor n - 1):"),
                              QStringLiteral("sx = 1,58113883008419"), QStringLiteral("sy = 1,22474487139159"),
                              QStringLiteral("r = 0,774596669241483"), QStringLiteral("r² = 0,6"),
                              QStringLiteral("Reta de regressão:"), QStringLiteral("y = 0,6 x + 2,2"),
                              QStringLiteral("a = 0,6"), QStringLiteral("b = 2,2"),
                              QStringLiteral("Correlação linear positiva moderada"),
                              QStringLiteral("(0,5 ≤ |r| < 0,8)."), QStringLiteral("Mínimos quadrados: a = r·sy/sx"),
                              QStringLiteral("e b = ȳ - a·x̄.")}));
        // Every line fits the narrow panel.
        for (const QString &line : RegressionLines(*fit).mid(1))
            QVERIFY2(line.size() <= 38, qPrintable(line));
    }

    void lineEquation_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("equation");
        QTest::newRow("plus") << "2" << "1" << "y = 2 x + 1";
        QTest::newRow("minus") << "-0,5" << "-3" << "y = -0,5 x - 3";
        QTest::newRow("through the origin") << "4" << "0" << "y = 4 x";
        QTest::newRow("scientific") << "1,5E20" << "-2E-7" << "y = 1,5E20 x - 2E-7";
        // A coefficient 1 or 0 as a textbook writes it.
        QTest::newRow("slope 1") << "1" << "-0,5" << "y = x - 0,5";
        QTest::newRow("slope -1") << "-1" << "3" << "y = -x + 3";
        QTest::newRow("slope 1 through the origin") << "1" << "0" << "y = x";
        QTest::newRow("slope -1 through the origin") << "-1" << "0" << "y = -x";
        QTest::newRow("flat") << "0" << "1,67" << "y = 1,67";
        QTest::newRow("flat and negative") << "0" << "-2,5" << "y = -2,5";
        QTest::newRow("flat through the origin") << "0" << "0" << "y = 0";
        // Judged on the figures as the panel shows them, 15 digits.
        QTest::newRow("slope shown as 1") << "0,99999999999999999" << "2" << "y = x + 2";
        QTest::newRow("intercept shown as 0") << "2" << "1E-30" << "y = 2 x + 1E-30";
        QTest::newRow("slope near 0 stays") << "1E-20" << "3" << "y = 1E-20 x + 3";
    }
    void lineEquation()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, equation);
        LinearRegression fit;
        fit.a = StrToFloat(a);
        fit.b = StrToFloat(b);
        QCOMPARE(LineEquation(fit), equation);
    }

    // The band is that of r as shown, rounded to 15 digits.
    void words_data()
    {
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("words");
        // Rounded to 15 digits this is 0,8, so the words agree with the figure displayed beside
        // them. Choosing by the raw value would print "moderada" next to r = 0,8.
        QTest::newRow("just below 0,8 shows as 0,8")
            << "0,79999999999999999" << "Correlação linear positiva forte (0,8 ≤ |r| < 1).";
        QTest::newRow("0,79") << "0,79" << "Correlação linear positiva moderada (0,5 ≤ |r| < 0,8).";
        // The lower edge belongs to the band on the negative side too, as the choice is made on
        // |r|.
        QTest::newRow("-0,5") << "-0,5" << "Correlação linear negativa moderada (0,5 ≤ |r| < 0,8).";
        QTest::newRow("-0,49") << "-0,49" << "Correlação linear negativa fraca (0 < |r| < 0,5).";
        // Sixteen nines round to 1 at 15 digits, while 0,999 in the next row stays below 1 and is
        // only "forte".
        QTest::newRow("nearly 1") << "0,9999999999999999" << "Correlação linear positiva perfeita (|r| = 1).";
        QTest::newRow("0,999") << "0,999" << "Correlação linear positiva forte (0,8 ≤ |r| < 1).";
        // The rounding is to significant digits, not decimal places, so 1E-20 does not become 0
        // and is not called "nula".
        QTest::newRow("tiny") << "1E-20" << "Correlação linear positiva fraca (0 < |r| < 0,5).";
    }
    void words()
    {
        QFETCH(QString, r);
        QFETCH(QString, words);
        QCOMPARE(CorrelationInWords(StrToFloat(r)).join(u' '), words);
    }

    // Against the exact solution of the reference table, as the certified
    // values of published test data are checked.
    void referenceTable()
    {
        QStringList xs, ys;
        // 36 is the length of both reference arrays; a change in the table has to be repeated here
        // and in the exact values below.
        for (int i = 0; i < 36; ++i) {
            xs << QString::fromUtf8(ReferenceX[i]);
            ys << QString::fromUtf8(ReferenceY[i]);
        }
        const LinearRegression fit = FitLeastSquares(xs, ys);
        QCOMPARE(fit.n, 36);
        // The L suffix keeps the constants in long double. Without it they would first be rounded
        // to double, and the comparison would measure that error as well.
        DIGITS_AT_LEAST(fit.a, 1.0021L, 13);
        DIGITS_AT_LEAST(fit.b, -0.2623L, 13);
        // Both integers are beyond 2^53, so a double could not hold every such value exactly; the
        // quotient is formed in long double from the exact rationals.
        DIGITS_AT_LEAST(fit.r2, 31886636892859617.0L / 31886669880893617.0L, 13);
        DIGITS_AT_LEAST(fit.r, 0.9999994827298890871239687662780964183354L, 13);
        DIGITS_AT_LEAST(fit.meanX, 314.2166666666666666666666666666666666667L, 13);
        DIGITS_AT_LEAST(fit.meanY, 314.6142216666666666666666666666666666667L, 13);
        DIGITS_AT_LEAST(fit.sdX, 301.2029866101216846583559218973128622055L, 13);
        DIGITS_AT_LEAST(fit.sdY, 301.8356690125729277918758242318324771178L, 13);
        // As the panel shows them.
        QCOMPARE(FloatToStr(fit.a), QStringLiteral("1,0021"));
        // Thirteen agreeing digits are not enough for the display: the 15 digits shown must come
        // out as the short exact value.
        QCOMPARE(FloatToStr(fit.b), QStringLiteral("-0,2623"));
        QCOMPARE(FloatToStr(fit.r2), QStringLiteral("0,999998965460046"));
        // The range is found by comparing values, not taken from the ends of the list: 0,2 is the
        // 23rd cell and 949,3 the 9th.
        QCOMPARE(FloatToStr(fit.minX), QStringLiteral("0,2"));
        QCOMPARE(FloatToStr(fit.maxX), QStringLiteral("949,3"));
    }

    // x = 10000000 to 10000001 by 0,1; y = 3 + 2 (x - 10⁷) plus residuals
    // +e, -e, 0, ..., 0, -e, +e (e = 0,03), symmetric about the middle and
    // adding up to 0, so a = 2 and b = 3 - 2·10⁷ exactly. Sxx = 1,1,
    // Sxy = 2,2, Syy = 11009/2500: r² = 11000/11009.
    void shiftedValues()
    {
        QStringList xs;
        for (int k = 0; k < 10; ++k)
            xs << QStringLiteral("10000000,%1").arg(k);
        // Added apart from the loop, because k = 10 would write "10000000,10", which is 10000000,1
        // over again.
        xs << QStringLiteral("10000001");
        // With x - 10⁷ = 0 the line gives 3 and the cell is 3,03; at 0,1 it gives 3,2 and the cell
        // is 3,17. The last two cells mirror this around 4,8 and 5.
        const QStringList ys
            = Numbers({"3,03", "3,17", "3,4", "3,6", "3,8", "4", "4,2", "4,4", "4,6", "4,77", "5,03"});
        // The shortcut loses every digit of Sxx = 1,1 in double precision and
        // most of them in extended precision.
        QVERIFY2(AgreeingDigits(Extended(ShortcutSxx<double>(xs)), 1.1L) < 2,
                 qPrintable(QString::number(ShortcutSxx<double>(xs))));
        // These two checks are on the table, not on the program: they prove that it is hard enough
        // for the shortcut to fail, so that the digits demanded below mean something.
        QVERIFY2(AgreeingDigits(ShortcutSxx<long double>(xs), 1.1L) < 9,
                 qPrintable(FloatToStr(ShortcutSxx<long double>(xs))));

        const LinearRegression fit = FitLeastSquares(xs, ys);
        DIGITS_AT_LEAST(fit.a, 2.0L, 13);
        // b = ȳ - a·x̄ = 4 - 2·10000000,5 = -19999997. Any error in a is multiplied by ten million
        // here, so this is the most demanding figure of the table.
        DIGITS_AT_LEAST(fit.b, -19999997.0L, 13);
        DIGITS_AT_LEAST(fit.r2, 11000.0L / 11009.0L, 13);
        DIGITS_AT_LEAST(fit.sdX, 0.3316624790355399849114932736670686683927L, 13);
        DIGITS_AT_LEAST(fit.meanX, 10000000.5L, 13);
        // Taken on the typed digits, the distances between the x are exactly
        // 0,1: the panel shows no stray digit.
        QCOMPARE(LineEquation(fit), QStringLiteral("y = 2 x - 19999997"));
        // 11000/11009 to 15 digits.
        QCOMPARE(FloatToStr(fit.r2), QStringLiteral("0,999182487056045"));
        QCOMPARE(FloatToStr(fit.meanX), QStringLiteral("10000000,5"));
    }

    // Scaled sums: squares of values near 1E-3000 would vanish below the
    // extended range and leave 0 / 0.
    void tinyValues()
    {
        // The points lie on y = 2 x + 1E-3000. Their squares would be near 1E-6000, while the
        // extended range ends a little below 1E-4900. The values themselves are far below the
        // double range, and yet they are accepted: only figures too large raise an error.
        const LinearRegression fit
            = FitLeastSquares(Numbers({"1E-3000", "2E-3000", "4E-3000"}),
                              Numbers({"3E-3000", "5E-3000", "9E-3000"}));
        QCOMPARE(FloatToStr(fit.a), QStringLiteral("2"));
        QCOMPARE(FloatToStr(fit.r), QStringLiteral("1"));
        QCOMPARE(FloatToStr(fit.meanX), QStringLiteral("2,33333333333333E-3000"));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("one point") << Numbers({"1"}) << Numbers({"2"})
                                   << Numbers({"beep", "São precisos, pelo menos, dois pontos",
                                               "para calcular a reta de regressão."});
        // With every x equal Sxx is 0 and the slope would be a division by 0. The repeated value
        // is quoted in the message in its displayed form.
        QTest::newRow("all x equal") << Numbers({"2,5", "2,5", "2,5"}) << Numbers({"1", "2", "3"})
                                     << Numbers({"beep", "Todos os x são iguais a 2,5:",
                                                 "não há reta y = a x + b (os pontos",
                                                 "estão na reta vertical x = 2,5)."});
        // The line exists here, with a = 0, but r would be 0/0 because Syy is 0. The fit is still
        // refused as a whole, and the message gives the horizontal line.
        QTest::newRow("all y equal") << Numbers({"1", "2", "3"}) << Numbers({"-4", "-4", "-4"})
                                     << Numbers({"beep", "Todos os y são iguais a -4:",
                                                 "a reta de regressão é y = -4,",
                                                 "mas o coeficiente de correlação r",
                                                 "não está definido (sy = 0)."});
        // Fixes the order of the checks: equal x are reported before equal y, since then there is
        // not even a line to mention.
        QTest::newRow("both equal: no line at all")
            << Numbers({"7", "7"}) << Numbers({"1", "1"})
            << Numbers({"beep", "Todos os x são iguais a 7:", "não há reta y = a x + b (os pontos",
                        "estão na reta vertical x = 7)."});
        // Equality is judged on the numbers, not on the typed text, and the message shows plain 0.
        QTest::newRow("zeros of both signs are equal")
            << Numbers({"0", "-0"}) << Numbers({"1", "2"})
            << Numbers({"beep", "Todos os x são iguais a 0:", "não há reta y = a x + b (os pontos",
                        "estão na reta vertical x = 0)."});
    }
    void refusals()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, events);
        Recorder recorder;
        // A refusal gives an empty result and raises no error; the explanation arrives only
        // through the recorder, beep first.
        QVERIFY(!FitRegression(xs, ys, recorder, recorder));
        QCOMPARE(recorder.events, events);
    }

    // Beyond the double range: the error report's overflow, nothing written.
    void beyondDoubleRange_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        // The slope is 1/1E-4000 = 1E4000, far beyond the largest double, about 1,8E308, though
        // every cell can be read.
        QTest::newRow("slope") << Numbers({"1E-4000", "2E-4000"}) << Numbers({"1", "2"});
        // The cells fit a double and their mean is 0, but sy = √2 × 1,5E308, about 2,1E308, does
        // not.
        QTest::newRow("deviation of y") << Numbers({"1", "2"}) << Numbers({"1,5E308", "-1,5E308"});
        QTest::newRow("mean") << Numbers({"1", "2"}) << Numbers({"1E309", "2E309"});
        // Here the plain sum of x already fails: 2,2E4932 is above the extended maximum of about
        // 1,19E4932. It must end in the same overflow error, not in an infinity passed on to the
        // figures.
        QTest::newRow("sum beyond extended") << Numbers({"1,1E4932", "1,1E4932", "1"}) << Numbers({"1", "2", "3"});
    }
    void beyondDoubleRange()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        Recorder recorder;
        try {
            // The result is not used: reaching the next line at all is the failure. An exception
            // of another type is not caught and fails the test too.
            FitRegression(xs, ys, recorder, recorder);
            QFAIL("no error raised");
        } catch (const FloatError &error) {
            QCOMPARE(error.kind(), FloatError::Kind::Overflow);
            QCOMPARE(error.message(), QStringLiteral("Floating point overflow"));
        }
        // The error must come before anything is reported, so the recorder is still empty, unlike
        // after a refusal.
        QVERIFY(recorder.events.isEmpty());
    }

    void estimate_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("lines");
        // y = 0,6 x + 2,2 over x from 1 to 5.
        const QString header = QStringLiteral("Estimativa pela reta de regressão:");
        // Builds the three lines common to all rows; the warning and the closing empty line are
        // added per row. x is plain ASCII, and ŷ stands for the estimated value as opposed to an
        // observed one.
        auto lines = [&header](const char *x, const char *y) {
            return QStringList{header, QStringLiteral("x = ") + QLatin1String(x),
                               QStringLiteral("ŷ = ") + QString::fromUtf8(y)};
        };
        // The bounds are the smallest and largest x of the fitted table, here 1 and 5.
        const QStringList warning{QStringLiteral("Atenção: x está fora de [1; 5],"),
                                  QStringLiteral("o intervalo dos x observados:"),
                                  QStringLiteral("é uma extrapolação, pouco fiável.")};
        QTest::newRow("inside") << "2,5" << "3,7" << lines("2,5", "3,7") + QStringList{QString()};
        // The interval is closed: an x equal to either end is not an extrapolation and brings no
        // warning.
        QTest::newRow("at the smallest x") << "1" << "2,8" << lines("1", "2,8") + QStringList{QString()};
        QTest::newRow("at the largest x") << "5" << "5,2" << lines("5", "5,2") + QStringList{QString()};
        // 0,6·10 + 2,2 = 8,2. Outside the interval the estimate is still given, with the warning
        // after it.
        QTest::newRow("beyond") << "10" << "8,2" << lines("10", "8,2") + warning + QStringList{QString()};
        QTest::newRow("below") << "-3" << "0,4" << lines("-3", "0,4") + warning + QStringList{QString()};
    }
    void estimate()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, lines);
        const LinearRegression fit = FitLeastSquares(Numbers({"1", "2", "3", "4", "5"}),
                                                     Numbers({"2", "4", "5", "4", "5"}));
        // The estimate is computed once and handed to EstimateLines, so the value checked and the
        // value displayed are the same.
        const Extended estimate = EstimateY(fit, StrToFloat(x));
        QCOMPARE(FloatToStr(estimate), y);
        QCOMPARE(EstimateLines(fit, StrToFloat(x), estimate), lines);
    }

    // ŷ on the typed digits, against the exact rational value rounded to 15
    // digits: for Norris's data near x = 0,2, ŷ near 0 comes from ȳ and
    // a·(x − x̄) some 314 apart, and for the same data with x shifted by 10⁷
    // a x + b would add two terms near 10⁷ that cancel.
    void estimateKeepsItsDigits_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("0,2") << 0 << "0,2" << "-0,0618997101699386";
        QTest::newRow("0,25") << 0 << "0,25" << "-0,0117938692689159";
        QTest::newRow("500") << 0 << "500" << "500,796085936453";
        QTest::newRow("1234,5678") << 0 << "1234,5678" << "1236,91883229274";
        QTest::newRow("shifted 10000000,2") << 10000000 << "10000000,2" << "-0,0618997101699386";
        QTest::newRow("shifted 10000000,25") << 10000000 << "10000000,25" << "-0,0117938692689159";
        QTest::newRow("shifted 10000500") << 10000000 << "10000500" << "500,796085936453";
        QTest::newRow("shifted 10001234,5678") << 10000000 << "10001234,5678" << "1236,91883229274";
    }
    void estimateKeepsItsDigits()
    {
        QFETCH(int, shift);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QStringList xs, ys;
        for (int i = 0; i < 36; ++i) {
            xs << (shift ? FloatToStr(StrToFloat(QString::fromUtf8(NorrisX[i])) + shift)
                         : QString::fromUtf8(NorrisX[i]));
            ys << QString::fromUtf8(NorrisY[i]);
        }
        const LinearRegression fit = FitLeastSquares(xs, ys);
        QVERIFY(ExactLine::Of(fit.xTexts, fit.yTexts));
        QCOMPARE(FloatToStr(EstimateY(fit, x)), y);
        QCOMPARE(FloatToStr(fit.a), QStringLiteral("1,00211681802045"));
    }

    // Digits that cannot be lined up (a table from 1E-3000 to 1) fall back
    // on extended precision.
    void estimateWithoutTheDigits()
    {
        const LinearRegression fit = FitLeastSquares(Numbers({"1E-3000", "1", "2"}), Numbers({"0", "2", "4"}));
        QVERIFY(!ExactLine::Of(fit.xTexts, fit.yTexts));
        QCOMPARE(FloatToStr(EstimateY(fit, QStringLiteral("3"))), QStringLiteral("6"));
    }

    void estimateBeyondDoubleRange()
    {
        // y = 2 x - 2
        const LinearRegression fit = FitLeastSquares(Numbers({"1", "2"}), Numbers({"0", "2"}));
        QCOMPARE(FloatToStr(EstimateY(fit, 1E300L)), QStringLiteral("2E300"));
        QVERIFY_THROWS_EXCEPTION(FloatError, EstimateY(fit, 1E308L));
        QCOMPARE(FloatToStr(EstimateY(fit, QStringLiteral("1E300"))), QStringLiteral("2E300"));
        QVERIFY_THROWS_EXCEPTION(FloatError, EstimateY(fit, QStringLiteral("1E308")));
    }
};

// Needs no GUI application; the moc include after it supplies the code for the Q_OBJECT class
// defined in this .cpp.
QTEST_GUILESS_MAIN(RegressionTest)
#include "tst_regression.moc"

// "Mostrar os cálculos": the working tables of the mean, the deviations and
// the regression line, each cell against the exact fraction (worked out
// apart with exact rational arithmetic, then rounded to 15 digits), and the
// formulas with their numbers.
#include "StatsFixture.h"
#include "stats/Distribution.h"
#include "stats/MeanWorking.h"
#include "stats/Regression.h"
#include "stats/RegressionWorking.h"

using namespace numivo;
using namespace statsfixture;

using Rows = QList<QStringList>;
// The test tables carry their cells through Qt's metatype system, so Rows is declared to it here,
// at global scope and before the first addColumn<Rows>.
Q_DECLARE_METATYPE(Rows)

namespace {

// The table's rows (tab-separated lines) after its heading line.
Rows TableRows(const QStringList &lines)
{
    Rows rows;
    // Skips the title and the heading line; the heading has tabs as well and would otherwise pass
    // for a row. split keeps empty fields, so the blank cells of a Σ row come back as the "" in
    // the expected rows.
    for (const QString &line : lines.mid(2))
        if (line.contains(u'\t'))
            rows << line.split(u'\t');
    return rows;
}

// The formulas, each with the lines that go on under it joined to it.
QStringList Formulas(const QStringList &lines)
{
    QStringList joined;
    for (const QString &line : lines) {
        if (line.contains(u'\t'))
            continue;
        // A line indented by two spaces continues the formula above it. Joining with a single
        // space turns "40 / 8" and "  = 5" into "40 / 8 = 5", so a figure is found wherever the
        // line was broken. The check for an empty list guards last(), which needs an element.
        if (line.startsWith(QLatin1String("  ")) && !joined.isEmpty())
            joined.last() += u' ' + line.trimmed();
        else
            joined << line;
    }
    return joined;
}

// Looks for the figure as a part of any formula, so the expected figures can leave out the symbols
// around the numbers. The order of the formulas is not checked.
bool HasFigure(const QStringList &formulas, const QString &figure)
{
    return std::any_of(formulas.begin(), formulas.end(), [&](const QString &f) { return f.contains(figure); });
}

} // namespace

// Both tests compare the table cell by cell as text, then look for the figures in the joined
// formulas, and last check the width of the lines as they were written. The mean's data pass
// through a DataTable and ReadDistribution; the regression takes the typed texts directly.
class TestWorking : public QObject {
    Q_OBJECT
private slots:
    // The second column holds the frequencies, or is empty for plain data. Plain rows have three
    // cells and rows with frequencies six, in ascending order of the value whatever the input
    // order, and Σ comes last. The figures are the mean, then the variance and deviation over n -
    // 1, then those over n.
    void meanAndDeviations_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("figures");
        // Equal values keep a row each: 4 appears three times. The squares add up to 32, divided
        // by 7 for the sample and by 8 for the population.
        QTest::newRow("whole numbers") << Columns{{"5", "2", "9", "4", "7", "4", "5", "4"}, {}}
            << Rows{{"2", "-3", "9"}, {"4", "-1", "1"}, {"4", "-1", "1"}, {"4", "-1", "1"}, {"5", "0", "0"}, {"5", "0", "0"}, {"7", "2", "4"}, {"9", "4", "16"}, {"Σ", "0", "32"}}
            << QStringList{"40 / 8 = 5", "32 / 7 = 4,57142857142857", "√4,57142857142857 = 2,1380899352994", "32 / 8 = 4", "√4 = 2"};
        // The sums must not be taken from the rounded cells. Adding the deviations as shown leaves
        // -0,000000000000001 instead of 0, and the squares as shown give 0,666666666666666, while
        // the exact sum 4/9 + 1/9 + 1/9 = 2/3 rounds to 0,666666666666667.
        QTest::newRow("a mean of thirds") << Columns{{"1", "2", "2"}, {}}
            << Rows{{"1", "-0,666666666666667", "0,444444444444444"}, {"2", "0,333333333333333", "0,111111111111111"}, {"2", "0,333333333333333", "0,111111111111111"}, {"Σ", "0", "0,666666666666667"}}
            << QStringList{"5 / 3 = 1,66666666666667", "0,666666666666667 / 2 = 0,333333333333333", "√0,333333333333333 = 0,577350269189626", "0,666666666666667 / 3 = 0,222222222222222", "√0,222222222222222 = 0,471404520791032"};
        // The deviations are a hundred-millionth of the values. A double near 10⁷ is only good to
        // about 2E-9, so a difference taken in doubles would not show as exactly 0,1.
        QTest::newRow("large and close") << Columns{{"10000000,1", "10000000,3", "10000000,2"}, {}}
            << Rows{{"10000000,1", "-0,1", "0,01"}, {"10000000,2", "0", "0"}, {"10000000,3", "0,1", "0,01"}, {"Σ", "0", "0,02"}}
            << QStringList{"30000000,6 / 3 = 10000000,2", "0,02 / 2 = 0,01", "√0,01 = 0,1", "0,02 / 3 = 0,00666666666666667", "√0,00666666666666667 = 0,0816496580927726"};
        QTest::newRow("decimals") << Columns{{"0,1", "0,2", "0,4"}, {}}
            << Rows{{"0,1", "-0,133333333333333", "0,0177777777777778"}, {"0,2", "-0,0333333333333333", "0,00111111111111111"}, {"0,4", "0,166666666666667", "0,0277777777777778"}, {"Σ", "0", "0,0466666666666667"}}
            << QStringList{"0,7 / 3 = 0,233333333333333", "0,0466666666666667 / 2 = 0,0233333333333333", "√0,0233333333333333 = 0,152752523165195", "0,0466666666666667 / 3 = 0,0155555555555556", "√0,0155555555555556 = 0,124721912892465"};
        QTest::newRow("negative values") << Columns{{"-3", "-1,5", "2", "0,25"}, {}}
            << Rows{{"-3", "-2,4375", "5,94140625"}, {"-1,5", "-0,9375", "0,87890625"}, {"0,25", "0,8125", "0,66015625"}, {"2", "2,5625", "6,56640625"}, {"Σ", "0", "14,046875"}}
            << QStringList{"-2,25 / 4 = -0,5625", "14,046875 / 3 = 4,68229166666667", "√4,68229166666667 = 2,1638603620998", "14,046875 / 4 = 3,51171875", "√3,51171875 = 1,87395804382062"};
        // With one value n - 1 is 0, so there is no sample deviation and only the division by n =
        // 1 is expected. This is the one row in which the "s: não há" line must appear.
        QTest::newRow("one datum") << Columns{{"7"}, {}}
            << Rows{{"7", "0", "0"}, {"Σ", "0", "0"}}
            << QStringList{"7 / 1 = 7", "0 / 1 = 0", "√0 = 0"};
        // Each square is weighted by its frequency: 6,67361111111111 · 2 = 13,3472222222222. n is
        // the sum of the frequencies, 12, so the divisors are 11 and 12, not the number of rows. Σ
        // leaves the unweighted deviations and squares blank.
        QTest::newRow("frequency table") << Columns{{"2", "4", "5", "7", "9"}, {"2", "5", "3", "1", "1"}}
            << Rows{{"2", "2", "4", "-2,58333333333333", "6,67361111111111", "13,3472222222222"}, {"4", "5", "20", "-0,583333333333333", "0,340277777777778", "1,70138888888889"}, {"5", "3", "15", "0,416666666666667", "0,173611111111111", "0,520833333333333"}, {"7", "1", "7", "2,41666666666667", "5,84027777777778", "5,84027777777778"}, {"9", "1", "9", "4,41666666666667", "19,5069444444444", "19,5069444444444"}, {"Σ", "12", "55", "", "", "40,9166666666667"}}
            << QStringList{"55 / 12 = 4,58333333333333", "40,9166666666667 / 11 = 3,71969696969697", "√3,71969696969697 = 1,92865159365215", "40,9166666666667 / 12 = 3,40972222222222", "√3,40972222222222 = 1,84654331718003"};
        // The frequencies move with their values when these are sorted. The value 1 with frequency
        // 0 keeps its row but adds nothing: n = 0 + 2 + 1 = 3, the sum is 0 + 4 + 3 = 7, and the
        // mean is 7/3.
        QTest::newRow("frequency 0") << Columns{{"3", "1", "2"}, {"1", "0", "2"}}
            << Rows{{"1", "0", "0", "-1,33333333333333", "1,77777777777778", "0"}, {"2", "2", "4", "-0,333333333333333", "0,111111111111111", "0,222222222222222"}, {"3", "1", "3", "0,666666666666667", "0,444444444444444", "0,444444444444444"}, {"Σ", "3", "7", "", "", "0,666666666666667"}}
            << QStringList{"7 / 3 = 2,33333333333333", "0,666666666666667 / 2 = 0,333333333333333", "√0,333333333333333 = 0,577350269189626", "0,666666666666667 / 3 = 0,222222222222222", "√0,222222222222222 = 0,471404520791032"};
    }
    void meanAndDeviations()
    {
        QFETCH(Columns, columns);
        QFETCH(Rows, rows);
        QFETCH(QStringList, figures);
        DataTable table;
        table.writeHeadings();
        Fill(table, columns);
        Recorder recorder;
        Distribution distribution;
        // Column 0 stands for no frequencies. The read must succeed before the working is built
        // from the distribution.
        QVERIFY(ReadDistribution(table, 1, columns.c2.isEmpty() ? 0 : 2, false, recorder, recorder, distribution));
        const QStringList lines = MeanWorkingLines(distribution);
        QCOMPARE(lines.value(0), QStringLiteral("Cálculos: média e desvio padrão"));
        const QString header = columns.c2.isEmpty() ? QStringLiteral("xi\txi - x̄\t(xi - x̄)²")
                                                    : QStringLiteral("xi\tni\tni·xi\txi - x̄\t(xi - x̄)²\tni·(xi - x̄)²");
        QCOMPARE(lines.value(1), header);
        QCOMPARE(TableRows(lines), rows);
        const QStringList formulas = Formulas(lines.mid(2));
        for (const QString &figure : figures)
            QVERIFY2(HasFigure(formulas, figure), qPrintable(figure + u'\n' + formulas.join(u'\n')));
        // Compares two truth values, so the line must be there for a single datum and must be
        // absent for any other total.
        QCOMPARE(HasFigure(formulas, QStringLiteral("s: não há")), distribution.total == 1);
        // Only lines without tabs are held to 36 characters; table rows may be longer. The check
        // uses the lines before Formulas joins them, since a joined formula may well exceed the
        // limit.
        for (const QString &line : lines)
            QVERIFY2(line.contains(u'\t') || line.size() <= 36, qPrintable(line));
    }

    // The cells are x, y, the two deviations, their product and their squares. Σ leaves y blank.
    // The figures are the two means, the slope as the sum of products over the sum of squares in
    // x, and the end of the line for b.
    void regressionLine_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("figures");
        QTest::newRow("whole numbers") << QStringList{"1", "2", "3", "4"} << QStringList{"2", "4", "5", "8"}
            << Rows{{"1", "2", "-1,5", "-2,75", "4,125", "2,25", "7,5625"}, {"2", "4", "-0,5", "-0,75", "0,375", "0,25", "0,5625"}, {"3", "5", "0,5", "0,25", "0,125", "0,25", "0,0625"}, {"4", "8", "1,5", "3,25", "4,875", "2,25", "10,5625"}, {"Σ", "", "0", "0", "9,5", "5", "18,75"}}
            << QStringList{"10 / 4 = 2,5", "19 / 4 = 4,75", "9,5 / 5 = 1,9", "= 0"};
        // b lies far from the data because the line is carried back from x near 10⁷ to 0:
        // -0,833333333333333 - 16,7857142857143 · 10000000,2333333 = -167857147,607143.
        QTest::newRow("large and close") << QStringList{"10000000,1", "10000000,2", "10000000,4"} << QStringList{"-3", "-1,5", "2"}
            << Rows{{"10000000,1", "-3", "-0,133333333333333", "-2,16666666666667", "0,288888888888889", "0,0177777777777778", "4,69444444444444"}, {"10000000,2", "-1,5", "-0,0333333333333333", "-0,666666666666667", "0,0222222222222222", "0,00111111111111111", "0,444444444444444"}, {"10000000,4", "2", "0,166666666666667", "2,83333333333333", "0,472222222222222", "0,0277777777777778", "8,02777777777778"}, {"Σ", "", "0", "0", "0,783333333333333", "0,0466666666666667", "13,1666666666667"}}
            << QStringList{"30000000,7 / 3 = 10000000,2333333", "-2,5 / 3 = -0,833333333333333", "0,783333333333333 / 0,0466666666666667 = 16,7857142857143", "= -167857147,607143"};
        // At x = 0,3 the deviations have opposite signs, 0,025 and -1,25, so one product is
        // negative though the slope is positive. b = 3,25 - 14 · 0,275 = -0,6.
        QTest::newRow("decimals") << QStringList{"0,1", "0,2", "0,3", "0,5"} << QStringList{"1", "3", "2", "7"}
            << Rows{{"0,1", "1", "-0,175", "-2,25", "0,39375", "0,030625", "5,0625"}, {"0,2", "3", "-0,075", "-0,25", "0,01875", "0,005625", "0,0625"}, {"0,3", "2", "0,025", "-1,25", "-0,03125", "0,000625", "1,5625"}, {"0,5", "7", "0,225", "3,75", "0,84375", "0,050625", "14,0625"}, {"Σ", "", "0", "0", "1,225", "0,0875", "20,75"}}
            << QStringList{"1,1 / 4 = 0,275", "13 / 4 = 3,25", "1,225 / 0,0875 = 14", "= -0,6"};
        // A negative slope turns the subtraction in b into an addition: 4,65 + 1,56495098039216 ·
        // 1,8 = 7,46691176470588.
        QTest::newRow("falling") << QStringList{"-2", "0", "1", "4", "6"} << QStringList{"10", "7", "7,5", "1", "-2,25"}
            << Rows{{"-2", "10", "-3,8", "5,35", "-20,33", "14,44", "28,6225"}, {"0", "7", "-1,8", "2,35", "-4,23", "3,24", "5,5225"}, {"1", "7,5", "-0,8", "2,85", "-2,28", "0,64", "8,1225"}, {"4", "1", "2,2", "-3,65", "-8,03", "4,84", "13,3225"}, {"6", "-2,25", "4,2", "-6,9", "-28,98", "17,64", "47,61"}, {"Σ", "", "0", "0", "-63,85", "40,8", "103,2"}}
            << QStringList{"9 / 5 = 1,8", "23,25 / 5 = 4,65", "-63,85 / 40,8 = -1,56495098039216", "= 7,46691176470588"};
    }
    void regressionLine()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(Rows, rows);
        QFETCH(QStringList, figures);
        const LinearRegression fit = FitLeastSquares(xs, ys);
        const QStringList lines = RegressionWorkingLines(xs, ys, fit);
        QCOMPARE(lines.value(0), QStringLiteral("Cálculos: reta dos mínimos quadrados"));
        QCOMPARE(lines.value(1),
                 QStringLiteral("xi\tyi\txi - x̄\tyi - ȳ\t(xi - x̄)(yi - ȳ)\t(xi - x̄)²\t(yi - ȳ)²"));
        QCOMPARE(TableRows(lines), rows);
        const QStringList formulas = Formulas(lines.mid(2));
        for (const QString &figure : figures)
            QVERIFY2(HasFigure(formulas, figure), qPrintable(figure + u'\n' + formulas.join(u'\n')));
        // a and b are the panel's own.
        QVERIFY(HasFigure(formulas, QStringLiteral("= ") + FloatToStr(fit.a)));
        // The formula for b has to come last. Only its start and its end are compared here, on the
        // joined text, so it does not matter where the line was broken.
        QVERIFY(formulas.last().startsWith(QStringLiteral("b = ȳ - a·x̄ = ")));
        QVERIFY(formulas.last().endsWith(QStringLiteral(" = ") + FloatToStr(fit.b)));
        for (const QString &line : lines)
            QVERIFY2(line.contains(u'\t') || line.size() <= 36, qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestWorking)
#include "tst_working.moc"

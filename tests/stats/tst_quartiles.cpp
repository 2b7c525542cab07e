// The two quartile rules against tables worked by hand: n = 1 to 12 from
// unordered cells, repeated values, frequency tables, and the lines that
// explain which positions were taken.
#include "StatsFixture.h"
#include "stats/Distribution.h"
#include "stats/Quartiles.h"

#include <algorithm>

using namespace numivo;
using namespace statsfixture;

// Checks quartile values and their written explanation against answers fixed in advance. Prime
// numbers in a scrambled order, or value and frequency columns, go through Read into a
// Distribution, then QuartilesOf works out the three values and Text turns them into one string to
// compare with the tables. The explanation is tested twice: from n alone against complete lists of
// lines, and from real data against positions recomputed in the test. The prime list and the two
// answer tables are shared, so a change to the primes means working both tables again.
Q_DECLARE_METATYPE(numivo::QuartileRule)

namespace {

// The first n primes, typed in an order of their own.
const QList<int> Primes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

// Q1 | Me | Q3 of the first n primes, worked by hand.
const char *const ByHalves[] = {"2 | 2 | 2",  "2 | 2,5 | 3", "2 | 3 | 5",   "2,5 | 4 | 6",
                                "2,5 | 5 | 9", "3 | 6 | 11", "3 | 7 | 13", "4 | 9 | 15",
                                "4 | 11 | 18", "5 | 12 | 19", "5 | 13 | 23", "6 | 15 | 26"};
// Entry n - 1 belongs to n. The two tables differ only at n = 5 and n = 9. For n = 5 the halves 2
// 3 and 7 11 give 2,5 and 9, while 1,25 and 3,75 round up to orders 2 and 4, which hold 3 and 7.
const char *const ByPercentiles[] = {"2 | 2 | 2",  "2 | 2,5 | 3", "2 | 3 | 5",   "2,5 | 4 | 6",
                                     "3 | 5 | 7",  "3 | 6 | 11",  "3 | 7 | 13",  "4 | 9 | 15",
                                     "5 | 11 | 17", "5 | 12 | 19", "5 | 13 | 23", "6 | 15 | 26"};

// Takes every second prime downwards from the last, then the ones skipped, upwards. The two passes
// start on opposite parities, so each index below n is used once: n = 5 gives 11 5 2 3 7, n = 4
// gives 7 3 2 5. From n = 2 on the cells are out of order, so a missing sort shows. n may not
// exceed the length of Primes.
QStringList Shuffled(int n)
{
    QStringList cells;
    for (int i = n - 1; i >= 0; i -= 2)
        cells << QString::number(Primes[i]);
    for (int i = n % 2; i < n; i += 2)
        cells << QString::number(Primes[i]);
    return cells;
}

// Builds a distribution from cells as typed. Column numbers count from 1, and 0 for frequencies
// means there is no such column, each cell being one datum.
Distribution Read(const Columns &columns, int values, int frequencies)
{
    DataTable grid;
    grid.writeHeadings();
    Fill(grid, columns);
    Recorder recorder;
    Distribution d;
    // A refusal ends the whole test program with the recorded messages. QVERIFY would not compile
    // here, since it leaves the function with a bare return and this one returns a value.
    if (!ReadDistribution(grid, values, frequencies, false, recorder, recorder, d))
        qFatal("refused: %s", qPrintable(recorder.events.join(QLatin1Char('|'))));
    return d;
}

// Comparing the displayed text makes the decimal comma and the rounding to shown digits part of
// the check. The separator must stay the same as in the answer tables.
QString Text(const QuartileValues &q)
{
    return FloatToStr(q.q1) + QStringLiteral(" | ") + FloatToStr(q.median) + QStringLiteral(" | ") + FloatToStr(q.q3);
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds, so a
// failing row does not stop the others. Column names and types there must match the QFETCH lines.
class TestQuartiles : public QObject {
    Q_OBJECT
private slots:
    void byHand_data()
    {
        QTest::addColumn<QuartileRule>("rule");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected"); // Q1 | Me | Q3
        const auto halves = QuartileRule::Halves, percentiles = QuartileRule::Percentiles;
        for (int n = 1; n <= 12; ++n) {
            // The tables hold plain UTF-8 strings while the column is declared as QString, hence
            // the conversion. The row name carries n, so a failure points to its table entry.
            QTest::addRow("halves n=%d", n) << halves << n << QString::fromUtf8(ByHalves[n - 1]);
            QTest::addRow("percentiles n=%d", n) << percentiles << n << QString::fromUtf8(ByPercentiles[n - 1]);
        }
    }
    void byHand()
    {
        QFETCH(QuartileRule, rule);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(Text(QuartilesOf(Read({Shuffled(n)}, 1, 0), rule)), expected);
    }

    void repeatedValuesAndFrequencyTables_data()
    {
        QTest::addColumn<QuartileRule>("rule");
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("frequencies");
        QTest::addColumn<QString>("expected");
        const auto halves = QuartileRule::Halves, percentiles = QuartileRule::Percentiles;
        // 1, 1, 2, 2, 2, 3, 5, 5: lower half 1 1 2 2, upper half 2 3 5 5.
        const Columns raw{{"5", "2", "1", "3", "2", "5", "1", "2"}};
        // The same eight values with running counts 2, 5, 6, 8. By percentiles Q1 lies between
        // orders 2 and 3, the values 1 and 2, and Q3 between orders 6 and 7, the values 3 and 5.
        const Columns table{{"1", "2", "3", "5"}, {"2", "3", "1", "2"}};
        QTest::newRow("repeated, halves") << halves << raw << 0 << "1,5 | 2 | 4";
        QTest::newRow("repeated, percentiles") << percentiles << raw << 0 << "1,5 | 2 | 4";
        QTest::newRow("same as a table, halves") << halves << table << 2 << "1,5 | 2 | 4";
        QTest::newRow("same as a table, percentiles") << percentiles << table << 2 << "1,5 | 2 | 4";
        // 10, 20, 20, 30, 30: the rules part.
        const Columns five{{"30", "10", "20"}, {"2", "1", "2"}};
        // The rows are not in ascending order, so each frequency has to move with its value. Left
        // in place, the counts 2, 1, 2 would make the data 10 10 20 30 30 and Q1 would be 10 by
        // either rule.
        QTest::newRow("table of 5, halves") << halves << five << 2 << "15 | 20 | 30";
        QTest::newRow("table of 5, percentiles") << percentiles << five << 2 << "20 | 20 | 30";
        // A frequency of 0 keeps its row and adds no data: 2, 2, 3.
        const Columns zero{{"1", "2", "3"}, {"0", "2", "1"}};
        // Here x(1) is 2: a search by running count has to pass over the value 1, whose count
        // stays at 0.
        QTest::newRow("frequency 0, halves") << halves << zero << 2 << "2 | 2 | 3";
        QTest::newRow("frequency 0, percentiles") << percentiles << zero << 2 << "2 | 2 | 3";
        // The middle of two is taken in extended precision: 0,15, not 0,15000000000000002.
        QTest::newRow("decimals") << halves << Columns{{"0,1", "0,2"}} << 0 << "0,1 | 0,15 | 0,2";
        // Ascending order must be numeric: -4, -3, -2, -1. With n = 4 the positions 1 and 3 are
        // whole, so Q1 is the middle of -4 and -3, and Q3 that of -2 and -1.
        QTest::newRow("negative values") << percentiles << Columns{{"-3", "-1", "-2", "-4"}} << 0 << "-3,5 | -2,5 | -1,5";
        // Large counts are looked up, never expanded: 2,1 x 10^9 values.
        QTest::newRow("large frequencies")
            << percentiles << Columns{{"1", "2", "3"}, {"700000000", "700000000", "700000000"}} << 2 << "1 | 2 | 3";
    }
    void repeatedValuesAndFrequencyTables()
    {
        QFETCH(QuartileRule, rule);
        QFETCH(Columns, columns);
        QFETCH(int, frequencies);
        QFETCH(QString, expected);
        QCOMPARE(Text(QuartilesOf(Read(columns, 1, frequencies), rule)), expected);
    }

    // The vector overload is handed data already in ascending order, the other one gets it through
    // the grid. This shows only that the two agree; the values themselves are pinned by byHand.
    void vectorAndDistributionAgree()
    {
        for (int n = 1; n <= 12; ++n) {
            QVector<Extended> ordered;
            for (int i = 0; i < n; ++i)
                ordered << Primes[i];
            for (QuartileRule rule : {QuartileRule::Halves, QuartileRule::Percentiles})
                QCOMPARE(Text(QuartilesOf(ordered, rule)), Text(QuartilesOf(Read({Shuffled(n)}, 1, 0), rule)));
        }
    }

    // Without the data: what x(1) to x(n) are, and which positions give the
    // quartiles by the rule, in a learner's sentences.
    void explanation_data()
    {
        QTest::addColumn<QuartileRule>("rule");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("lines");
        const auto halves = QuartileRule::Halves, percentiles = QuartileRule::Percentiles;
        // The general rule is the same for any n above 1 tested here, so the percentile rows
        // splice it in between the ordering lines and the worked positions.
        const QStringList rule{"Para Pk calcula-se n × k/100:", "se não é inteiro, arredonda-se para",
                               "cima e Pk é o dado dessa ordem;", "se é inteiro, Pk é a média do dado",
                               "dessa ordem e do seguinte."};
        QTest::newRow("halves, one") << halves << 1
                                     << QStringList{"Quartis: regra das metades, n = 1.", "Um só dado: Q1 = Me = Q3 = x(1)."};
        QTest::newRow("halves, two")
            << halves << 2
            << QStringList{"Quartis: regra das metades, n = 2.", "x(1) ≤ x(2):", "os dados por ordem crescente.",
                           "n = 2 é par: a mediana é a média", "dos dois dados do meio.", "Me = (x(1) + x(2))/2.",
                           "Metade inferior: x(1);", "metade superior: x(2).", "Q1 é a mediana da metade inferior:",
                           "Q1 = x(1).", "Q3 é a mediana da metade superior:", "Q3 = x(2)."};
        // With an odd n the median belongs to neither half. Each half is then a single value,
        // named alone and not as a range.
        QTest::newRow("halves, three")
            << halves << 3
            << QStringList{"Quartis: regra das metades, n = 3.", "x(1) ≤ x(2) ≤ x(3):", "os dados por ordem crescente.",
                           "n = 3 é ímpar: a mediana é", "o dado do meio.", "Me = x(2).",
                           "Metade inferior: x(1);", "metade superior: x(3);", "a mediana, x(2), fica de fora.",
                           "Q1 é a mediana da metade inferior:", "Q1 = x(1).", "Q3 é a mediana da metade superior:",
                           "Q3 = x(3)."};
        QTest::newRow("halves, even")
            << halves << 8
            << QStringList{"Quartis: regra das metades, n = 8.", "x(1) ≤ x(2) ≤ … ≤ x(8):",
                           "os dados por ordem crescente.", "n = 8 é par: a mediana é a média",
                           "dos dois dados do meio.", "Me = (x(4) + x(5))/2.", "Metade inferior: x(1) a x(4);",
                           "metade superior: x(5) a x(8).", "Q1 é a mediana da metade inferior:", "Q1 = (x(2) + x(3))/2.",
                           "Q3 é a mediana da metade superior:", "Q3 = (x(6) + x(7))/2."};
        QTest::newRow("halves, odd")
            << halves << 11
            << QStringList{"Quartis: regra das metades, n = 11.", "x(1) ≤ x(2) ≤ … ≤ x(11):",
                           "os dados por ordem crescente.", "n = 11 é ímpar: a mediana é", "o dado do meio.",
                           "Me = x(6).", "Metade inferior: x(1) a x(5);", "metade superior: x(7) a x(11);",
                           "a mediana, x(6), fica de fora.",
                           "Q1 é a mediana da metade inferior:", "Q1 = x(3).", "Q3 é a mediana da metade superior:",
                           "Q3 = x(9)."};
        // Covers both branches in one explanation: 2,5 and 7,5 are rounded up to orders 3 and 8,
        // while 5 is whole and takes the mean of orders 5 and 6.
        QTest::newRow("percentiles, not whole")
            << percentiles << 10
            << QStringList{"Quartis: percentis, n = 10.", "x(1) ≤ x(2) ≤ … ≤ x(10):", "os dados por ordem crescente."}
                   + rule
                   + QStringList{"Q1 = P25: 10 × 25/100 = 2,5.", "2,5 não é inteiro: ordem 3.", "Q1 = x(3).",
                                 "Me = P50: 10 × 50/100 = 5.", "5 é inteiro: ordens 5 e 6.", "Me = (x(5) + x(6))/2.",
                                 "Q3 = P75: 10 × 75/100 = 7,5.", "7,5 não é inteiro: ordem 8.", "Q3 = x(8)."};
        QTest::newRow("percentiles, whole")
            << percentiles << 8
            << QStringList{"Quartis: percentis, n = 8.", "x(1) ≤ x(2) ≤ … ≤ x(8):", "os dados por ordem crescente."}
                   + rule
                   + QStringList{"Q1 = P25: 8 × 25/100 = 2.", "2 é inteiro: ordens 2 e 3.", "Q1 = (x(2) + x(3))/2.",
                                 "Me = P50: 8 × 50/100 = 4.", "4 é inteiro: ordens 4 e 5.", "Me = (x(4) + x(5))/2.",
                                 "Q3 = P75: 8 × 75/100 = 6.", "6 é inteiro: ordens 6 e 7.", "Q3 = (x(6) + x(7))/2."};
        // Three-digit orders test the width: the heading with n = 200 is exactly 36 characters
        // long, the limit checked in explanation.
        QTest::newRow("halves, full column")
            << halves << 200
            << QStringList{"Quartis: regra das metades, n = 200.", "x(1) ≤ x(2) ≤ … ≤ x(200):",
                           "os dados por ordem crescente.", "n = 200 é par: a mediana é a média",
                           "dos dois dados do meio.", "Me = (x(100) + x(101))/2.", "Metade inferior: x(1) a x(100);",
                           "metade superior: x(101) a x(200).", "Q1 é a mediana da metade inferior:",
                           "Q1 = (x(50) + x(51))/2.", "Q3 é a mediana da metade superior:", "Q3 = (x(150) + x(151))/2."};
        // A single datum skips the general rule as well as the ordering lines.
        QTest::newRow("percentiles, one") << percentiles << 1
                                          << QStringList{"Quartis: percentis, n = 1.", "Um só dado: Q1 = Me = Q3 = x(1)."};
    }
    void explanation()
    {
        QFETCH(QuartileRule, rule);
        QFETCH(int, n);
        QFETCH(QStringList, lines);
        QCOMPARE(QuartileExplanation(n, rule), lines);
        // The lines checked are the expected ones, which equal the computed ones once the
        // comparison above has passed. The size counts UTF-16 units, so é and ≤ count as one each.
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 36, qPrintable(line));
    }

    // With the data, n = 1 to 12: the ordered data listed, and each quartile
    // worked out from positions found here apart from the program's rules
    // (exact fractions for n·k/100) and the values of the table worked by hand.
    void explanationWithTheData_data()
    {
        QTest::addColumn<QuartileRule>("rule");
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 12; ++n) {
            QTest::addRow("halves n=%d", n) << QuartileRule::Halves << n;
            QTest::addRow("percentiles n=%d", n) << QuartileRule::Percentiles << n;
        }
    }
    // Only the heading and the line after it are checked by position. The rest is searched for, so
    // the wording around the equations can change without touching this test.
    void explanationWithTheData()
    {
        QFETCH(QuartileRule, rule);
        QFETCH(int, n);
        const Distribution data = Read({Shuffled(n)}, 1, 0);
        const QStringList lines = QuartileExplanation(data, rule);
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 36, qPrintable(line));
        QCOMPARE(lines.value(0), QStringLiteral("Quartis: %1, n = %2.").arg(QuartileRuleName(rule)).arg(n));
        // Lines that go on ("   = (13 + 17)/2 = 15.") joined to the line they continue.
        QStringList joined;
        // Undoes the wrapping, so that an equation can be compared whole wherever it was broken.
        // The check for an empty list protects last(), which needs an element.
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("  ")) && !joined.isEmpty())
                joined.last() += u' ' + line.trimmed();
            else
                joined << line;
        }
        QStringList ordered;
        for (int i = 0; i < n; ++i)
            ordered << QString::number(Primes[i]);
        // Has to return before the positions are worked out: for n = 1 each half is empty, and
        // middle would read outside the list.
        if (n == 1) {
            QCOMPARE(joined.mid(1), (QStringList{"Um só dado: Q1 = Me = Q3 = x(1).", "x(1) = 2."}));
            return;
        }
        QCOMPARE(joined.value(1), QStringLiteral("Por ordem crescente, x(1) a x(%1):").arg(n));
        // The list can run over several lines: for n = 12 it takes 43 characters, more than the 36
        // allowed. Joining with spaces restores it, and the closing full stop proves that nothing
        // follows the last value.
        QVERIFY2(joined.join(u' ').contains(ordered.join(QStringLiteral("; ")) + u'.'), qPrintable(joined.join(u'\n')));

        // Positions: a list of orders, and the middle of it.
        const auto middle = [](const QList<int> &orders) {
            const qsizetype m = orders.size();
            // Returns the same order twice when one datum is the middle. Five orders give the
            // third one twice, four give the second and third. The list must not be empty.
            return m % 2 ? QPair<int, int>(orders[m / 2], orders[m / 2]) : QPair<int, int>(orders[m / 2 - 1], orders[m / 2]);
        };
        QList<int> all;
        for (int i = 1; i <= n; ++i)
            all << i;
        QPair<int, int> q1, me = middle(all), q3;
        if (rule == QuartileRule::Halves) {
            q1 = middle(all.mid(0, n / 2));
            // Starting at n - n / 2 leaves out the median when n is odd: for n = 5 the halves are
            // orders 1 2 and 4 5, for n = 4 they are 1 2 and 3 4.
            q3 = middle(all.mid(n - n / 2));
        } else {
            // Pk from the fraction n·k/100: whole, that order and the next; else the next order up.
            const auto percentile = [n](int k) {
                // Whole-number arithmetic keeps the test for a whole position exact. For n = 10
                // and k = 25, 250 leaves 50, so order 3 twice; for n = 8, 200 leaves 0, so orders
                // 2 and 3. As k is below 100, a whole position is below n and the next order
                // exists.
                const int numerator = n * k, order = numerator / 100;
                return numerator % 100 == 0 ? QPair<int, int>(order, order + 1) : QPair<int, int>(order + 1, order + 1);
            };
            q1 = percentile(25);
            me = percentile(50);
            q3 = percentile(75);
        }
        const QStringList expected = QString::fromUtf8(rule == QuartileRule::Halves ? ByHalves[n - 1] : ByPercentiles[n - 1])
                                         .split(QStringLiteral(" | "));
        // Writes the full equation expected. By halves, n = 11 gives "Q1 = x(3) = 5." and n = 8
        // gives "Q1 = (x(2) + x(3))/2 = (3 + 5)/2 = 4.". Orders count from 1 and Primes from 0,
        // hence the - 1.
        const auto equation = [](const QString &name, QPair<int, int> p, const QString &value) {
            if (p.first == p.second)
                return QStringLiteral("%1 = x(%2) = %3.").arg(name).arg(p.first).arg(value);
            return QStringLiteral("%1 = (x(%2) + x(%3))/2 = (%4 + %5)/2 = %6.")
                .arg(name).arg(p.first).arg(p.second).arg(Primes[p.first - 1]).arg(Primes[p.second - 1]).arg(value);
        };
        // On a string list, contains asks for an entire equal line, so extra text before or after
        // the equation fails too.
        QVERIFY2(joined.contains(equation("Q1", q1, expected[0])), qPrintable(joined.join(u'\n')));
        QVERIFY2(joined.contains(equation("Me", me, expected[1])), qPrintable(joined.join(u'\n')));
        QVERIFY2(joined.contains(equation("Q3", q3, expected[2])), qPrintable(joined.join(u'\n')));
        // Why: the parity of n, or the number n·k/100 and what it gives.
        if (rule == QuartileRule::Halves) {
            const QString parity = n % 2 ? QStringLiteral("n = %1 é ímpar").arg(n) : QStringLiteral("n = %1 é par").arg(n);
            // Only the start is compared, because the line goes on to say what the parity means
            // for the median.
            QVERIFY(std::any_of(joined.begin(), joined.end(), [&](const QString &l) { return l.startsWith(parity); }));
        } else {
            // The long double divisor keeps the fraction: n = 10 gives 2,5, where dividing by a
            // whole 100 would give 2.
            QVERIFY(joined.contains(QStringLiteral("Q1 = P25: %1 × 25/100 = %2.").arg(n).arg(FloatToStr(n * 25 / 100.0L))));
        }
    }
};

QTEST_GUILESS_MAIN(TestQuartiles)
#include "tst_quartiles.moc"

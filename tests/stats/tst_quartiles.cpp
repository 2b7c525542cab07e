// The two quartile rules against tables worked by hand: n = 1 to 12 from
// unordered cells, repeated values, frequency tables, and the lines that
// explain which positions were taken.
#include "StatsFixture.h"
#include "stats/Distribution.h"
#include "stats/Quartiles.h"

using namespace numivo;
using namespace statsfixture;

// Feeds small tables through Read, QuartilesOf and Text and compares the three quartiles, joined
// into one string, with answers worked by hand. The data slots fill rows of rule, input and
// expected text, and the slot of the same name without _data runs once per row. One slot checks
// that an ordered vector and a distribution give the same quartiles. The explanation slots read no
// table: the lines depend on n and the rule alone. The declaration here lets QuartileRule be a
// column type in those test tables.
Q_DECLARE_METATYPE(numivo::QuartileRule)

namespace {

// The first n primes, typed in an order of their own.
const QList<int> Primes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

// Takes every second prime downwards from the last, then the skipped ones upwards: n = 5 gives 11,
// 5, 2, 3, 7. Each of the first n primes appears once, out of order from n = 3 on, so a reader
// that forgot to sort would be caught. n may not pass 12, the length of Primes.
QStringList Shuffled(int n)
{
    QStringList cells;
    for (int i = n - 1; i >= 0; i -= 2)
        cells << QString::number(Primes[i]);
    // n % 2 is the parity the first loop left out: for n = 4 that loop took indexes 3 and 1, so
    // this one starts at 0; for n = 5 it took 4, 2 and 0, so this one starts at 1.
    for (int i = n % 2; i < n; i += 2)
        cells << QString::number(Primes[i]);
    return cells;
}

// Column numbers count from 1, and 0 for frequencies means that the table has no such column and
// each cell is one datum.
Distribution Read(const Columns &columns, int values, int frequencies)
{
    DataTable grid;
    grid.writeHeadings();
    Fill(grid, columns);
    Recorder recorder;
    Distribution d;
    // A refusal ends the whole run, because a helper that returns a value cannot use the QVERIFY
    // macros. The recorded messages are printed so that the cause is not lost.
    if (!ReadDistribution(grid, values, frequencies, false, recorder, recorder, d))
        qFatal("refused: %s", qPrintable(recorder.events.join(QLatin1Char('|'))));
    return d;
}

// Comparing text checks the figures as the user would see them, with decimal comma and rounding,
// and one comparison covers all three.
QString Text(const QuartileValues &q)
{
    return FloatToStr(q.q1) + QStringLiteral(" | ") + FloatToStr(q.median) + QStringLiteral(" | ") + FloatToStr(q.q3);
}

} // namespace

class TestQuartiles : public QObject {
    Q_OBJECT
private slots:
    void byHand_data()
    {
        QTest::addColumn<QuartileRule>("rule");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected"); // Q1 | Me | Q3
        const auto halves = QuartileRule::Halves, percentiles = QuartileRule::Percentiles;
        // Entry n - 1 belongs to n data. For n = 5 the data are 2, 3, 5, 7, 11: the median 5 stays
        // out of both halves, so Q1 = (2 + 3)/2 = 2,5 and Q3 = (7 + 11)/2 = 9.
        const char *byHalves[] = {"2 | 2 | 2", "2 | 2,5 | 3", "2 | 3 | 5", "2,5 | 4 | 6", "2,5 | 5 | 9",
                                  "3 | 6 | 11", "3 | 7 | 13", "4 | 9 | 15", "4 | 11 | 18", "5 | 12 | 19",
                                  "5 | 13 | 23", "6 | 15 | 26"};
        // Differs from the halves only at n = 5 and n = 9. For n = 5, 5 × 25/100 = 1,25 goes up to
        // x2 = 3 and 3,75 goes up to x4 = 7.
        const char *byPercentiles[] = {"2 | 2 | 2", "2 | 2,5 | 3", "2 | 3 | 5", "2,5 | 4 | 6", "3 | 5 | 7",
                                       "3 | 6 | 11", "3 | 7 | 13", "4 | 9 | 15", "5 | 11 | 17", "5 | 12 | 19",
                                       "5 | 13 | 23", "6 | 15 | 26"};
        for (int n = 1; n <= 12; ++n) {
            QTest::addRow("halves n=%d", n) << halves << n << QString::fromUtf8(byHalves[n - 1]);
            QTest::addRow("percentiles n=%d", n) << percentiles << n << QString::fromUtf8(byPercentiles[n - 1]);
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
        // The same eight data as raw, counted: 2 + 3 + 1 + 2 = 8. Both forms must give equal
        // quartiles.
        const Columns table{{"1", "2", "3", "5"}, {"2", "3", "1", "2"}};
        QTest::newRow("repeated, halves") << halves << raw << 0 << "1,5 | 2 | 4";
        QTest::newRow("repeated, percentiles") << percentiles << raw << 0 << "1,5 | 2 | 4";
        QTest::newRow("same as a table, halves") << halves << table << 2 << "1,5 | 2 | 4";
        QTest::newRow("same as a table, percentiles") << percentiles << table << 2 << "1,5 | 2 | 4";
        // 10, 20, 20, 30, 30: the rules part.
        const Columns five{{"30", "10", "20"}, {"2", "1", "2"}};
        // Without the median x3 the halves are 10, 20 and 30, 30, so Q1 = 15. By percentiles, 1,25
        // goes up to x2 = 20.
        QTest::newRow("table of 5, halves") << halves << five << 2 << "15 | 20 | 30";
        QTest::newRow("table of 5, percentiles") << percentiles << five << 2 << "20 | 20 | 30";
        // A frequency of 0 keeps its row and adds no data: 2, 2, 3.
        const Columns zero{{"1", "2", "3"}, {"0", "2", "1"}};
        // If the row with frequency 0 counted as a datum, x1 would be 1 and Q1 would change under
        // the halves rule.
        QTest::newRow("frequency 0, halves") << halves << zero << 2 << "2 | 2 | 3";
        QTest::newRow("frequency 0, percentiles") << percentiles << zero << 2 << "2 | 2 | 3";
        // The middle of two is taken in extended precision: 0,15, not 0,15000000000000002.
        QTest::newRow("decimals") << halves << Columns{{"0,1", "0,2"}} << 0 << "0,1 | 0,15 | 0,2";
        // Four data make both positions whole: 4 × 25/100 = 1 averages x1 = -4 and x2 = -3, and 3
        // averages x3 and x4. The order must be numeric, with -4 first.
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
        // In the row of large counts Q1 lies at 2100000000 × 25/100 = 525000000, within the first
        // 700000000 values, so it is 1. The total still fits a 32-bit int, but a product such as n
        // × 75 does not.
        QCOMPARE(Text(QuartilesOf(Read(columns, 1, frequencies), rule)), expected);
    }

    void vectorAndDistributionAgree()
    {
        for (int n = 1; n <= 12; ++n) {
            QVector<Extended> ordered;
            // The vector must be handed over in ascending order, which Primes already has; the
            // distribution gets the same values shuffled.
            for (int i = 0; i < n; ++i)
                ordered << Primes[i];
            for (QuartileRule rule : {QuartileRule::Halves, QuartileRule::Percentiles})
                QCOMPARE(Text(QuartilesOf(ordered, rule)), Text(QuartilesOf(Read({Shuffled(n)}, 1, 0), rule)));
        }
    }

    void explanation_data()
    {
        QTest::addColumn<QuartileRule>("rule");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("lines");
        const auto halves = QuartileRule::Halves, percentiles = QuartileRule::Percentiles;
        QTest::newRow("halves, one") << halves << 1
                                     << QStringList{"Quartis: regra das metades, n = 1.", "Um só dado: Q1 = Me = Q3 = x1."};
        QTest::newRow("halves, two") << halves << 2
                                     << QStringList{"Quartis: regra das metades, n = 2.", "Me = (x1 + x2)/2;",
                                                    "Q1 = mediana de x1 = x1;", "Q3 = mediana de x2 = x2."};
        // The Q1 line has exactly 38 characters, the widest that stays in one piece.
        QTest::newRow("halves, even") << halves << 8
                                      << QStringList{"Quartis: regra das metades, n = 8.", "Me = (x4 + x5)/2;",
                                                     "Q1 = mediana de x1 a x4 = (x2 + x3)/2;",
                                                     "Q3 = mediana de x5 a x8 = (x6 + x7)/2."};
        // With n odd the median x6 belongs to neither half, leaving x1 to x5 and x7 to x11.
        QTest::newRow("halves, odd") << halves << 11
                                     << QStringList{"Quartis: regra das metades, n = 11.", "Me = x6, fora das metades;",
                                                    "Q1 = mediana de x1 a x5 = x3;", "Q3 = mediana de x7 a x11 = x9."};
        // Closing lines of the percentile rule, appended with +, which binds tighter than <<, so
        // each row still receives a single list.
        const QStringList rule{"Não inteiro: a ordem seguinte;", "inteiro: média dessa e da seguinte."};
        QTest::newRow("percentiles, not whole")
            << percentiles << 10
            << QStringList{"Quartis: percentis, n = 10.", "Q1 = P25: 10 × 25/100 = 2,5 → x3;", "Me = P50 = (x5 + x6)/2;",
                           "Q3 = P75: 10 × 75/100 = 7,5 → x8."} + rule;
        QTest::newRow("percentiles, whole")
            << percentiles << 8
            << QStringList{"Quartis: percentis, n = 8.", "Q1 = P25: 8 × 25/100 = 2", "  → (x2 + x3)/2;",
                           "Me = P50 = (x4 + x5)/2;", "Q3 = P75: 8 × 75/100 = 6", "  → (x6 + x7)/2."} + rule;
        // The panel is narrow: a long line goes on with its result on the next.
        QTest::newRow("halves, full column")
            << halves << 200
            << QStringList{"Quartis: regra das metades, n = 200.", "Me = (x100 + x101)/2;",
                           "Q1 = mediana de x1 a x100", "  = (x50 + x51)/2;", "Q3 = mediana de x101 a x200",
                           "  = (x150 + x151)/2."};
        QTest::newRow("percentiles, full column")
            << percentiles << 200
            << QStringList{"Quartis: percentis, n = 200.", "Q1 = P25: 200 × 25/100 = 50", "  → (x50 + x51)/2;",
                           "Me = P50 = (x100 + x101)/2;", "Q3 = P75: 200 × 75/100 = 150", "  → (x150 + x151)/2."}
                   + rule;
        // One datum leaves no position to choose, so the closing rule lines are absent here.
        QTest::newRow("percentiles, one") << percentiles << 1
                                          << QStringList{"Quartis: percentis, n = 1.", "Um só dado: Q1 = Me = Q3 = x1."};
    }
    void explanation()
    {
        QFETCH(QuartileRule, rule);
        QFETCH(int, n);
        QFETCH(QStringList, lines);
        QCOMPARE(QuartileExplanation(n, rule), lines);
        // size() counts UTF-16 units, and ×, → and the accented letters used here take one each,
        // so it equals the characters shown.
        for (const QString &line : lines)
            QVERIFY2(line.size() <= 38, qPrintable(line));
    }
};

// Runs without a GUI application, so no display is needed. The moc include that follows is
// required because the Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(TestQuartiles)
#include "tst_quartiles.moc"

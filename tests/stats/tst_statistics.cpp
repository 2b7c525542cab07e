// Mean, median and standard deviation of a column and of a frequency table.
#include "StatsFixture.h"
#include "core/Errors.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace numivo;
using namespace statsfixture;

namespace {

// These texts are compared character by character with the recorded panel lines, so accents and
// punctuation must match the program's wording.
const QString SampleLine = QStringLiteral("Desvio Padrão (Amostra)");
const QString PopulationLine = QStringLiteral("Desvio Padrão (População)");
const QString NoMedian = QStringLiteral("Não há mediana: todas as frequências são inferiores a 1.");

// Entry and Lower build the text that Describe gives for a number shown in the entry field or on
// the lower line. Expected and actual values both pass through FloatToStr, so they are compared to
// its 15 significant digits and differences further down do not count.
QString Entry(long double value) { return QStringLiteral("entry ") + FloatToStr(value); }
QString Lower(long double value) { return QStringLiteral("lower ") + FloatToStr(value); }

// Both ends are included: Numbers(1, 200) gives 200 texts.
QStringList Numbers(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

using Command = std::function<StatResult(const DataTable &, Beeper &, InfoPanel &)>;

// Runs a command on the table; "error Invalid/ZeroDivide/Overflow" when it raised.
QString Run(const Columns &columns, const Command &command, QStringList &events)
{
    // Each run gets a fresh table and recorder, so two commands tested on the same columns cannot
    // influence each other.
    DataTable grid;
    Fill(grid, columns);
    Recorder recorder;
    QString shown;
    try {
        shown = Describe(command(grid, recorder, recorder));
    } catch (const FloatError &error) {
        // The table is indexed by the numeric value of the error kind, so its order must follow
        // that enumeration. Other exception types are not caught here and reach the test.
        static const char *kinds[] = {"Invalid", "ZeroDivide", "Overflow"};
        shown = QStringLiteral("error ") + QLatin1String(kinds[int(error.kind())]);
    }
    // Assigned after the catch, so messages written before an error are returned too. The
    // assignment replaces the list of an earlier run, which lets a test reuse one list for several
    // commands.
    events = recorder.events;
    return shown;
}

// The median of the expanded list, built as the definition says.
long double ExpandedMedian(const QList<long double> &values, const QList<long double> &frequencies)
{
    // Each value is repeated as often as its truncated frequency says: 2,7 gives two copies, while
    // 0,5 and negative frequencies give none. The list grows with the sum of the frequencies, so
    // this suits small tables only, and the caller must make sure that at least one copy results.
    std::vector<long double> list;
    for (qsizetype i = 0; i < values.size(); ++i)
        for (long long k = 0; k < (long long)std::trunc(frequencies[i]); ++k)
            list.push_back(values[i]);
    std::sort(list.begin(), list.end());
    const size_t m = list.size();
    // With five entries such as 1 1 1 5 5 the middle one is list[2], here 1.
    if (m % 2 == 1)
        return list[m / 2];
    // An even count averages the two middle entries: 2 2 4 9 gives (2 + 4) / 2 = 3. Both are taken
    // as doubles first.
    return (double(list[m / 2 - 1]) + double(list[m / 2])) * 0.5;
}

} // namespace

// Runs the mean, median and deviation commands on small tables and compares what would be shown
// with the expected text. In the table-driven tests the path is the same: Run fills a grid, calls
// the command, turns its result or its FloatError into a string and hands back the recorded
// messages. The random tests call the column functions or commands directly and check them against
// a second computation made here. The selection code, built by SelectionCode, tells the commands
// which columns to read.
class TestStatistics : public QObject {
    Q_OBJECT
private slots:
    // Each selected column adds its own digit in its own place: 100 for column 1, 20 for column 2,
    // 3 for column 3. Columns 1 and 3 give 100 + 3 = 103, so the code spells out the selection.
    void selectionCodes_data()
    {
        QTest::addColumn<bool>("one");
        QTest::addColumn<bool>("two");
        QTest::addColumn<bool>("three");
        QTest::addColumn<int>("code");
        QTest::newRow("none") << false << false << false << 0;
        QTest::newRow("1") << true << false << false << 100;
        QTest::newRow("2") << false << true << false << 20;
        QTest::newRow("3") << false << false << true << 3;
        QTest::newRow("1 2") << true << true << false << 120;
        QTest::newRow("1 3") << true << false << true << 103;
        QTest::newRow("2 3") << false << true << true << 23;
        QTest::newRow("all") << true << true << true << 123;
    }
    void selectionCodes()
    {
        QFETCH(bool, one);
        QFETCH(bool, two);
        QFETCH(bool, three);
        QFETCH(int, code);
        QCOMPARE(SelectionCode(one, two, three), code);
    }

    // Mean and median of one column, and the codes of the "Seleccione" dialog.
    void meanAndMedian_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("median");
        QTest::addColumn<QStringList>("meanEvents");
        QTest::addColumn<QStringList>("medianEvents");
        const QStringList none;
        const QString gap;
        QTest::newRow("1 2 3 4") << Columns{{}, {"1", "2", "3", "4"}, {}} << 20 << Entry(2.5L) << Lower(2.5L) << none << none;
        QTest::newRow("5 1 3 unsorted") << Columns{{"5", "1", "3"}, {}, {}} << 100 << Entry(3) << Lower(3) << none << none;
        QTest::newRow("single 7") << Columns{{}, {}, {"7"}} << 3 << Entry(7) << Lower(7) << none << none;
        QTest::newRow("thirds") << Columns{{"1", "1", "2"}, {}, {}} << 100 << Entry(4.0L / 3) << Lower(1) << none << none;
        // The median averages -2 and 4 to 1 without a message, while the mean stops at the
        // negative value.
        QTest::newRow("negative: mean refused, median 1")
            << Columns{{}, {"-2", "4"}, {}} << 20 << QString() << Lower(1) << QStringList{Beep, NegativeLine} << none;
        QTest::newRow("gap") << Columns{{"1", gap, "3"}, {}, {}} << 100 << QString() << QString()
                             << QStringList{Beep, InvalidLine} << QStringList{Beep, InvalidLine};
        QTest::newRow("empty") << Columns{{}, {}, {}} << 3 << QString() << QString() << QStringList{Beep, EmptyLine}
                               << QStringList{Beep, EmptyLine};
        // The mean runs both checks and reports both problems, the invalid cell first. The median
        // has no check for negative values and reports just the invalid cell.
        QTest::newRow("invalid and negative")
            << Columns{{"abc", "-1"}, {}, {}} << 100 << QString() << QString()
            << QStringList{Beep, InvalidLine, Beep, NegativeLine} << QStringList{Beep, InvalidLine};
        // Three selected columns are refused even though each is valid: one beep, two lines and a
        // scrolled panel.
        QTest::newRow("three columns, all valid")
            << Columns{{"1"}, {"2"}, {"3"}} << 123 << QStringLiteral(" scrolled") << QStringLiteral(" scrolled")
            << QStringList{Beep, MostTwo1, MostTwo2} << QStringList{Beep, MostTwo1, MostTwo2};
        // Code 4 ends the command silently, while code 2 in the next row yields a box. Neither
        // value comes from a column selection, as those are 0, 3, 20, 23, 100, 103, 120 and 123.
        QTest::newRow("cancelled") << Columns{{"1"}, {"2"}, {"3"}} << 4 << QString() << QString() << none << none;
        QTest::newRow("closed by the window system")
            << Columns{{"1"}, {}, {}} << 2 << QStringLiteral("box") << QStringLiteral("box") << none << none;
        // Two columns turn the command into its frequency form: 10 counts twice and 20 once, so
        // the mean is 40 / 3 and the median of 10 10 20 is 10.
        QTest::newRow("two columns: frequency table")
            << Columns{{"10", "20"}, {"2", "1"}, {}} << 120 << Entry(40.0L / 3) << Lower(10) << none << none;
        // The mean is kept in long double and can show a number beyond the double range. The
        // median takes its middle value, 1E400 after sorting, as a double and overflows.
        QTest::newRow("beyond double range") << Columns{{"1E400", "1E400", "1"}, {}, {}} << 100 << Entry(2E400L / 3)
                                             << QStringLiteral("error Overflow") << none << none;
        QTest::newRow("200 rows") << Columns{Numbers(1, 200), {}, {}} << 100 << Entry(100.5L) << Lower(100.5L) << none << none;
        // Two middle values whose double sum would overflow: their average is still a double.
        QTest::newRow("middle values near the double limit")
            << Columns{{"1,5E308", "1E308"}, {}, {}} << 100 << Entry(1.25E308L) << Lower(1.25E308L) << none << none;
        QTest::newRow("negative middle values near the double limit")
            << Columns{{}, {"-1,7E308", "-1,6E308"}, {}} << 20 << QString() << Lower(-1.65E308L)
            << QStringList{Beep, NegativeLine} << none;
    }
    void meanAndMedian()
    {
        QFETCH(Columns, columns);
        QFETCH(int, code);
        QFETCH(QString, mean);
        QFETCH(QString, median);
        QFETCH(QStringList, meanEvents);
        QFETCH(QStringList, medianEvents);
        QStringList events;
        // The lambda fixes the code and leaves table, beeper and panel to Run. Comparing the
        // messages after each call matters, since the next Run replaces them.
        QCOMPARE(Run(columns, [code](auto &g, auto &b, auto &p) { return MeanCommand(g, code, b, p); }, events), mean);
        QCOMPARE(events, meanEvents);
        QCOMPARE(Run(columns, [code](auto &g, auto &b, auto &p) { return MedianCommand(g, code, b, p); }, events), median);
        QCOMPARE(events, medianEvents);
    }

    // Random columns of hundredths: the mean against the exact integer sum.
    void meanOfRandomColumns()
    {
        // The fixed seed makes a failing column appear again in every run.
        QRandomGenerator random(7);
        for (int round = 0; round < 50; ++round) {
            const int n = 1 + random.bounded(200);
            Columns columns;
            long long hundredths = 0;
            for (int i = 0; i < n; ++i) {
                // Hundredths from 0 to 99999,99 are kept as whole numbers. At most 200 of them add
                // up to less than 2 000 000 000, so the reference sum carries no rounding error.
                const int v = random.bounded(10000000);
                hundredths += v;
                // The two-digit padding is needed: 5 hundredths must read 0,05, and without the
                // zero the cell would say 0,5.
                columns.c1 << QStringLiteral("%1,%2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'));
            }
            DataTable grid;
            Fill(grid, columns);
            Recorder recorder;
            const StatResult result = ColumnMean(grid, 1, recorder, recorder);
            const long double exact = (long double)hundredths / (100.0L * n);
            QVERIFY(result.show == StatResult::Show::Entry);
            // The bound is relative and far below the precision of a double, about 2E-16, so it
            // holds only if the mean is computed in a wider long double. A mean of exactly 0 must
            // be met exactly.
            QVERIFY2(std::fabs(result.value - exact) <= exact * 1e-17L, qPrintable(FloatToStr(result.value)));
        }
    }

    // The column median against a sort done here, for odd and even counts.
    void medianOfRandomColumns()
    {
        QRandomGenerator random(11);
        for (int round = 0; round < 50; ++round) {
            const int n = 1 + random.bounded(200);
            Columns columns;
            std::vector<int> values;
            for (int i = 0; i < n; ++i) {
                // Whole numbers from -1000 to 1000, so negative values and repeated values both
                // occur.
                values.push_back(int(random.bounded(2001)) - 1000);
                columns.c2 << QString::number(values.back());
            }
            std::sort(values.begin(), values.end());
            // The division by 2.0L keeps the half: middle values 3 and 4 give 3,5, where integer
            // division would give 3.
            const long double expected = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0L;
            DataTable grid;
            Fill(grid, columns);
            Recorder recorder;
            const StatResult result = ColumnMedian(grid, 2, recorder, recorder);
            QCOMPARE(FloatToStr(result.value), FloatToStr(expected));
        }
    }

    // Kind 1 asks for the sample deviation, dividing by n - 1, and kind 2 for the population
    // deviation, dividing by n. A successful run writes one line naming the kind, and a run that
    // raises an error leaves the panel empty.
    void deviation_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("events");
        const QStringList none;
        // The sum is 40 and the mean 5; the squared distances 9, 1, 1, 1, 0, 0, 4 and 16 add up to
        // 32. The population value is the root of 32 / 8, which is 2, and the sample value the
        // root of 32 / 7.
        const Columns eight{{"2", "4", "4", "4", "5", "5", "7", "9"}, {}, {}};
        QTest::newRow("population of eight") << eight << 100 << 2 << Entry(2) << QStringList{PopulationLine};
        QTest::newRow("sample of eight") << eight << 100 << 1 << Entry(std::sqrt(32.0L / 7)) << QStringList{SampleLine};
        // Values 1 to 200: variances n(n+1)/12 and (n²-1)/12.
        QTest::newRow("sample of 200") << Columns{{}, Numbers(1, 200), {}} << 20 << 1 << Entry(std::sqrt(3350.0L))
                                       << QStringList{SampleLine};
        QTest::newRow("population of 200") << Columns{{}, {}, Numbers(1, 200)} << 3 << 2
                                           << Entry(std::sqrt(39999.0L / 12)) << QStringList{PopulationLine};
        QTest::newRow("negative values allowed") << Columns{{"-1", "1"}, {}, {}} << 100 << 2 << Entry(1) << QStringList{PopulationLine};
        QTest::newRow("single value, sample") << Columns{{"5"}, {}, {}} << 100 << 1 << "error Invalid" << none;
        // A single value raises Invalid for the population too, although dividing by n = 1 would
        // give 0.
        QTest::newRow("single value, population") << Columns{{"5"}, {}, {}} << 100 << 2 << "error Invalid" << none;
        QTest::newRow("empty column") << Columns{} << 20 << 2 << QString() << QStringList{Beep, EmptyLine};
        // The decimal sign is the comma, so 1.5 is not a number here.
        QTest::newRow("invalid column") << Columns{{"1.5"}, {}, {}} << 100 << 2 << QString() << QStringList{Beep, InvalidLine};
        QTest::newRow("three columns") << Columns{{"1"}, {"1"}, {"1"}} << 123 << 1 << " scrolled"
                                       << QStringList{Beep, MostTwo1, MostTwo2};
        // Code 2 shows nothing at all for the deviation, whereas the mean and the median answer it
        // with a box.
        QTest::newRow("cancelled") << eight << 2 << 1 << QString() << none;

        // The frequencies add up to 4 and the mean is 2, so the weighted squares are 1 + 0 + 1 =
        // 2: 2 / 4 for the population, 2 / 3 for the sample.
        const Columns table{{"1", "2", "3"}, {"1", "2", "1"}, {}};
        QTest::newRow("frequencies 1 2 1, population") << table << 120 << 2 << Entry(std::sqrt(0.5L)) << QStringList{PopulationLine};
        QTest::newRow("frequencies 1 2 1, sample") << table << 120 << 1 << Entry(std::sqrt(2.0L / 3)) << QStringList{SampleLine};
        // Doubling every frequency doubles squares and count alike, so the population value stays
        // at the root of 4 / 8. The sample value changes, since 4 is now divided by 8 - 1.
        const Columns doubled{{"1", "2", "3"}, {}, {"2", "4", "2"}};
        QTest::newRow("frequencies 2 4 2, population") << doubled << 103 << 2 << Entry(std::sqrt(0.5L)) << QStringList{PopulationLine};
        QTest::newRow("frequencies 2 4 2, sample") << doubled << 103 << 1 << Entry(std::sqrt(4.0L / 7)) << QStringList{SampleLine};
        // Frequencies are not truncated here. The count is 0,5 + 1,5 = 2 and the mean 15 / 2 =
        // 7,5; the squares are 0,5 × 56,25 + 1,5 × 6,25 = 37,5, and half of that is 18,75.
        QTest::newRow("fractional frequencies") << Columns{{}, {"0", "10"}, {"0,5", "1,5"}} << 23 << 2
                                                << Entry(std::sqrt(18.75L)) << QStringList{PopulationLine};
        // The weighted sum is 1 - 2 = -1 over a count of 0, which raises ZeroDivide. In the next
        // row the sum is 0 as well, and 0 / 0 raises Invalid instead.
        QTest::newRow("frequencies add up to 0") << Columns{{"1", "2"}, {"1", "-1"}, {}} << 120 << 2 << "error ZeroDivide" << none;
        QTest::newRow("zero over zero") << Columns{{"0", "0"}, {"1", "-1"}, {}} << 120 << 2 << "error Invalid" << none;
        QTest::newRow("frequencies add up to 1, sample") << Columns{{"5"}, {"1"}, {}} << 120 << 1 << "error Invalid" << none;
        // The count is 1 and the mean (2 - 3) / 1 = -1. The weighted squares are 2 × 4 - 16 = -8,
        // and the root of a negative number raises Invalid.
        QTest::newRow("negative under the root") << Columns{{"1", "3"}, {"2", "-1"}, {}} << 120 << 2 << "error Invalid" << none;
        QTest::newRow("unequal lengths") << Columns{{"1", "2"}, {"1"}, {}} << 120 << 2 << QString()
                                         << QStringList{Beep, SameCount1, SameCount2};
        // The length check does not end the checks: the empty column is reported after the two
        // lines about unequal counts.
        QTest::newRow("unequal lengths and an empty column")
            << Columns{{"1", "2"}, {}, {}} << 120 << 2 << QString() << QStringList{Beep, SameCount1, SameCount2, Beep, EmptyLine};
        QTest::newRow("both columns invalid") << Columns{{"a"}, {"b"}, {}} << 120 << 2 << QString()
                                              << QStringList{Beep, InvalidLine, Beep, InvalidLine};
    }
    void deviation()
    {
        QFETCH(Columns, columns);
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QFETCH(QStringList, events);
        QStringList seen;
        // Code and kind are captured by value, and Run supplies the rest.
        QCOMPARE(Run(columns, [=](auto &g, auto &b, auto &p) { return DeviationCommand(g, code, kind, b, p); }, seen), shown);
        QCOMPARE(seen, events);
    }

    // Random columns against a two-pass computation over exact integers.
    void deviationOfRandomColumns()
    {
        QRandomGenerator random(5);
        for (int round = 0; round < 50; ++round) {
            // At least two values, because a single one raises Invalid.
            const int n = 2 + random.bounded(199);
            Columns columns;
            std::vector<long long> values;
            long long sum = 0;
            for (int i = 0; i < n; ++i) {
                values.push_back(random.bounded(100000));
                sum += values.back();
                columns.c1 << QString::number(values.back());
            }
            // n² S = Σ (n x - sum)², all in integers.
            __int128 n2s = 0;
            // Multiplying by n avoids the fraction in the mean. For 1 and 3 the sum is 4, and (2 -
            // 4)² + (6 - 4)² = 8, which is n² = 4 times the squared distances 1 + 1.
            for (long long x : values)
                n2s += (__int128)(n * x - sum) * (n * x - sum);
            // Dividing by n² gives the sum of squared distances, and this is the first step that
            // can round.
            const long double s = (long double)n2s / ((long double)n * n);
            DataTable grid;
            Fill(grid, columns);
            Recorder recorder;
            const long double sample = ColumnStdDev(grid, 1, Deviation::Sample, recorder, recorder).value;
            const long double population = ColumnStdDev(grid, 1, Deviation::Population, recorder, recorder).value;
            // The tolerance is relative to the result, since the two computations round
            // differently in their last digits.
            QVERIFY(std::fabs(sample - std::sqrt(s / (n - 1))) <= 1e-15L * sample);
            QVERIFY(std::fabs(population - std::sqrt(s / n)) <= 1e-15L * population);
        }
    }

    // The event list is shared by both commands, except that the line about a missing median
    // belongs to the median alone. The test slot sorts this out.
    void frequencyTable_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("mean");
        QTest::addColumn<QString>("median");
        QTest::addColumn<QStringList>("events");
        const QStringList none;
        QTest::newRow("1 2 3 by 1 2 1") << Columns{{"1", "2", "3"}, {"1", "2", "1"}, {}} << 120 << Entry(2) << Lower(2) << none;
        // The expected mean is written out as text, which also pins the 15 digits that FloatToStr
        // gives for 40 / 3.
        QTest::newRow("10 20 by 2 1") << Columns{{"10", "20"}, {"2", "1"}, {}} << 120 << QStringLiteral("entry 13,3333333333333")
                                      << Lower(10) << none;
        QTest::newRow("5 1 by 1 1") << Columns{{"5", "1"}, {"1", "1"}, {}} << 120 << Entry(3) << Lower(3) << none;
        // 2,7 weighs 2,7 in the mean and counts twice in the median: 1 1 1 5 5.
        QTest::newRow("frequency 2,7") << Columns{{"1", "5"}, {"3", "2,7"}, {}} << 120 << Entry(16.5L / 5.7L) << Lower(1) << none;
        // The mean uses the frequencies as they are: (0 - 2 + 6) / 1 = 4. The median drops those
        // below 1, so just the two copies of 3 remain.
        QTest::newRow("frequencies 0 and -1") << Columns{{}, {"1", "2", "3"}, {"0", "-1", "2"}} << 23 << Entry(4) << Lower(3)
                                              << none;
        QTest::newRow("columns 1 and 3, column 2 empty") << Columns{{"4", "8"}, {}, {"3", "1"}} << 103 << Entry(5) << Lower(4)
                                                         << none;
        QTest::newRow("even count of sorted values") << Columns{{"9", "2", "4"}, {"1", "2", "1"}, {}} << 120
                                                     << Entry(17.0L / 4) << Lower(3) << none;
        QTest::newRow("4 values, 5 frequencies") << Columns{{"1", "2", "3", "4"}, {"1", "1", "1", "1", "1"}, {}} << 120
                                                 << QString() << QString() << QStringList{Beep, SameCount1, SameCount2};
        QTest::newRow("empty frequencies") << Columns{{"1", "2"}, {}, {}} << 120 << QString() << QString()
                                           << QStringList{Beep, SameCount1, SameCount2, Beep, EmptyLine};
        QTest::newRow("values invalid") << Columns{{"1", "x"}, {"1", "1"}, {}} << 120 << QString() << QString()
                                        << QStringList{Beep, InvalidLine};
        // The mean divides -1 by 0 and raises an error. The median ignores the frequency -1 and
        // still finds the single 1.
        QTest::newRow("frequencies add up to 0") << Columns{{"1", "2"}, {"1", "-1"}, {}} << 120 << "error ZeroDivide"
                                                 << Lower(1) << none;
        QTest::newRow("frequencies and values 0") << Columns{{"0", "0"}, {"0", "0"}, {}} << 120 << "error Invalid"
                                                  << QString() << QStringList{Beep, NoMedian};
        // The mean is (0,5 - 6) / (0,5 - 3) = 2,2 even with a negative count, but no value has one
        // whole occurrence, so there is no median.
        QTest::newRow("every frequency below 1") << Columns{{"1", "2"}, {"0,5", "-3"}, {}} << 120 << Entry(-5.5L / -2.5L)
                                                 << QString() << QStringList{Beep, NoMedian};
        // These commands need two columns, so a one-column code gives a box, just as code 2 does.
        QTest::newRow("one-column code") << Columns{{"1"}, {}, {}} << 100 << "box" << "box" << none;
        QTest::newRow("closed dialog") << Columns{{"1"}, {"1"}, {}} << 2 << "box" << "box" << none;
        QTest::newRow("cancelled") << Columns{{"1"}, {"1"}, {}} << 4 << QString() << QString() << none;
        // Whole frequencies up to the 32-bit limit, without a list of their length.
        QTest::newRow("frequency 2 000 000 000, odd") << Columns{{"1", "2"}, {"2000000000", "1"}, {}} << 120
                                                      << Entry(2000000002.0L / 2000000001) << Lower(1) << none;
        // The middle falls between the last 1 and the first 2 of four billion entries, so the
        // median is their average, 1,5.
        QTest::newRow("frequencies 2 000 000 000, even") << Columns{{"1", "2"}, {"2000000000", "2000000000"}, {}} << 120
                                                         << Entry(1.5L) << Lower(1.5L) << none;
        // The frequencies add up to 429 496 729 400, so the running count needs more than 32 bits
        // even though each frequency fits.
        QTest::newRow("200 rows at the limit") << Columns{Numbers(1, 200), QStringList(200, "2147483647"), {}} << 120
                                               << Entry(100.5L) << Lower(100.5L) << none;
        // One above the largest 32-bit integer: the median raises Invalid, while the mean has no
        // such limit and gives 1.
        QTest::newRow("frequency 2147483648") << Columns{{"1"}, {"2147483648"}, {}} << 120 << Entry(1) << "error Invalid" << none;
        // The smallest 32-bit integer is still accepted and counts as no occurrence, leaving one
        // copy of 2. One less, in the next row, raises Invalid although it would add nothing
        // either.
        QTest::newRow("frequency -2147483648") << Columns{{"1", "2"}, {"-2147483648", "1"}, {}} << 120
                                               << Entry(2147483646.0L / 2147483647) << Lower(2) << none;
        QTest::newRow("frequency -2147483649") << Columns{{"1"}, {"-2147483649"}, {}} << 120 << Entry(1) << "error Invalid" << none;
        QTest::newRow("frequency 1E10") << Columns{{"1"}, {"1E10"}, {}} << 120 << Entry(1) << "error Invalid" << none;
        QTest::newRow("even count near the double limit") << Columns{{"1,7E308", "1E308"}, {"1", "1"}, {}} << 120
                                                         << Entry(1.35E308L) << Lower(1.35E308L) << none;
    }
    void frequencyTable()
    {
        QFETCH(Columns, columns);
        QFETCH(int, code);
        QFETCH(QString, mean);
        QFETCH(QString, median);
        QFETCH(QStringList, events);
        QStringList seen;
        QCOMPARE(Run(columns, [code](auto &g, auto &b, auto &p) { return FrequencyMean(g, code, b, p); }, seen), mean);
        // Messages are not compared when the mean raised an error, nor when the row expects the
        // line about the missing median, which the mean does not write.
        if (!mean.startsWith(QLatin1String("error")) && !events.contains(NoMedian))
            QCOMPARE(seen, events);
        QCOMPARE(Run(columns, [code](auto &g, auto &b, auto &p) { return FrequencyMedian(g, code, b, p); }, seen), median);
        // An empty median means the command was refused or cancelled, so the row's events apply. A
        // shown median, or a box, must come without any message.
        if (!median.startsWith(QLatin1String("error")))
            QCOMPARE(seen, median.isEmpty() || events.contains(NoMedian) ? events : QStringList());
    }

    // Small random tables: the same median as the expanded, sorted list.
    void frequencyMedianMatchesExpandedList()
    {
        // Fixed seed, and tables small enough to expand: at most 12 rows with at most 4 copies
        // each.
        QRandomGenerator random(3);
        for (int round = 0; round < 300; ++round) {
            const int n = 1 + random.bounded(12);
            Columns columns;
            QList<long double> values, frequencies;
            for (int i = 0; i < n; ++i) {
                // Few distinct values, so equal values meet in the middle.
                const int v = int(random.bounded(9)) - 4;
                // Frequencies run from -1,0 to 4,9, so truncation, zero and negative frequencies
                // all come up.
                const int f10 = int(random.bounded(60)) - 10; // tenths, some below 1
                // Multiples of 1,25 are exact in binary and short in decimal, so nothing is lost
                // on the way through the cell text.
                values << v * 1.25L;
                frequencies << f10 / 10.0L;
                columns.c1 << FloatToStr(values.last());
                columns.c3 << FloatToStr(frequencies.last());
            }
            // Counts the entries of the expanded list without building it. Negative frequencies
            // are raised to 0 so that they cannot cancel the others: 2,7 and -1 give 2, not 1.
            long long m = 0;
            for (long double f : frequencies)
                m += std::max(0LL, (long long)std::trunc(f));
            DataTable grid;
            Fill(grid, columns);
            Recorder recorder;
            const StatResult result = FrequencyMedian(grid, 103, recorder, recorder);
            // Without any whole occurrence the command must write its message and show nothing.
            // Skipping the rest also keeps ExpandedMedian from indexing an empty list.
            if (m == 0) {
                QVERIFY(result.show == StatResult::Show::Nothing);
                QCOMPARE(recorder.events, (QStringList{Beep, NoMedian}));
                continue;
            }
            QVERIFY(result.show == StatResult::Show::LowerLine);
            QCOMPARE(FloatToStr(result.value), FloatToStr(ExpandedMedian(values, frequencies)));
        }
    }

    // Whatever the cells hold, every command either shows a finite number,
    // writes its messages or raises one of the program's errors.
    void anyTableIsHandled()
    {
        // The pool mixes empty and blank cells, invalid texts, signed zeros, numbers beyond the
        // double range in both directions and integers just outside 32 bits.
        const QStringList pool{QString(), " ", "0", "-0", "1", "-1", "2,5", "1E4000", "-1E4000", "1E-4000",
                               "1E308", "2147483648", "-2147483649", "0,5", "abc", "1.5", "+7", "1e3"};
        // Besides real column selections the list holds the dialog codes 2 and 4, and 0 for no
        // column.
        const int codes[] = {0, 2, 3, 4, 20, 23, 100, 103, 120, 123};
        QRandomGenerator random(13);
        // All commands of a round read the same table. The sort comes last because it rewrites the
        // cells.
        for (int round = 0; round < 300; ++round) {
            DataTable grid;
            const int rows = 1 + random.bounded(6);
            for (int c = 1; c <= 3; ++c)
                for (int r = 1; r <= rows; ++r)
                    grid.setCell(c, r, pool[random.bounded(pool.size())]);
            Recorder recorder;
            // Any exception derived from Error counts as handled; another type would leave the
            // lambda and fail the test. A failing QVERIFY returns from the lambda alone, so the
            // failure is recorded and the remaining commands still run.
            auto check = [&](const std::function<StatResult()> &command) {
                try {
                    const StatResult result = command();
                    // Only these two kinds of result carry a number to show, so the value is not
                    // examined for the others.
                    if (result.show == StatResult::Show::Entry || result.show == StatResult::Show::LowerLine)
                        QVERIFY(std::isfinite(result.value) && !FloatToStr(result.value).isEmpty());
                } catch (const Error &) {
                }
            };
            for (int code : codes) {
                check([&] { return MeanCommand(grid, code, recorder, recorder); });
                check([&] { return MedianCommand(grid, code, recorder, recorder); });
                // Kind 0 is neither of the two deviations and must be handled as well.
                for (int kind : {0, 1, 2})
                    check([&] { return DeviationCommand(grid, code, kind, recorder, recorder); });
            }
            // A cell such as 1E4000 takes a total out of the double range, so an error is an
            // accepted outcome here too.
            try {
                for (int c = 1; c <= 3; ++c)
                    QVERIFY(!ColumnTotal(grid, c, ".", recorder, recorder).isEmpty());
            } catch (const Error &) {
            }
            // Sorting never fails: the values it writes back came from the cells.
            SortColumns(grid, 2 + random.bounded(3), recorder, recorder);
        }
    }
};

// Runs without a display, as the commands write to a recorder and no window is opened.
QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"

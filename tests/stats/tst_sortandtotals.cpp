// The column sort and the column totals.
#include "StatsFixture.h"
#include "core/Errors.h"

#include <QRandomGenerator>
#include <algorithm>

using namespace numivo;
using namespace statsfixture;


// Fills a DataTable, runs SortColumns or ColumnTotal on it and compares the cells, the returned
// value and the messages caught by a Recorder. Each data slot feeds its rows to the test of the
// same name, and numbers are written with the decimal comma. TotalText and TotalGeneralText work
// on plain strings: the first turns a short number into the grouped form with one decimal, the
// second turns that form back. Tables and recorders are local to a test, so the order of the tests
// does not matter.
class TestSortAndTotals : public QObject {
    Q_OBJECT
private slots:
    // The choice is the column number plus one, with 1 for cancel; the returned number is the
    // column sorted, or 0 when nothing was sorted. Choice 3 therefore sorts by column 2 and
    // returns 2.
    void sort_data()
    {
        QTest::addColumn<Columns>("before");
        QTest::addColumn<int>("choice");
        QTest::addColumn<Columns>("after");
        QTest::addColumn<int>("sorted");
        QTest::addColumn<QStringList>("events");
        const QStringList none;
        QTest::newRow("others move along, empty one reported")
            << Columns{{"3", "1", "2"}, {"30", "10", "20"}, {}} << 2 << Columns{{"1", "2", "3"}, {"10", "20", "30"}, {}} << 1
            << QStringList{Beep, EmptyLine};
        // Both rows with key 2 hold 1 and 3 in the second column and must keep that order behind
        // key 1, giving 2, 1, 3. The texts in column 3 are reported and left where they are.
        QTest::newRow("equal keys keep their order")
            << Columns{{"2", "1", "2"}, {"1", "2", "3"}, {"a", "b", "c"}} << 2
            << Columns{{"1", "2", "2"}, {"2", "1", "3"}, {"a", "b", "c"}} << 1 << QStringList{Beep, InvalidLine};
        // Column 1 has four values against three keys, so it cannot follow the rows; it stays as
        // it is and causes no message. Column 3 has the right length and moves along: keys 3, 1, 2
        // carry 9, 8, 7 to 8, 7, 9.
        QTest::newRow("other column of another length stays")
            << Columns{{"4", "3", "2", "1"}, {"3", "1", "2"}, {"9", "8", "7"}} << 3
            << Columns{{"4", "3", "2", "1"}, {"1", "2", "3"}, {"8", "7", "9"}} << 2 << none;
        QTest::newRow("negative values sort first")
            << Columns{{"0", "-5", "2,5"}, {}, {"1", "2", "3"}} << 2 << Columns{{"-5", "0", "2,5"}, {}, {"2", "1", "3"}} << 1
            << QStringList{Beep, EmptyLine};
        // The keys are already in order, with -0 and 0,0 equal, so the only change is the text:
        // valid columns are written back in the short number form, without leading zeros, plus
        // signs, blanks or a minus on zero.
        QTest::newRow("texts rewritten as numbers")
            << Columns{{"007", "1,50", " 8", "1E3"}, {"+1", "2", "3", "4"}, {"-0", "0,0", "1", "2"}} << 4
            << Columns{{"7", "1,5", "8", "1000"}, {"1", "2", "3", "4"}, {"0", "0", "1", "2"}} << 3 << none;
        // A bad key column does not end the checks. Column 2 is valid and stays unsorted without a
        // message, while the empty column 3 still gets its own beep and line.
        QTest::newRow("invalid key column: nothing sorted, others checked")
            << Columns{{"3", "x"}, {"2", "1"}, {}} << 2 << Columns{{"3", "x"}, {"2", "1"}, {}} << 0
            << QStringList{Beep, InvalidLine, Beep, EmptyLine};
        QTest::newRow("empty key column") << Columns{{}, {"2", "1"}, {"b", "a"}} << 2 << Columns{{}, {"2", "1"}, {"b", "a"}}
                                          << 0 << QStringList{Beep, EmptyLine, Beep, InvalidLine};
        // The gap makes column 2 invalid, so it keeps its cells, gap included, while the key
        // column is sorted all the same.
        QTest::newRow("gapped other column") << Columns{{"2", "1"}, {"5", QString(), "6"}, {"b", "a"}} << 2
                                             << Columns{{"1", "2"}, {"5", QString(), "6"}, {"b", "a"}} << 1
                                             << QStringList{Beep, InvalidLine, Beep, InvalidLine};
        QTest::newRow("cancel") << Columns{{"3", "1"}, {}, {}} << 1 << Columns{{"3", "1"}, {}, {}} << 0 << none;
    }
    void sort()
    {
        QFETCH(Columns, before);
        QFETCH(int, choice);
        QFETCH(Columns, after);
        QFETCH(int, sorted);
        QFETCH(QStringList, events);
        DataTable grid;
        grid.writeHeadings();
        Fill(grid, before);
        // One recorder stands in for both the beeper and the message panel, so beeps and lines
        // land in a single list and their relative order is checked too.
        Recorder recorder;
        QCOMPARE(SortColumns(grid, choice, recorder, recorder), sorted);
        QCOMPARE(recorder.events, events);
        const QStringList *expected[] = {&after.c1, &after.c2, &after.c3};
        for (int c = 1; c <= 3; ++c) {
            // Four rows cover the longest column in the data. QStringList::value gives an empty
            // string past the end of a list, so the cells below a shorter column must be empty as
            // well.
            for (int r = 1; r <= 4; ++r)
                QCOMPARE(grid.cell(c, r), expected[c - 1]->value(r - 1));
            // Row 0 holds the headings, which the sort must leave alone.
            QCOMPARE(grid.cell(c, 0), DefaultTitle(c));
        }
    }

    // A full table sorted by column 2: rows stay together and end ascending.
    void sortFullTable()
    {
        // The fixed seed repeats the same table in every run. Two hundred rows share at most 50
        // different keys, from -25 to 24, so ties are certain and the order among equal keys is
        // really tested.
        QRandomGenerator random(9);
        DataTable grid;
        std::vector<std::pair<int, int>> rows;
        for (int r = 1; r <= 200; ++r) {
            const int key = int(random.bounded(50)) - 25;
            rows.push_back({key, r});
            // Column 1 keeps the original row number and column 3 ten times that, so a row torn
            // apart by the sort shows up at once.
            grid.setCell(1, r, QString::number(r));
            grid.setCell(2, r, QString::number(key));
            grid.setCell(3, r, QString::number(r * 10));
        }
        // The comparison looks at the key alone; with the stable sort, rows of equal key stay in
        // their original order, which is what SortColumns has to match.
        std::stable_sort(rows.begin(), rows.end(), [](auto a, auto b) { return a.first < b.first; });
        Recorder recorder;
        QCOMPARE(SortColumns(grid, 3, recorder, recorder), 2);
        QVERIFY(recorder.events.isEmpty());
        for (int r = 1; r <= 200; ++r) {
            QCOMPARE(grid.cell(2, r), QString::number(rows[r - 1].first));
            QCOMPARE(grid.cell(1, r), QString::number(rows[r - 1].second));
            QCOMPARE(grid.cell(3, r), QString::number(rows[r - 1].second * 10));
        }
    }

    void totalText_data()
    {
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("total");
        QTest::newRow("half up") << "3,75" << "3,8";
        // The double nearest to 0,15 lies slightly below it, so rounding its binary value would
        // give 0,1. The expected 0,2 needs rounding on the decimal digits.
        QTest::newRow("0,15") << "0,15" << "0,2";
        QTest::newRow("negative half away") << "-2,25" << "-2,3";
        QTest::newRow("one decimal") << "-2,5" << "-2,5";
        QTest::newRow("zero") << "0" << "0,0";
        QTest::newRow("whole") << "7" << "7,0";
        QTest::newRow("thousands") << "1234,5" << "1.234,5";
        QTest::newRow("millions") << "1234567,25" << "1.234.567,3";
        // Rounding comes before grouping: 999,95 becomes 1000,0, and only then does the fourth
        // digit call for a separator.
        QTest::newRow("carry into a new group") << "999,95" << "1.000,0";
        QTest::newRow("carry from tenths") << "9,96" << "10,0";
        // Rounding has to happen in one step. Going through 0,05 first would end at 0,1.
        QTest::newRow("below a half") << "0,0499999999999" << "0,0";
        // A value that rounds to zero loses its minus sign.
        QTest::newRow("small negative is zero") << "-0,04" << "0,0";
        QTest::newRow("0,05") << "0,05" << "0,1";
        QTest::newRow("exactly 100") << "100" << "100,0";
        QTest::newRow("large") << "1,5E20" << "150.000.000.000.000.000.000,0";
        QTest::newRow("tiny") << "1E-5" << "0,0";
        QTest::newRow("15 digits") << "123456789012345" << "123.456.789.012.345,0";
    }
    void totalText()
    {
        QFETCH(QString, general);
        QFETCH(QString, total);
        QCOMPARE(TotalText(general, QStringLiteral(".")), total);
    }

    // The short form of a total: the same number, whatever the separator.
    void totalGeneralText_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("general");
        QTest::newRow("thousands") << "1.234,5" << "1234,5";
        QTest::newRow("no-break space") << QStringLiteral("1\u00A0234\u00A0567,3") << "1234567,3";
        QTest::newRow("negative") << "-12.345.678.901.234,6" << "-12345678901234,6";
        QTest::newRow("zero") << "0,0" << "0";
        QTest::newRow("whole") << "7,0" << "7";
        QTest::newRow("15 digits") << "123.456.789.012.345,0" << "123456789012345";
        // Sixteen digits before the comma no longer fit the plain form of 15 digits, so the
        // exponent form appears; the row above is the longest that stays plain.
        QTest::newRow("16 digits") << "1.234.567.890.123.460,0" << "1,23456789012346E15";
        QTest::newRow("large") << "150.000.000.000.000.000.000,0" << "1,5E20";
        // The grouped text has 301 digits before the comma, so TotalText builds it and the row
        // checks the way there and back.
        QTest::newRow("1E300") << TotalText(QStringLiteral("1E300"), QStringLiteral(".")) << "1E300";
        // Rounded to 15 digits, the largest double lies just above the double range, so a
        // conversion through double would overflow here.
        QTest::newRow("-1,79769313486232E308")
            << TotalText(QStringLiteral("-1,79769313486232E308"), QStringLiteral(".")) << "-1,79769313486232E308";
    }
    void totalGeneralText()
    {
        QFETCH(QString, total);
        QFETCH(QString, general);
        QCOMPARE(TotalGeneralText(total), general);
    }

    void columnTotals_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("events");
        const QStringList none;
        QTest::newRow("1,25 2,5") << QStringList{"1,25", "2,5"} << "3,8" << none;
        // The double sum lies a little below 0,15; its 15-digit form does not.
        QTest::newRow("0,1 0,05") << QStringList{"0,1", "0,05"} << "0,2" << none;
        QTest::newRow("-1 -1,5") << QStringList{"-1", "-1,5"} << "-2,5" << none;
        QTest::newRow("0") << QStringList{"0"} << "0,0" << none;
        QTest::newRow("1234,5") << QStringList{"1000", "234,5"} << "1 234,5" << none;
        // A refused column returns a bare 0 together with its message, whereas a valid column that
        // adds up to zero returns 0,0.
        QTest::newRow("empty") << QStringList{} << "0" << QStringList{Beep, EmptyLine};
        QTest::newRow("gap") << QStringList{"1", QString(), "2"} << "0" << QStringList{Beep, InvalidLine};
        // The double nearest to 0,1 is not exact, and 200 additions must not let that error reach
        // the shown decimal.
        QTest::newRow("tenths of 200 rows") << QStringList(200, "0,1") << "20,0" << none;
    }
    void columnTotals()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        QFETCH(QStringList, events);
        DataTable grid;
        for (int c = 1; c <= 3; ++c)
            Fill(grid, c == 2 ? Columns{{}, rows, {}} : Columns{});
        Recorder recorder;
        QCOMPARE(ColumnTotal(grid, 2, QStringLiteral(" "), recorder, recorder), total);
        QCOMPARE(recorder.events, events);
    }

    // The cell text 1E400 is a valid number beyond the range of a double, so the total raises
    // FloatError instead of writing a message.
    void totalBeyondDoubleRange()
    {
        DataTable grid;
        Fill(grid, Columns{{"1E400"}, {}, {}});
        Recorder recorder;
        QVERIFY_THROWS_EXCEPTION(FloatError, ColumnTotal(grid, 1, QStringLiteral("."), recorder, recorder));
    }

    // Whatever the regional settings, a total never groups with the decimal comma.
    void separatorIsNeverTheComma()
    {
        // The system locale decides which branch below runs, so a single machine checks one of the
        // two cases.
        const QString separator = TotalsSeparator();
        QVERIFY(separator != QStringLiteral(","));
        if (QLocale::system().groupSeparator() != QStringLiteral(","))
            QCOMPARE(separator, QLocale::system().groupSeparator());
        else
            QCOMPARE(separator, QStringLiteral("."));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc file included below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestSortAndTotals)
#include "tst_sortandtotals.moc"

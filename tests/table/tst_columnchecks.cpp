/*
 * Checks how a table column is judged and how that judgement reaches the user. The validate rows
 * fill column 2 and compare a three-character status and the entry count. The report rows start
 * from such a status and a mode, then compare the returned number and the beeps and lines recorded
 * on the way. The status strings are the link between the two halves: what ValidateColumn returns
 * in the first is what ReportColumnStatus takes in the second.
 */
#include "table/ColumnChecks.h"

#include <QTest>

using namespace numivo;

namespace {

const QString EmptyLine = QStringLiteral("A coluna seleccionada tem que ter, pelo menos, uma entrada.");
const QString InvalidLine = QStringLiteral("A coluna seleccionada tem valores inválidos.");
const QString NegativeLine = QStringLiteral("A coluna seleccionada não pode ter valores negativos.");

// Beeps and lines in the order they happen.
struct Recorder : Beeper, InfoPanel {
    // One list takes both kinds of event, so a line that came before its beep would show as a
    // wrong order.
    QStringList events;
    void beep() override { events << QStringLiteral("beep"); }
    void appendLine(const QString &line) override { events << line; }
};

// Rows from 1; a null string leaves the row empty.
void FillColumn2(DataTable &grid, const QStringList &rows)
{
    // List index 0 goes to row 1, because row 0 holds the column's title.
    for (int i = 0; i < rows.size(); ++i)
        grid.setCell(2, i + 1, rows[i]);
}

} // namespace

class TestColumnChecks : public QObject {
    Q_OBJECT
private slots:
    void validate_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("entries");
        const QString gap;
        QTest::newRow("empty column") << QStringList{} << "100" << 0;
        QTest::newRow("1,5 2 -3") << QStringList{"1,5", "2", "-3"} << "003" << 3;
        // The count n is 3, so rows 1 to 3 are examined; row 3 is empty and makes the status 020,
        // while the "4" in row 4 lies outside.
        QTest::newRow("row 3 empty") << QStringList{"1", "2", gap, "4"} << "020" << 3;
        QTest::newRow("row 1 empty") << QStringList{gap, "2", "3", "4"} << "020" << 3;
        QTest::newRow("full stop") << QStringList{"1.5"} << "020" << 1;
        QTest::newRow("letters") << QStringList{"1", "abc"} << "020" << 2;
        // A cell holding a blank is not empty: it counts as an entry and is then invalid, giving
        // 020 and not 100.
        QTest::newRow("a blank") << QStringList{" "} << "020" << 1;
        QTest::newRow("blanks, sign, exponent") << QStringList{" 7", "7 ", "+7", "1E3"} << "000" << 4;
        QTest::newRow("minus zero") << QStringList{"-0", "-0,0"} << "000" << 2;
        QTest::newRow("invalid and negative") << QStringList{"abc", "-1"} << "023" << 2;
        // n = 3, so row 4 is never looked at.
        QTest::newRow("negative below row n") << QStringList{"1", "2", gap, "-4"} << "020" << 3;
        QStringList full;
        for (int r = 1; r <= 200; ++r)
            full << QString::number(r);
        QTest::newRow("200 values") << full << "000" << 200;
        // The row above already holds its own copy of the list, so changing the last value here
        // leaves "200 values" intact.
        full.last() = QStringLiteral("x");
        QTest::newRow("row 200 invalid") << full << "020" << 200;
    }
    void validate()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, status);
        QFETCH(int, entries);
        DataTable grid;
        FillColumn2(grid, rows);
        QCOMPARE(ValidateColumn(grid, 2), status);
        QCOMPARE(CountColumnEntries(grid, 2), entries);
        // Column 1 was never filled, so values in column 2 must not leak into its status.
        QCOMPARE(ValidateColumn(grid, 1), QStringLiteral("100"));
    }

    void missingColumnIsEmpty()
    {
        // Three columns are numbered 0 to 2, so column 3 lies outside this table.
        DataTable grid(3, 201); // after opening a file of three columns
        QCOMPARE(ValidateColumn(grid, 3), QStringLiteral("100"));
        QCOMPARE(CountColumnEntries(grid, 3), 0);
    }

    void report_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty, mode 1") << 1 << "100" << 1 << QStringList{EmptyLine};
        QTest::newRow("empty, mode 2") << 2 << "100" << 1 << QStringList{EmptyLine};
        QTest::newRow("usable, mode 2") << 2 << "000" << 0 << QStringList{};
        QTest::newRow("negative, mode 1") << 1 << "003" << 0 << QStringList{};
        QTest::newRow("negative, mode 2") << 2 << "003" << 3 << QStringList{NegativeLine};
        QTest::newRow("negative, mode 5") << 5 << "003" << 3 << QStringList{NegativeLine};
        QTest::newRow("invalid, mode 1") << 1 << "020" << 2 << QStringList{InvalidLine};
        // Mode 1 lets negatives pass, so 023 gives only the invalid line and 2; in mode 2 both
        // lines come, invalid first, and the result is 3.
        QTest::newRow("invalid and negative, mode 1") << 1 << "023" << 2 << QStringList{InvalidLine};
        QTest::newRow("invalid and negative, mode 2") << 2 << "023" << 3 << QStringList{InvalidLine, NegativeLine};
    }
    void report()
    {
        QFETCH(int, mode);
        QFETCH(QString, status);
        QFETCH(int, result);
        QFETCH(QStringList, lines);
        Recorder recorder;
        QCOMPARE(ReportColumnStatus(mode, status, recorder, recorder), result);
        QStringList expected; // one beep before each line
        for (const QString &line : lines)
            expected << QStringLiteral("beep") << line;
        QCOMPARE(recorder.events, expected);
    }
};

QTEST_GUILESS_MAIN(TestColumnChecks)
#include "tst_columnchecks.moc"

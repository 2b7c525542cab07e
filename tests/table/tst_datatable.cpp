/*
 * Checks a table of text cells through its public calls: reading and writing single cells,
 * headings, resizing and bulk assignment. Qt Test runs the private slots one by one, and the _data
 * slot supplies the rows for the test that shares its name. Each test builds its own table, so
 * none depends on another having run. Signal spies count the two notifications: cellChanged for a
 * single-cell write, reset for a change to the table as a whole.
 */
#include "table/DataTable.h"

#include <QSignalSpy>
#include <algorithm>
#include <QTest>

using namespace numivo;

class TestDataTable : public QObject {
    Q_OBJECT
private slots:
    void startsEmptyWithTheNormalSize()
    {
        DataTable grid;
        QCOMPARE(grid.columnCount(), 4);
        QCOMPARE(grid.rowCount(), 201);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 201; ++r)
                QVERIFY(grid.cell(c, r).isEmpty());
    }

    void cellsOutsideReadEmptyAndIgnoreWrites_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("column -1") << -1 << 1;
        QTest::newRow("row -1") << 1 << -1;
        QTest::newRow("column 3 of 3") << 3 << 1;
        // With 201 rows a column, column 1, row 201 would compute index 402, which is column 2,
        // row 0. Checking only the final index would miss this, so column and row need their own
        // bounds.
        QTest::newRow("row 201") << 1 << 201;
    }
    void cellsOutsideReadEmptyAndIgnoreWrites()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        DataTable grid(3, 201);
        QSignalSpy changed(&grid, &DataTable::cellChanged);
        grid.setCell(column, row, QStringLiteral("x"));
        QVERIFY(grid.cell(column, row).isEmpty());
        QCOMPARE(changed.count(), 0);
        // Catches a write that landed in a neighbouring cell, which the read at the same bad
        // position would not show.
        QVERIFY(std::all_of(grid.cells().begin(), grid.cells().end(), [](const QString &t) { return t.isEmpty(); }));
    }

    void setCellAnnouncesRealChangesOnly()
    {
        DataTable grid;
        QSignalSpy changed(&grid, &DataTable::cellChanged);
        QSignalSpy reset(&grid, &DataTable::reset);
        grid.setCell(2, 5, QStringLiteral("1,5"));
        grid.setCell(2, 5, QStringLiteral("1,5"));
        QCOMPARE(grid.cell(2, 5), QStringLiteral("1,5"));
        // Column 2, row 5 sits at index 2 * 201 + 5 = 407.
        QCOMPARE(grid.cells().at(2 * 201 + 5), QStringLiteral("1,5")); // column-major
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), (QVariantList{2, 5}));
        QCOMPARE(reset.count(), 0);
    }

    void writeHeadingsWritesTitlesAndRowNumbers()
    {
        DataTable grid;
        QSignalSpy changed(&grid, &DataTable::cellChanged);
        QSignalSpy reset(&grid, &DataTable::reset);
        grid.writeHeadings();
        QCOMPARE(grid.cell(0, 0), QString());
        QCOMPARE(grid.cell(1, 0), QStringLiteral("Coluna 1"));
        QCOMPARE(grid.cell(3, 0), QStringLiteral("Coluna 3"));
        QCOMPARE(grid.cell(0, 1), QStringLiteral("1"));
        QCOMPARE(grid.cell(0, 200), QStringLiteral("200"));
        QCOMPARE(grid.cell(1, 1), QString());
        QCOMPARE(reset.count(), 1);
        // The 3 titles and 200 row numbers are announced by one reset, not by 203 cell signals.
        QCOMPARE(changed.count(), 0);
    }

    void resizeKeepsTheRemainingCells()
    {
        DataTable grid;
        grid.writeHeadings();
        grid.setCell(3, 7, QStringLiteral("gone"));
        // Attached after the setup, so only the two resizes are counted.
        QSignalSpy reset(&grid, &DataTable::reset);
        grid.resize(3, 201);
        QCOMPARE(grid.columnCount(), 3);
        QCOMPARE(grid.cell(2, 0), QStringLiteral("Coluna 2"));
        QCOMPARE(grid.cell(0, 200), QStringLiteral("200"));
        grid.resize(4, 201);
        // Growing back gives an empty column: the text dropped by the shrink must not reappear.
        QCOMPARE(grid.cell(3, 7), QString());
        QCOMPARE(reset.count(), 2);
    }

    void assignCopiesSizeAndCells()
    {
        DataTable source(2, 3);
        source.setCell(1, 2, QStringLiteral("x"));
        DataTable grid;
        QSignalSpy reset(&grid, &DataTable::reset);
        grid.assign(source);
        QCOMPARE(grid.columnCount(), 2);
        QCOMPARE(grid.rowCount(), 3);
        QCOMPARE(grid.cell(1, 2), QStringLiteral("x"));
        QCOMPARE(reset.count(), 1);
    }

    void assignKeepsTheCellsInStepWithTheSize()
    {
        DataTable grid;
        grid.assign(2, 2, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(grid.cells().size(), 4);
        // With two rows a column, "c" at index 2 is column 1, row 0; the missing fourth cell is
        // filled with empty text.
        QCOMPARE(grid.cell(1, 0), QStringLiteral("c"));
        QCOMPARE(grid.cell(1, 1), QString());
        grid.assign(1, 1, {QStringLiteral("a"), QStringLiteral("b")});
        // Surplus cells are dropped, so the list length stays columns times rows.
        QCOMPARE(grid.cells(), QVector<QString>{QStringLiteral("a")});
    }
};

QTEST_GUILESS_MAIN(TestDataTable)
#include "tst_datatable.moc"

/*
 * Runs the commands that change or copy a whole table directly on DataTable objects, with no undo
 * history between. ClearColumn copies the grid into a second table before it empties a column, and
 * RestoreBackup brings that copy back, so most tests keep a third table, `before`, to compare both
 * with. Row 0 holds the titles and column 0 the row numbers; the loops over data therefore start
 * at 1. The remaining tests cover the empty table, the titles and the text that copying a
 * selection gives.
 */
#include "table/TableCommands.h"

#include "Samples.h"

#include <QSignalSpy>
#include <QTest>

using namespace numivo;

class TestTableCommands : public QObject {
    Q_OBJECT
private slots:
    // The choice is the number of the button in the dialog: 1 is Cancelar, and 2 to 4 stand for
    // columns 1 to 3. The column is therefore one less than the choice, and ClearColumn returns
    // it.
    void clearColumnBacksUpAndEmptiesOneColumn_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("Coluna 1") << 2;
        QTest::newRow("Coluna 2") << 3;
        QTest::newRow("Coluna 3") << 4;
    }
    void clearColumnBacksUpAndEmptiesOneColumn()
    {
        QFETCH(int, choice);
        const int column = choice - 1;
        DataTable grid, before, backup;
        samples::FillNormalTable(grid);
        before.assign(grid);
        QCOMPARE(ClearColumn(grid, backup, choice), column);
        QCOMPARE(backup.cells(), before.cells()); // headings included
        // The loop takes in column 0 as well, so the row numbers are checked along with the two
        // columns that were not chosen.
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(grid.cell(c, 0), before.cell(c, 0)); // the title stays
            for (int r = 1; r <= 200; ++r)
                QCOMPARE(grid.cell(c, r), c == column ? QString() : before.cell(c, r));
        }
    }

    void cancelledChoiceChangesNothing_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("Cancelar") << 1;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("beyond the dialog") << 5;
    }
    void cancelledChoiceChangesNothing()
    {
        QFETCH(int, choice);
        DataTable grid, backup, before, earlierBackup;
        samples::FillNormalTable(grid);
        // A real clearing fills the backup first, and the cell typed next makes the grid differ
        // from it. A cancelled choice that still copied the grid would then show in the backup.
        ClearColumn(grid, backup, 2);
        grid.setCell(3, 50, QStringLiteral("9"));
        before.assign(grid);
        earlierBackup.assign(backup);
        // 0 means that nothing was cleared; it cannot be mistaken for a column, since column 0
        // holds the row numbers.
        QCOMPARE(ClearColumn(grid, backup, choice), 0);
        QCOMPARE(grid.cells(), before.cells());
        QCOMPARE(backup.cells(), earlierBackup.cells());
    }

    void restoreUndoesTheClearingAndLaterTyping()
    {
        DataTable grid, backup, before;
        samples::FillNormalTable(grid);
        before.assign(grid);
        ClearColumn(grid, backup, 2);
        grid.setCell(3, 10, QStringLiteral("typed"));
        // Titles belong to the backup too, so restoring has to undo this change along with the
        // typed cell.
        SetTitles(grid, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        RestoreBackup(grid, backup);
        QCOMPARE(grid.cells(), before.cells());
        // The same backup again, until the next clearing.
        grid.setCell(1, 1, QStringLiteral("again"));
        RestoreBackup(grid, backup);
        QCOMPARE(grid.cells(), before.cells());
    }

    void clearAndRestoreOnAThreeColumnTable()
    {
        // This table has columns 0 to 2 only, so choice 4 names a column that it lacks.
        DataTable grid(3, 201), backup;
        grid.writeHeadings();
        grid.setCell(2, 1, QStringLiteral("5"));
        // The column is returned all the same and the backup is made. It has the usual 4 by 201
        // cells, with the missing column left empty.
        QCOMPARE(ClearColumn(grid, backup, 4), 3);
        QCOMPARE(backup.columnCount(), 4);
        QCOMPARE(backup.rowCount(), 201);
        QCOMPARE(backup.cell(2, 1), QStringLiteral("5"));
        QCOMPARE(backup.cell(3, 0), QString());
        grid.setCell(2, 1, QString());
        RestoreBackup(grid, backup);
        // Restoring from the wider backup does not widen the grid; only the columns it has are
        // filled.
        QCOMPARE(grid.columnCount(), 3);
        QCOMPARE(grid.cell(2, 1), QStringLiteral("5"));
    }

    void newTableKeepsHeadingsSizeAndBackup()
    {
        DataTable grid, backup, before;
        samples::FillNormalTable(grid);
        before.assign(grid);
        ClearColumn(grid, backup, 3);
        SetTitles(grid, {QStringLiteral("Peso"), QStringLiteral("Altura"), QStringLiteral("Idade")});
        QSignalSpy reset(&grid, &DataTable::reset);
        QSignalSpy changed(&grid, &DataTable::cellChanged);
        NewTable(grid);
        // One reset and no cellChanged: whoever listens is told once, not for each of the 600 data
        // cells.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(grid.columnCount(), 4);
        QCOMPARE(grid.rowCount(), 201);
        for (int c = 1; c <= 3; ++c) {
            QCOMPARE(grid.cell(c, 0), QStringLiteral("Coluna %1").arg(c));
            for (int r = 1; r <= 200; ++r)
                QVERIFY(grid.cell(c, r).isEmpty());
        }
        for (int r = 1; r <= 200; ++r)
            QCOMPARE(grid.cell(0, r), QString::number(r));
        // The backup still dates from the clearing, so after a new table the earlier values and
        // titles can be brought back.
        RestoreBackup(grid, backup);
        QCOMPARE(grid.cells(), before.cells());
    }

    void setTitlesTakesEmptyTitlesToo()
    {
        DataTable grid;
        grid.writeHeadings();
        // An empty title is stored as empty; "Coluna 2" does not come back in its place.
        SetTitles(grid, {QStringLiteral("Peso"), QString(), QStringLiteral("Idade (anos)")});
        QCOMPARE(grid.cell(1, 0), QStringLiteral("Peso"));
        QCOMPARE(grid.cell(2, 0), QString());
        QCOMPARE(grid.cell(3, 0), QStringLiteral("Idade (anos)"));
        QCOMPARE(grid.cell(0, 1), QStringLiteral("1"));
    }

    void selectionText_data()
    {
        QTest::addColumn<QRect>("selection"); // columns left..right, rows top..bottom
        QTest::addColumn<QByteArray>("text");
        // The titles of the chosen columns come first, whatever row the selection starts in, and a
        // tab follows each cell, the last of a line included.
        QTest::newRow("two by two") << QRect(QPoint(1, 1), QPoint(2, 2))
                                    << QByteArray("Coluna 1\tColuna 2\t\n1\t2\t\n3\t4\t\n");
        QTest::newRow("one cell below row 1") << QRect(QPoint(2, 2), QPoint(2, 2))
                                              << QByteArray("Coluna 2\t\n4\t\n");
        // Empty cells still give their tab and line end, so the "z" of row 3 keeps its place.
        QTest::newRow("empty cells") << QRect(QPoint(3, 1), QPoint(3, 3))
                                     << QByteArray("Coluna 3\t\n\t\n\t\nz\t\n");
    }
    void selectionText()
    {
        QFETCH(QRect, selection);
        QFETCH(QByteArray, text);
        DataTable grid;
        grid.writeHeadings();
        grid.setCell(1, 1, QStringLiteral("1"));
        grid.setCell(2, 1, QStringLiteral("2"));
        grid.setCell(1, 2, QStringLiteral("3"));
        grid.setCell(2, 2, QStringLiteral("4"));
        grid.setCell(3, 3, QStringLiteral("z"));
        // A QRect made from two corner points includes both, so right() and bottom() give back the
        // column and row written in the data.
        const QString copied =
            SelectionText(grid, selection.left(), selection.top(), selection.right(), selection.bottom());
        QCOMPARE(copied.toUtf8(), text);
        // The same rectangle given corner to corner the other way round.
        QCOMPARE(SelectionText(grid, selection.right(), selection.bottom(), selection.left(), selection.top()),
                 copied);
    }
};

QTEST_GUILESS_MAIN(TestTableCommands)
#include "tst_tablecommands.moc"

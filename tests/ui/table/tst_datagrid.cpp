// The grid control alone, in a window with a control before and after it.
#include "ui/widgets/Grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using numivo::DataTable;

// Exercises the grid with simulated keys and mouse clicks on a window built anew for each test.
// Keys go to whichever widget has the focus, so the same helpers reach the grid, the cell editor
// it opens and the neighbouring line edits. Two ways of counting meet here: the table,
// setCurrentCell() and selection() count from 1 with headings at 0, while the model and its header
// sections count from 0 without them, so table cell (3, 7) is model row 6, column 2. Arguments for
// cells are column first, except in the model's index().
class TestDataGrid : public QObject {
    Q_OBJECT

private:
    struct Window {
        // Declared before the widget, so it is destroyed after it: the grid, a child of the
        // widget, refers to this table as long as it lives. tableDestroyedFirst() tries the
        // opposite order.
        DataTable table;
        QWidget widget;
        QLineEdit *before = nullptr;
        TDataGrid *grid = nullptr;
        QLineEdit *after = nullptr;
    };
    std::unique_ptr<Window> w;

    // Asks for the focus widget again for every character, because the first one typed on the grid
    // opens the cell editor and the rest must go there. Characters outside Latin-1 cannot be sent
    // this way.
    static void typeText(const QString &text)
    {
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Takes table coordinates, column first and counted from 1, and gives a point relative to the
    // viewport, that is without the headings. Add the viewport's own position to get grid
    // coordinates.
    QPoint cellCentre(int column, int row) const
    {
        return w->grid->visualRect(w->grid->model()->index(row - 1, column - 1)).center();
    }

private slots:
    void init()
    {
        w = std::make_unique<Window>();
        w->table.writeHeadings();
        w->widget.setGeometry(100, 100, 400, 260);
        // The order of creation is the tab order: before, grid, after. tabLeavesTheGrid() depends
        // on it.
        w->before = new QLineEdit(&w->widget);
        w->before->setGeometry(5, 5, 100, 20);
        w->grid = new TDataGrid(w->table, &w->widget);
        // Wide enough for the three columns with the row numbers, 29 + 94 + 96 + 93 = 312 pixels,
        // and high enough for six rows of 21 below the heading row of 21.
        // cellsBetweenTheGridLines() needs those six rows in view.
        w->grid->setGeometry(5, 30, 349, 154);
        w->after = new QLineEdit(&w->widget);
        w->after->setGeometry(5, 200, 100, 20);
        w->widget.show();
        w->widget.activateWindow();
        // Without an active window setFocus() gives no widget the keyboard focus, and the helpers
        // that ask for the focus widget would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&w->widget));
        w->grid->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w->grid);
    }
    void cleanup() { w.reset(); }

    void layoutOfHeadingsAndCells()
    {
        TDataGrid *grid = w->grid;
        QCOMPARE(grid->objectName(), QStringLiteral("Grid"));
        // Each section is a cell and its grid line.
        QCOMPARE(grid->verticalHeader()->width(), 28 + 1);
        QCOMPARE(grid->horizontalHeader()->height(), 20 + 1);
        QCOMPARE(grid->columnWidth(0), 93 + 1);
        QCOMPARE(grid->columnWidth(1), 95 + 1);
        QCOMPARE(grid->columnWidth(2), 92 + 1);
        QCOMPARE(grid->rowHeight(0), 20 + 1);
        QCOMPARE(grid->rowHeight(199), 20 + 1);
        QVERIFY(grid->showGrid());
        // The model leaves out the heading row and column, so a table 4 by 201 cells shows as 3 by
        // 200.
        QCOMPARE(grid->model()->columnCount(), 3);
        QCOMPARE(grid->model()->rowCount(), 200);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Coluna 1"));
        QCOMPARE(grid->model()->headerData(199, Qt::Vertical).toString(), QStringLiteral("200"));
        // The grid starts on the first data cell, (1, 1) in table coordinates.
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(grid->currentRow(), 1);
    }

    // What the user sees: cells 93, 95 and 92 pixels wide and 20 high between
    // the grid lines, the lines drawn between them; the headings as wide and as
    // high as a cell of 28 and of 20 with its line.
    void cellsBetweenTheGridLines_data()
    {
        QTest::addColumn<Qt::Orientation>("across");
        QTest::addColumn<QList<int>>("cells");
        QTest::newRow("along row 3") << Qt::Horizontal << QList<int>{93, 95, 92};
        QTest::newRow("down column 2") << Qt::Vertical << QList<int>{20, 20, 20, 20, 20, 20};
    }
    void cellsBetweenTheGridLines()
    {
        QFETCH(Qt::Orientation, across);
        QFETCH(QList<int>, cells);
        TDataGrid *grid = w->grid;
        QCOMPARE(grid->verticalHeader()->width(), 28 + 1);
        QCOMPARE(grid->horizontalHeader()->height(), 20 + 1);
        // A picture of the viewport alone, so the headings do not add runs of their own.
        const QImage image = grid->viewport()->grab().toImage();
        // Row 3 and column 2 both avoid the current cell (1, 1), whose highlight could be painted
        // in another colour than white.
        const QPoint through = cellCentre(2, 3);
        // Runs of the empty cells' white, cut by the lines.
        QList<int> runs;
        int run = 0;
        const int length = across == Qt::Horizontal ? image.width() : image.height();
        // Stops once enough runs are found, so what lies beyond the last expected cell does not
        // count.
        for (int i = 0; i < length && runs.size() < cells.size(); ++i) {
            const QPoint at = across == Qt::Horizontal ? QPoint(i, through.y()) : QPoint(through.x(), i);
            if (image.pixelColor(at) == QColor(Qt::white)) {
                ++run;
            } else if (run > 0) {
                // A run is recorded when the next pixel that is not white ends it. The last cell
                // therefore needs its grid line too: without a line after column 3, its 92 pixels
                // would never enter the list. Testing for run > 0 keeps neighbouring dark pixels
                // from adding empty runs.
                runs << run;
                run = 0;
            }
        }
        QCOMPARE(runs, cells);
    }

    void headingsFollowTheTable()
    {
        // The spy is set up before the write and expects exactly one signal for one changed
        // heading.
        QSignalSpy headers(w->grid->model(), &QAbstractItemModel::headerDataChanged);
        w->table.setCell(2, 0, QStringLiteral("Pesos"));
        QCOMPARE(headers.count(), 1);
        QCOMPARE(w->grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Pesos"));
        w->table.setCell(3, 7, QStringLiteral("2,5"));
        QCOMPARE(w->grid->model()->index(6, 2).data().toString(), QStringLiteral("2,5"));
    }

    // The top-left heading shows cell (0, 0) too, empty unless a file gave it a text.
    void cornerHeadingShowsItsCell_data()
    {
        QTest::addColumn<bool>("fromFile"); // a whole new table, or the one cell
        QTest::newRow("cell written") << false;
        QTest::newRow("table replaced") << true;
    }
    void cornerHeadingShowsItsCell()
    {
        QFETCH(bool, fromFile);
        // The corner button is a private Qt class, so it is found by its base class, and among
        // direct children only, to pass over buttons deeper inside the grid.
        auto *corner = w->grid->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(corner);
        QCOMPARE(corner->geometry().size(), QSize(28 + 1, 20 + 1));
        // Taken while cell (0, 0) is still empty, as the picture to compare with: any text must
        // change it, and clearing the text must bring it back pixel for pixel.
        const QImage empty = corner->grab().toImage();
        auto put = [&](const QString &text) {
            if (fromFile) {
                QVector<QString> cells = w->table.cells();
                // Index 0 of the flat list is cell (0, 0). The list goes back with the dimensions
                // unchanged, so the text is all that differs in the replaced table.
                cells[0] = text;
                w->table.assign(w->table.columnCount(), w->table.rowCount(), cells);
            } else {
                w->table.setCell(0, 0, text);
            }
            // Lets pending updates and repaints happen before the corner is grabbed.
            QApplication::processEvents();
        };
        put(QStringLiteral("Nº"));
        QVERIFY(corner->grab().toImage() != empty);
        put(QString());
        QCOMPARE(corner->grab().toImage(), empty);
    }

    void typingEditsTheCurrentCell()
    {
        typeText(QStringLiteral("1,5"));
        // Checks that the keys went into an editor; otherwise the Return below would be the grid's
        // own and test something else.
        QVERIFY(QApplication::focusWidget() != w->grid); // the cell editor took over
        press(Qt::Key_Return);
        QCOMPARE(w->table.cell(1, 1), QStringLiteral("1,5"));
        // Enter in the editor commits and moves down, so a column is typed in a row.
        QCOMPARE(w->grid->currentRow(), 2);
        QCOMPARE(QApplication::focusWidget(), w->grid);
        typeText(QStringLiteral("7"));
        // Down inside the editor also commits and moves on, here from row 2 to row 3.
        press(Qt::Key_Down);
        QCOMPARE(w->table.cell(1, 2), QStringLiteral("7"));
        QCOMPARE(w->grid->currentRow(), 3);
    }

    void typingReplacesTheText()
    {
        w->table.setCell(1, 1, QStringLiteral("abc"));
        // The first key opens the editor with its text replaced, so the result is "9" and not
        // "abc9".
        typeText(QStringLiteral("9"));
        press(Qt::Key_Return);
        QCOMPARE(w->table.cell(1, 1), QStringLiteral("9"));
    }

    void escapeDropsTheEditing()
    {
        w->table.setCell(1, 1, QStringLiteral("abc"));
        typeText(QStringLiteral("9"));
        press(Qt::Key_Escape);
        QCOMPARE(w->table.cell(1, 1), QStringLiteral("abc"));
        QCOMPARE(QApplication::focusWidget(), w->grid);
    }

    void enterOnTheGridMovesDown_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void enterOnTheGridMovesDown()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // Column first, then row: this is column 2, row 5.
        w->grid->setCurrentCell(2, 5);
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w->grid->currentColumn(), 2);
        QCOMPARE(w->grid->currentRow(), 6);
        QCOMPARE(QApplication::focusWidget(), w->grid); // no editor opened
        // On the last row there is nowhere further down, so Enter leaves the current cell where it
        // is rather than wrapping to the top.
        w->grid->setCurrentCell(2, 200);
        press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w->grid->currentRow(), 200);
    }

    void tabLeavesTheGrid_data()
    {
        QTest::addColumn<bool>("fromEditor");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("grid, Tab") << false << false;
        QTest::newRow("grid, Shift+Tab") << false << true;
        QTest::newRow("editor, Tab") << true << false;
        QTest::newRow("editor, Shift+Tab") << true << true;
    }
    void tabLeavesTheGrid()
    {
        QFETCH(bool, fromEditor);
        QFETCH(bool, backwards);
        if (fromEditor)
            typeText(QStringLiteral("4"));
        // Shift+Tab reaches a widget as the separate key Backtab with Shift held, so a plain Tab
        // with Shift would not imitate it.
        if (backwards)
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), backwards ? w->before : w->after);
        QCOMPARE(w->grid->currentColumn(), 1); // not moved to the next cell
        // Leaving through the editor commits what was typed, so the "4" is in the cell in both
        // directions; from the bare grid the cell stays empty.
        QCOMPARE(w->table.cell(1, 1), fromEditor ? QStringLiteral("4") : QString());
    }

    // The editor counts as part of the grid: entered and exited report the focus crossing the
    // border of the whole control, not the moves between grid and editor. A handler tied to these
    // signals would otherwise run at each edited cell.
    void focusSignalsIgnoreTheCellEditor()
    {
        // The grid got the focus in init(), before the spies exist, so both start at zero and the
        // first change seen is an exit.
        QSignalSpy entered(w->grid, &TDataGrid::entered);
        QSignalSpy exited(w->grid, &TDataGrid::exited);
        w->after->setFocus();
        QTRY_COMPARE(exited.count(), 1);
        w->grid->setFocus();
        QTRY_COMPARE(entered.count(), 1);
        typeText(QStringLiteral("5")); // grid -> editor
        press(Qt::Key_Return);        // editor -> grid
        // The Return moved the current cell to row 2, so this "6" belongs to cell (1, 2), and its
        // editor is left open for the mouse click below.
        typeText(QStringLiteral("6"));
        QCOMPARE(entered.count(), 1);
        QCOMPARE(exited.count(), 1);
        QTest::mouseClick(w->before, Qt::LeftButton); // editor -> another control
        QTRY_COMPARE(exited.count(), 2);
        QCOMPARE(w->table.cell(1, 2), QStringLiteral("6")); // committed on leaving
        QCOMPARE(entered.count(), 1);
    }

    void onlyTheRightButtonReports_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("reports");
        QTest::newRow("right") << int(Qt::RightButton) << 1;
        QTest::newRow("left") << int(Qt::LeftButton) << 0;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
    }
    void onlyTheRightButtonReports()
    {
        QFETCH(int, button);
        QFETCH(int, reports);
        QSignalSpy released(w->grid, &TDataGrid::rightButtonReleased);
        const QPoint at = cellCentre(2, 3);
        QTest::mouseClick(w->grid->viewport(), Qt::MouseButton(button), {}, at);
        QCOMPARE(released.count(), reports);
        // The signal carries a position relative to the grid, while the click was made in the
        // viewport, which lies to the right of and below the headings; hence the mapping.
        if (reports)
            QCOMPARE(released.first().first().toPoint(), w->grid->viewport()->mapTo(w->grid, at));
    }

    void rightButtonOverTheHeadingsReportsToo()
    {
        QSignalSpy released(w->grid, &TDataGrid::rightButtonReleased);
        QHeaderView *columns = w->grid->horizontalHeader();
        // Clicks inside column 1's heading, which is 93 pixels wide and 20 high, well away from
        // its edges.
        QTest::mouseClick(columns->viewport(), Qt::RightButton, {}, QPoint(40, 10));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.first().first().toPoint(), columns->viewport()->mapTo(w->grid, QPoint(40, 10)));
    }

    // The line between the row numbers and column 1 is dragged in the heading
    // row like the other heading lines; the row numbers' column follows.
    void rowNumbersColumnIsResizedByItsHeadingLine()
    {
        QHeaderView *columns = w->grid->horizontalHeader();
        QWidget *headings = columns->viewport();
        // The position within the grid: as the row numbers' column widens, the viewport itself
        // moves right, and a position within the viewport would stay the same.
        const int firstCellX = cellCentre(1, 1).x() + w->grid->viewport()->x();
        // A move without buttons warps the X server's pointer: its motion
        // comes back when the server sends it, so the cursor is waited for.
        QTest::mouseMove(headings, QPoint(1, 10));
        QTRY_COMPARE(headings->cursor().shape(), Qt::SplitHCursor);
        // The drag starts one pixel inside the heading of column 1, close enough to the line to
        // take hold of it, and ends at x = 21. The 20 pixels moved are added to the row numbers'
        // width: 29 becomes 49.
        QTest::mousePress(headings, Qt::LeftButton, {}, QPoint(1, 10));
        QTest::mouseMove(headings, QPoint(21, 10));
        QTest::mouseRelease(headings, Qt::LeftButton, {}, QPoint(21, 10));
        QCOMPARE(w->grid->verticalHeader()->width(), 28 + 1 + 20);
        QCOMPARE(cellCentre(1, 1).x() + w->grid->viewport()->x(), firstCellX + 20);
        QCOMPARE(w->grid->columnWidth(0), 93 + 1); // column 1 itself keeps its width
        // Away from the line the heading row is Qt's again.
        QTest::mouseMove(headings, QPoint(40, 10));
        QTRY_VERIFY(headings->cursor().shape() != Qt::SplitHCursor);
        // A new table of the same kind keeps the width the user chose.
        w->table.resize(3, 201);
        QCOMPARE(w->grid->verticalHeader()->width(), 28 + 1 + 20);
    }

    void rightClickKeepsTheSelection()
    {
        QTest::mouseClick(w->grid->viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
        // Shift extends the selection from cell (1, 1) to (2, 3). The right click that follows
        // lands outside it, at (3, 5), and must neither move nor clear it, so that what was
        // selected is still there when the click is acted on.
        QTest::mouseClick(w->grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(2, 3));
        QTest::mouseClick(w->grid->viewport(), Qt::RightButton, {}, cellCentre(3, 5));
        int left, top, right, bottom;
        w->grid->selection(left, top, right, bottom);
        QCOMPARE(QList<int>({left, top, right, bottom}), QList<int>({1, 1, 2, 3}));
    }

    // Ctrl never adds a second range: what is copied is always one rectangle.
    void selectionStaysOneRectangle()
    {
        QTest::mouseClick(w->grid->viewport(), Qt::LeftButton, {}, cellCentre(1, 1));
        QTest::mouseClick(w->grid->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(3, 5));
        QCOMPARE(w->grid->selectionModel()->selection().size(), 1);
        QTest::mouseClick(w->grid->viewport(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, cellCentre(2, 2));
        QCOMPARE(w->grid->selectionModel()->selection().size(), 1);
        // Selecting everything must give one range as well, not one per column or row.
        QTest::keyClick(w->grid, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(w->grid->selectionModel()->selection().size(), 1);
    }

    void selectionIsTheCurrentCellAlone()
    {
        w->grid->setCurrentCell(3, 150);
        int left, top, right, bottom;
        // Gives the first and last column and row, both included, so a single cell comes back with
        // left equal to right and top equal to bottom.
        w->grid->selection(left, top, right, bottom);
        QCOMPARE(QList<int>({left, top, right, bottom}), QList<int>({3, 150, 3, 150}));
    }

    void shiftArrowsSelectARectangle()
    {
        w->grid->setCurrentCell(2, 2);
        press(Qt::Key_Right, Qt::ShiftModifier);
        // One step right and two down from (2, 2) stretch the rectangle to (3, 4), with the
        // starting cell staying as its fixed corner.
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
        int left, top, right, bottom;
        w->grid->selection(left, top, right, bottom);
        QCOMPARE(QList<int>({left, top, right, bottom}), QList<int>({2, 2, 3, 4}));
    }

    void headingsAreNotSelectable()
    {
        w->grid->setCurrentCell(2, 2);
        // In a plain table view this click would select the whole column; here the selection must
        // remain the single cell (2, 2).
        QTest::mouseClick(w->grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
        int left, top, right, bottom;
        w->grid->selection(left, top, right, bottom);
        QCOMPARE(QList<int>({left, top, right, bottom}), QList<int>({2, 2, 2, 2}));
    }

    void newDimensionsKeepWidthsAndCell()
    {
        w->grid->setColumnWidth(0, 120); // as dragging the heading line does
        w->grid->setCurrentCell(3, 10);
        // The sizes include the headings, so this leaves 2 columns of 200 rows. The current column
        // 3 is gone, and the cell moves to the last one left, column 2, still in row 10.
        w->table.resize(3, 201);
        QCOMPARE(w->grid->model()->columnCount(), 2);
        QCOMPARE(w->grid->columnWidth(0), 120);
        QCOMPARE(w->grid->columnWidth(1), 95 + 1);
        QCOMPARE(w->grid->currentColumn(), 2);
        QCOMPARE(w->grid->currentRow(), 10);
        // Now 5 columns of 50 rows: column 3 comes back with its first width of 92, and column 5,
        // which has no width of its own, gets 64, each with one pixel for the line.
        w->table.resize(6, 51);
        QCOMPARE(w->grid->model()->columnCount(), 5);
        QCOMPARE(w->grid->model()->rowCount(), 50);
        QCOMPARE(w->grid->columnWidth(2), 92 + 1);
        QCOMPARE(w->grid->columnWidth(4), 64 + 1);
    }

    void headingsOnly()
    {
        // With nothing but the heading cell the model is empty and there is no current cell, so
        // asking for the selection and pressing Enter both have to cope without one.
        w->table.resize(1, 1);
        QCOMPARE(w->grid->model()->columnCount(), 0);
        QCOMPARE(w->grid->model()->rowCount(), 0);
        int left, top, right, bottom;
        w->grid->selection(left, top, right, bottom); // must not crash
        press(Qt::Key_Return);
    }

    // A window may destroy its table before its child controls.
    void tableDestroyedFirst()
    {
        // Uses a table and window of its own, because the shared Window struct fixes the opposite
        // order of destruction.
        auto table = std::make_unique<DataTable>();
        table->writeHeadings();
        auto window = std::make_unique<QWidget>();
        auto *grid = new TDataGrid(*table, window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        table.reset();
        // The grid has to notice that its table is gone: it reports no rows and an invalid heading
        // instead of reading through its reference. Hiding and destroying the window afterwards
        // exercises the remaining calls into the model.
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal), QVariant());
        window->hide();
        window.reset();
    }

    // A cell is one line of the data file.
    void editorRefusesLineBreaks_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("cell");
        // A text with a break inside it is refused whole, so the cell keeps the "a" typed before
        // and does not become "a1" or "a12".
        QTest::newRow("line feed") << "1\n2" << "a";
        QTest::newRow("carriage return") << "1\r2" << "a";
        QTest::newRow("one line") << "1,25" << "a1,25";
        // One cell copied from a spreadsheet ends with its line end.
        QTest::newRow("one line and its line feed") << "1,25\n" << "a1,25";
        QTest::newRow("one line and its CR LF") << "1,25\r\n" << "a1,25";
        // The single line end at the close is forgiven, but the break between 1 and 2 remains, so
        // this is refused too.
        QTest::newRow("two lines and a line feed") << "1\n2\n" << "a";
    }
    void editorRefusesLineBreaks()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, cell);
        // Opens the editor, so that the paste goes into it, and leaves a letter that shows whether
        // the pasted text was added or refused.
        typeText(QStringLiteral("a"));
        QGuiApplication::clipboard()->setText(pasted);
        press(Qt::Key_V, Qt::ControlModifier);
        press(Qt::Key_Return);
        QCOMPARE(w->table.cell(1, 1), cell);
    }
};

// Supplies a main() with a QApplication, which the widgets, the focus and the clipboard need. The
// class is defined in this source file, so its moc output has to be included below it.
QTEST_MAIN(TestDataGrid)
#include "tst_datagrid.moc"

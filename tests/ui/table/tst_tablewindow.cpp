// The table handlers of the main window, in a real main window in the graphic mode.
#include "../SaveQuestion.h"
#include "table/DataFile.h"
#include "ui/window/Calculad.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Grid.h"
#include "ui/dialogs/escolha.h"
#include "ui/dialogs/headers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using numivo::ui::ChooseDataFileName;
using numivo::ui::DataFileNameChooser;

namespace {

// Runs `user` on the next modal window that opens; returns that window's caption.
struct ModalWatch {
    // These fields are filled before `user` runs, so they keep what the window showed when it
    // opened. `text` stays empty unless the window is a QMessageBox.
    QString caption;
    QString text;
    // Stays false when no modal window appears in time. `user` is not run then, so a test has to
    // check this before it trusts what `user` was meant to do.
    bool seen = false;
};
// Call this before the action that opens the window: a modal dialog blocks its caller, and the
// zero timer fires inside the dialog's own event loop. `watch` is held by reference and must
// outlive that action, while `user` is copied into the timer.
void onNextModal(ModalWatch &watch, const std::function<void(QWidget *)> &user)
{
    QTimer::singleShot(0, [&watch, user] {
        // Looked up again on each poll, for up to five seconds, because the timer can fire before
        // the window is shown.
        QWidget *modal = nullptr;
        (void)QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) && modal->isVisible(); }, 5000);
        if (!modal)
            return;
        // Keys go to the focused control, so wait until the window system made it active.
        (void)QTest::qWaitForWindowActive(modal);
        watch.seen = true;
        watch.caption = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            watch.text = box->text();
        user(modal);
        // A window that `user` left open is closed here, otherwise the call that opened it would
        // never return to the test.
        if (modal->isVisible())
            modal->close();
    });
}

// The QFile destructor flushes and closes the file on return, so the program can open it straight
// afterwards.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so every run gets a newly
// opened window and an empty folder. The replaced file chooser and the two shared dialogs live on
// across tests, and init() resets the chooser's record and answer.
class TestTableWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    // A reference to the fixture's own pointer, so it follows the window through each open and
    // close. It has to be declared after `fixture`, since members are initialised in that order.
    std::unique_ptr<TForm1> &form = fixture.window;
    std::unique_ptr<QTemporaryDir> folder; // a fresh one for every test
    QStringList chooserCalls; // "save|last" or "open|last"
    // The answer the replaced chooser gives. An empty string stands for a cancelled dialog.
    QString chosenPath;
    // The real dialog, kept before the tests replace it.
    const DataFileNameChooser defaultChooser = ChooseDataFileName;

    TDataGrid *grid() const { return form->Grid; }
    // Takes the table's numbering, where row 0 holds the titles and column 0 the row labels, while
    // the model counts values from 0. Column 2, row 3 is therefore model index (2, 1). The point
    // is in viewport coordinates.
    QPoint cellCentre(int column, int row) const
    {
        return grid()->visualRect(grid()->model()->index(row - 1, column - 1)).center();
    }
    void clickCell(int column, int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, modifiers, cellCentre(column, row));
    }
    // The focused widget is asked for again at each character because the first key opens a cell
    // editor, which then takes the focus. Keeping the first widget would send the rest of the text
    // to the grid. Characters must exist in Latin-1.
    static void typeText(const QString &text)
    {
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
    // Writes straight to the table, without the grid's editor. The first value goes to row 1, so
    // the title in row 0 is kept.
    void fillColumn(int column, const QStringList &values)
    {
        for (int r = 0; r < values.size(); ++r)
            form->table.setCell(column, r + 1, values[r]);
    }
    QString path(const QString &name) const { return folder->filePath(name); }

private slots:
    // Replaces the file dialog once for the whole run. The handlers then get `chosenPath` at once,
    // and the name they pass as the last one is recorded with the mode.
    void initTestCase()
    {
        ChooseDataFileName = [this](QWidget *, QFileDialog::AcceptMode mode, const QString &last) {
            chooserCalls << (mode == QFileDialog::AcceptSave ? QStringLiteral("save|") : QStringLiteral("open|")) + last;
            return chosenPath;
        };
    }

    void init()
    {
        chooserCalls.clear();
        chosenPath.clear();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        // These dialogs are globals that the handlers open, so they are made only when absent and
        // reused by later tests.
        if (!Escolher)
            Escolher = new TEscolher;
        if (!Heads)
            Heads = new THeads;
        QVERIFY(fixture.open());
        // Clicks and cell rectangles need a visible grid, which the graphic mode shows.
        form->Grfica1Click();
        QVERIFY(grid()->isVisible());
    }
    void cleanup()
    {
        QCOMPARE(fixture.beeper.count, 0); // table commands never beep
        fixture.close();
    }

    void gridPlaceAndMenu()
    {
        QCOMPARE(grid()->objectName(), QStringLiteral("Grid"));
        QCOMPARE(grid()->size(), QSize(349, 154));
        // Sections are counted from 0, so section 2 is the third value column.
        QCOMPARE(grid()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Coluna 3"));
        QCOMPARE(grid()->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        const QList<QAction *> items = form->PopupMenu2->actions();
        QCOMPARE(items.size(), 5);
        // Despite its name this action restores the last values, as its text says. It starts
        // disabled because nothing has been backed up yet.
        QCOMPARE(items[0], form->Copiarvaloresparaoclipboard1);
        QCOMPARE(items[0]->text(), QStringLiteral("&Repor os últimos valores"));
        QVERIFY(!items[0]->isEnabled());
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2], form->CopiarparaoClipboard1);
        QCOMPARE(items[2]->text(), QStringLiteral("&Copiar para o 'Clipboard'"));
        QVERIFY(items[2]->isEnabled());
        QCOMPARE(items[3], form->Somadascolunas1);
        QCOMPARE(items[3]->text(), QStringLiteral("&Soma das colunas"));
        // The hidden item still takes its place in the list, which is why the menu has five
        // actions and pasting is at index 4.
        QVERIFY(!items[3]->isVisible());
        // Pasting comes after the menu's own items.
        QCOMPARE(items[4], form->Colar1);
        QCOMPARE(items[4]->text(), QStringLiteral("C&olar"));
    }

    // Follows the current row through the keys: "12" and Enter fill row 1 and move to 2, "3,5" and
    // Enter fill row 2 and move to 3, and a last Enter on the grid alone moves to 4. The
    // calculator's display must stay the same throughout.
    void typingGoesToTheGridNotTheCalculator()
    {
        clickCell(1, 1);
        // QCOMPARE wants the same type on both sides, hence the quint8.
        QCOMPARE(form->GridHasFocus, quint8(1));
        const QString lower = form->Label2->text();
        typeText(QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        typeText(QStringLiteral("3,5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form->Label2->text(), lower);
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("12"));
        QCOMPARE(form->table.cell(1, 2), QStringLiteral("3,5"));
        QCOMPARE(grid()->currentRow(), 3);
        // Enter on the grid itself moves down as well.
        QCOMPARE(QApplication::focusWidget(), grid());
        QTest::keyClick(grid(), Qt::Key_Return);
        QCOMPARE(grid()->currentRow(), 4);
        QCOMPARE(form->Label2->text(), lower);
    }

    void focusFlag()
    {
        clickCell(2, 2);
        QCOMPARE(form->GridHasFocus, quint8(1));
        QTest::mouseClick(form->RichEdit1->viewport(), Qt::LeftButton);
        // The focus change may be handled after the click returns, so the flag is polled.
        QTRY_COMPARE(form->GridHasFocus, quint8(0));
        clickCell(2, 3);
        QCOMPARE(form->GridHasFocus, quint8(1));
        typeText(QStringLiteral("7")); // into the cell editor: still the grid
        QCOMPARE(form->GridHasFocus, quint8(1));
        // Escape drops the editor and hands the focus back to the grid, which must not clear the
        // flag on the way.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(form->GridHasFocus, quint8(1));
    }

    void tabLeavesTheGrid_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("from the grid") << false;
        QTest::newRow("from the cell editor") << true;
    }
    // Tab moves to another control instead of the next cell. When it comes from the cell editor,
    // the typed "8" is stored first, and the current column stays 1 in both cases.
    void tabLeavesTheGrid()
    {
        QFETCH(bool, editing);
        clickCell(1, 1);
        if (editing)
            typeText(QStringLiteral("8"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        // The cell editor is a descendant of the grid, so comparing with the grid alone would let
        // a focus still in the editor pass.
        QVERIFY(now && now != grid() && !grid()->isAncestorOf(now));
        QCOMPARE(form->GridHasFocus, quint8(0));
        QCOMPARE(grid()->currentColumn(), 1);
        QCOMPARE(form->table.cell(1, 1), editing ? QStringLiteral("8") : QString());
    }

    void popUpMenuOnTheRightButtonOnly_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right") << int(Qt::RightButton) << true;
        QTest::newRow("left") << int(Qt::LeftButton) << false;
        QTest::newRow("middle") << int(Qt::MiddleButton) << false;
    }
    void popUpMenuOnTheRightButtonOnly()
    {
        QFETCH(int, button);
        QFETCH(bool, opens);
        const QPoint at = cellCentre(2, 3);
        QTest::mouseClick(grid()->viewport(), Qt::MouseButton(button), {}, at);
        QCOMPARE(form->PopupMenu2->isVisible(), opens);
        if (opens) {
            // The click point is relative to the viewport, which starts after the headers, while
            // the expected position counts from the grid's own corner.
            const QPoint inGrid = grid()->viewport()->mapTo(grid(), at);
            // The menu position is built from the window frame's corner with fixed offsets, 219 +
            // 3 across and 9 + 15 down. A click at (100, 60) in the grid puts the menu at (322,
            // 84) from that corner.
            QCOMPARE(form->PopupMenu2->pos(),
                     form->frameGeometry().topLeft() + QPoint(219, 9) + inGrid + QPoint(3, 15));
            form->PopupMenu2->close();
            QTRY_VERIFY(!form->PopupMenu2->isVisible());
        }
    }

    // Clearing first copies the whole table to StringGrid1, then empties the values of the chosen
    // column. The restore copies that backup over the table, so it brings column 2 back and also
    // removes anything typed since.
    void clearColumnThenRestore()
    {
        fillColumn(1, {QStringLiteral("1"), QStringLiteral("2")});
        fillColumn(2, {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
        ModalWatch watch;
        // Prepared before the button is clicked, because that click does not return until the
        // dialog has closed. The second radio button stands for column 2.
        onNextModal(watch, [](QWidget *) {
            QTest::mouseClick(Escolher->RadioButton2, Qt::LeftButton);
            QTest::mouseClick(Escolher->BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(form->SpeedButton26, Qt::LeftButton);
        QVERIFY(watch.seen);
        QCOMPARE(watch.caption, QStringLiteral("Apagar coluna"));
        QCOMPARE(form->table.cell(2, 1), QString());
        QCOMPARE(form->table.cell(2, 3), QString());
        // Row 0 is left alone, so the column keeps its title.
        QCOMPARE(form->table.cell(2, 0), QStringLiteral("Coluna 2"));
        QCOMPARE(form->table.cell(1, 2), QStringLiteral("2"));
        QCOMPARE(grid()->currentColumn(), 2);
        QCOMPARE(grid()->currentRow(), 1);
        QVERIFY(form->Copiarvaloresparaoclipboard1->isEnabled());
        QCOMPARE(form->StringGrid1.cell(2, 2), QStringLiteral("6"));
        // The backup includes the row labels in column 0, down to the last row.
        QCOMPARE(form->StringGrid1.cell(0, 200), QStringLiteral("200"));

        // Typing after the clearing is undone by the restore too.
        form->table.setCell(3, 1, QStringLiteral("9"));
        form->Copiarvaloresparaoclipboard1->trigger();
        QCOMPARE(form->table.cell(2, 3), QStringLiteral("7"));
        QCOMPARE(form->table.cell(3, 1), QString());
        // The backup is still there after a restore, so the item can be used again.
        QVERIFY(form->Copiarvaloresparaoclipboard1->isEnabled());
        QCOMPARE(grid()->model()->index(2, 1).data().toString(), QStringLiteral("7"));
    }

    void cancelledClearChangesNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelledClearChangesNothing()
    {
        QFETCH(bool, escape);
        fillColumn(1, {QStringLiteral("4")});
        ModalWatch watch;
        onNextModal(watch, [escape](QWidget *) {
            QTest::mouseClick(Escolher->RadioButton1, Qt::LeftButton);
            if (escape)
                QTest::keyClick(Escolher->focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(Escolher->BitBtn2, Qt::LeftButton);
        });
        // Calls the handler directly instead of clicking the button, inside the form's own guard.
        form->RunGuarded([&] { form->SpeedButton26Click(); });
        QVERIFY(watch.seen);
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("4"));
        // Column 0 of row 1 would hold the label "1" if a backup had been made, so an empty cell
        // shows that the cancel came before any copying.
        QCOMPARE(form->StringGrid1.cell(0, 1), QString()); // backup untouched
        QVERIFY(!form->Copiarvaloresparaoclipboard1->isEnabled());
    }

    void titles_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("title1");
        QTest::newRow("OK") << "ok" << "Idades";
        QTest::newRow("Cancelar") << "cancel" << "Coluna 1";
        QTest::newRow("emptied, OK") << "empty" << "";
    }
    void titles()
    {
        QFETCH(QString, how);
        QFETCH(QString, title1);
        form->table.setCell(2, 0, QStringLiteral("Pesos"));
        ModalWatch watch;
        // Read while the dialog is open but compared after it has closed, since a failing check
        // inside the callback would leave only the callback.
        QString shown2;
        onNextModal(watch, [&](QWidget *) {
            shown2 = Heads->Edit2->text();
            // One Delete empties the field and typing replaces the old title, so the dialog must
            // open with the text of Edit1 selected. Otherwise "Idades" would be added to "Coluna
            // 1".
            if (how == QLatin1String("empty"))
                QTest::keyClick(Heads->Edit1, Qt::Key_Delete);
            else
                QTest::keyClicks(Heads->Edit1, QStringLiteral("Idades"));
            QTest::mouseClick(how == QLatin1String("cancel") ? Heads->BitBtn2 : Heads->BitBtn1, Qt::LeftButton);
        });
        form->Nomearcolunas1->trigger();
        QCOMPARE(watch.caption, QStringLiteral("Títulos para colunas"));
        QCOMPARE(shown2, QStringLiteral("Pesos"));
        QCOMPARE(form->table.cell(1, 0), title1);
        QCOMPARE(grid()->model()->headerData(0, Qt::Horizontal).toString(), title1);
        // The second title was not edited, so it must survive OK and Cancelar alike.
        QCOMPARE(form->table.cell(2, 0), QStringLiteral("Pesos"));
    }

    void copySelection()
    {
        fillColumn(1, {QStringLiteral("1"), QStringLiteral("3")});
        fillColumn(2, {QStringLiteral("2"), QStringLiteral("4")});
        clickCell(1, 1);
        clickCell(2, 2, Qt::ShiftModifier);
        // Through the pop-up menu, as the user does; the right click keeps the selection.
        QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, cellCentre(2, 2));
        QVERIFY(form->PopupMenu2->isVisible());
        // Emptied first, so that text left from an earlier copy cannot satisfy the comparison.
        QGuiApplication::clipboard()->clear();
        form->PopupMenu2->close();
        form->CopiarparaoClipboard1->trigger();
        // The titles of the selected columns come first, then one line for each row. A tab follows
        // each cell, the last one included, and a newline ends each line.
        QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(),
                 QByteArray("Coluna 1\tColuna 2\t\n1\t2\t\n3\t4\t\n"));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
    }

    // The copy key on the grid copies what the menu item copies: the whole
    // selection with its titles, not the current cell's text alone.
    void copyKeyCopiesTheSelection()
    {
        fillColumn(1, {QStringLiteral("1"), QStringLiteral("3")});
        fillColumn(2, {QStringLiteral("2"), QStringLiteral("4")});
        fixture.click(QStringLiteral("SpeedButton1")); // 7 on the display
        clickCell(1, 1);
        clickCell(2, 2, Qt::ShiftModifier);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().toLatin1(),
                 QByteArray("Coluna 1\tColuna 2\t\n1\t2\t\n3\t4\t\n"));
        QCOMPARE(form->Label2->text(), QStringLiteral("7,")); // not the calculator's "C"
    }

    // With one cell selected the format is the same: its column title, then the value. Rows 1 and
    // 2 of the column must not appear.
    void copyCurrentCellAlone()
    {
        fillColumn(3, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        clickCell(3, 3);
        form->CopiarparaoClipboard1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Coluna 3\t\nc\t\n"));
    }

    // A new table empties the values and puts back the default titles, row labels, window title
    // and current cell. The backup in StringGrid1 is not part of the table and keeps its content.
    void newTable()
    {
        fillColumn(1, {QStringLiteral("1")});
        form->table.setCell(1, 0, QStringLiteral("X"));
        form->StringGrid1.setCell(1, 1, QStringLiteral("kept"));
        form->setWindowTitle(QStringLiteral("Numivo v1.0 - a.imp"));
        // Moves away from the first cell, so the later check proves that the command moves the
        // current cell back. The column comes before the row here.
        grid()->setCurrentCell(3, 50);
        SeenBox question;
        // The filled table counts as changed, so the command asks about saving. The answer must be
        // prepared before the trigger, which waits for it.
        AnswerNextBox(question, QStringLiteral("Não gravar"));
        form->Novo1->trigger();
        QVERIFY(question.seen);
        QCOMPARE(form->table.cell(1, 1), QString());
        QCOMPARE(form->table.cell(1, 0), QStringLiteral("Coluna 1"));
        QCOMPARE(form->table.cell(0, 1), QStringLiteral("1"));
        QCOMPARE(form->StringGrid1.cell(1, 1), QStringLiteral("kept"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0"));
        QCOMPARE(grid()->currentColumn(), 1);
        QCOMPARE(grid()->currentRow(), 1);
    }

    void saveThenOpen()
    {
        fillColumn(1, {QStringLiteral("1,5"), QStringLiteral("-2")});
        form->table.setCell(3, 0, QStringLiteral("Notas"));
        chosenPath = path(QStringLiteral("dados.imp"));
        form->Gravar1->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - dados.imp"));
        QCOMPARE(form->SaveFileName, chosenPath);
        QVERIFY(QFile::exists(chosenPath));

        // No answer is prepared because the table was just saved and no question is expected. The
        // cell written next makes it changed again, so opening a file does ask.
        form->Novo1->trigger();
        form->table.setCell(2, 5, QStringLiteral("outro"));
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Não gravar"));
        form->Abrir1->trigger();
        QVERIFY(question.seen);
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - dados.imp"));
        QCOMPARE(form->OpenFileName, chosenPath);
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("1,5"));
        // The file replaces the whole table, so a value typed before opening does not remain in a
        // cell the file leaves empty.
        QCOMPARE(form->table.cell(2, 5), QString());
        QCOMPARE(grid()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Notas"));
        QCOMPARE(grid()->model()->index(1, 0).data().toString(), QStringLiteral("-2"));

        // Each dialog is given the name it last chose.
        chosenPath = path(QStringLiteral("segundo.imp"));
        form->Gravar1->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - segundo.imp"));
        // Saving and opening remember their names separately. The open call gets an empty name
        // although dados.imp was already saved, and only the second save gets dados.imp.
        QCOMPARE(chooserCalls, QStringList({QStringLiteral("save|"), QStringLiteral("open|"),
                                            QStringLiteral("save|") + path(QStringLiteral("dados.imp"))}));
    }

    // With no file name returned, neither command may change the title, the table or the
    // remembered name. The question still appears before a cancelled open, because the table has a
    // changed value.
    void cancelledFileDialogDoesNothing()
    {
        form->table.setCell(1, 1, QStringLiteral("1"));
        chosenPath.clear();
        form->Gravar1->trigger();
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Não gravar"));
        form->Abrir1->trigger();
        QVERIFY(question.seen);
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0"));
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("1"));
        QCOMPARE(form->SaveFileName, QString());
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
    }

    void failingSaveShowsTheErrorBox()
    {
        // A folder that already has the chosen name makes the write fail, without depending on
        // file permissions.
        QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("pasta.imp")));
        chosenPath = path(QStringLiteral("pasta.imp"));
        SeenBox box;
        CloseNextBox(box);
        form->Gravar1->trigger();
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Calculadora"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The wording is left open and only its closing full stop is checked.
        QVERIFY(box.text.endsWith(QLatin1Char('.')));
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0"));
        QVERIFY(QFileInfo(chosenPath).isDir());
    }

    void badFileLeavesEverything_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("first line not a number") << QByteArray("abc\r\n201\r\n");
        QTest::newRow("second line not a number") << QByteArray("4\r\nxyz\r\n\r\n1\r\n");
        // Empty bytes mean that the test writes no file at all, so the chosen path does not exist.
        QTest::newRow("missing file") << QByteArray();
    }
    void badFileLeavesEverything()
    {
        QFETCH(QByteArray, bytes);
        chosenPath = path(QStringLiteral("mau.imp"));
        if (!bytes.isEmpty())
            writeFile(chosenPath, bytes);
        form->table.setCell(1, 1, QStringLiteral("fica"));
        form->setWindowTitle(QStringLiteral("Numivo v1.0 - antes.imp"));
        SeenBox question, box;
        // Two boxes follow one another here. The watch for the error box starts from the callback
        // of the first answer, so that it does not take the save question for the error.
        AnswerNextBox(question, QStringLiteral("Não gravar"), [&box] { CloseNextBox(box); });
        form->Abrir1->trigger();
        QVERIFY(question.seen);
        QVERIFY(box.seen); // every failed open is reported
        QCOMPARE(box.title, QStringLiteral("Calculadora"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - antes.imp"));
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("fica"));
        // The table counts the row label column, the grid's model does not: 4 against 3. Both must
        // keep their size after a failed open.
        QCOMPARE(form->table.columnCount(), 4);
        QCOMPARE(grid()->model()->columnCount(), 3);
        QFile::remove(chosenPath);
    }

    // The column count comes from the file: 3 in the table, less the row labels, leaves 2 in the
    // grid. The value set at column 2, row 1 appears at model index (0, 1). The untouched table
    // brings up no save question.
    void threeColumnFileGivesTwoValueColumns()
    {
        numivo::DataTable three(3, 201);
        three.writeHeadings();
        three.setCell(2, 1, QStringLiteral("8"));
        chosenPath = path(QStringLiteral("tres.imp"));
        numivo::SaveDataFile(three, chosenPath);
        form->Abrir1->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - tres.imp"));
        QCOMPARE(grid()->model()->columnCount(), 2);
        QCOMPARE(grid()->model()->index(0, 1).data().toString(), QStringLiteral("8"));
        QCOMPARE(grid()->columnWidth(1), 95 + 1); // the cell and its grid line
    }

    void fileDialogSettings_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("open") << false;
    }
    void fileDialogSettings()
    {
        QFETCH(bool, save);
        const QString last = path(QStringLiteral("ultimo.imp"));
        // The dialog has the form as parent, but the unique_ptr deletes it first, at the end of
        // the test, and a deleted child removes itself from its parent.
        std::unique_ptr<QFileDialog> dialog(numivo::ui::NewDataFileDialog(
            form.get(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen, last));
        QCOMPARE(dialog->nameFilters(), QStringList(QStringLiteral("imp (*.imp)")));
        // The list of file types shows the filter's label alone.
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QCOMPARE(types->count(), 1);
        QCOMPARE(types->currentText(), QStringLiteral("imp"));
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        // Only saving completes a name. An open dialog with a suffix would change a name typed
        // without one.
        QCOMPARE(dialog->defaultSuffix(), save ? QStringLiteral("imp") : QString());
        QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), save);
        // The dialog starts in the folder of the last name. Canonical paths are compared because
        // the temporary folder may be reached through a symbolic link.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(folder->path()).canonicalPath());
    }

    // The real dialog: a name typed without extension, and one that does not exist.
    void typedNames_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("save adds imp") << true << "notas" << "notas.imp";
        QTest::newRow("save keeps imp") << true << "notas.imp" << "notas.imp";
        // Any name is accepted when opening, even one with no file behind it, and nothing is
        // appended. The failure is then reported by the open command instead of the dialog.
        QTest::newRow("open takes a missing name") << false << "falta" << "falta";
    }
    void typedNames()
    {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        ModalWatch watch;
        onNextModal(watch, [&](QWidget *modal) {
            auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(typed);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        // Uses the chooser saved at construction, because ChooseDataFileName holds the replacement
        // by now. The call blocks until the callback has typed the name and pressed Enter.
        const QString got = defaultChooser(form.get(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen,
                                           path(QStringLiteral("x.imp")));
        QVERIFY(watch.seen);
        QCOMPARE(QFileInfo(got).fileName(), expected);
        QCOMPARE(QDir(QFileInfo(got).path()).canonicalPath(), QDir(folder->path()).canonicalPath());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file has to be included after
// it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestTableWindow)
#include "tst_tablewindow.moc"

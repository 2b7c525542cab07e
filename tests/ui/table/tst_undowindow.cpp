// The "Editar" menu in a real main window: what each change of the table
// leaves to undo and redo, by the menu and by the keys.
#include "../GridTyping.h"
#include "../SaveQuestion.h"
#include "table/DataFile.h"
#include "table/TableHistory.h"
#include "ui/dialogs/escolha.h"
#include "ui/dialogs/headers.h"
#include "ui/widgets/Grid.h"
#include "ui/window/Calculad.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using numivo::ui::ChooseDataFileName;
using numivo::ui::DataFileNameChooser;

namespace {

// Menus a user sees on the menu bar, by caption.
QStringList ShownMenus(QMenuBar *bar)
{
    QStringList shown;
    // An entry counts only when it is visible and opens a menu, so a menu that the current mode
    // hides drops out. The names keep the order of the bar.
    for (QAction *action : bar->actions())
        if (action->isVisible() && action->menu())
            shown << action->text();
    return shown;
}

// Prepares the answer to the column dialog. The callers run this first and click the button
// afterwards, because a click that opens a modal dialog comes back only when the dialog has been
// answered. The widgets are reached through the shared Escolher, which initTestCase() makes sure
// exists.
void ChooseColumnNext(int column)
{
    WhenModal([column](QWidget *) {
        // Any number other than 1 or 2 picks the third button.
        QRadioButton *radio = column == 1 ? Escolher->RadioButton1 : column == 2 ? Escolher->RadioButton2 : Escolher->RadioButton3;
        radio->setChecked(true);
        Escolher->BitBtn1->click();
    });
}

} // namespace

// Each test gets a fresh window and a fresh folder from init(), which Qt Test also runs before
// every data row. The tests act through the window's actions, buttons and keys, then compare the
// table, the captions and the state of "Anular" and "Refazer". Changes meant to stay out of the
// history are written straight into form->table.
class TestUndoWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    // A reference, so the tests see whatever window the fixture holds at the moment. The fixture
    // has to be declared before it.
    std::unique_ptr<TForm1> &form = fixture.window;
    // Taken when the test object is built, before initTestCase() replaces the chooser, so that
    // cleanupTestCase() can put the first one back.
    const DataFileNameChooser defaultChooser = ChooseDataFileName;
    // Replaced before every test. QTemporaryDir removes its directory when destroyed, so files of
    // one test do not reach the next.
    std::unique_ptr<QTemporaryDir> folder;
    // The chooser reads it when it is called, so a test may set it at any time before it triggers
    // "Abrir".
    QString chosenPath;

    void clickCell(int column, int row) { ClickCell(form->Grid, column, row); }
    // Fills three columns of four rows without going through the history. Column 1 is out of
    // order, so that sorting by it changes the table, and column 3 has a single filled cell.
    void fill()
    {
        const char *values[3][4] = {{"3", "1", "2", "10"}, {"30", "10", "20", "100"}, {"x", "", "", ""}};
        // The array counts from 0 and the cells from 1, row 0 being the headings: values[0][2],
        // the "2", goes to column 1, row 3.
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 4; ++r)
                form->table.setCell(c, r, QString::fromLatin1(values[c - 1][r - 1]));
        // Makes the filled table the starting point. aCancelledDialogLeavesNoStep() needs "Anular"
        // to be disabled after this.
        form->History->markClean();
    }

private slots:
    void initTestCase()
    {
        // The lambda holds this object, so it must not outlive it; cleanupTestCase() takes it out
        // again.
        ChooseDataFileName = [this](QWidget *, QFileDialog::AcceptMode, const QString &) { return chosenPath; };
        // The tests reach the two dialogs through these global pointers, so both must exist before
        // the first command that shows one.
        if (!Escolher)
            Escolher = new TEscolher;
        if (!Heads)
            Heads = new THeads;
    }
    void cleanupTestCase() { ChooseDataFileName = defaultChooser; }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(fixture.open());
    }
    void cleanup() { fixture.close(); }

    void theMenuIsTheGraphicModes()
    {
        TForm1 &w = *form;
        QCOMPARE(ShownMenus(w.menuBar()), QStringList({"&Ficheiro", "&Calculadora"}));
        // The action exists even while its menu is hidden, and must be disabled then too.
        QVERIFY(!w.Anular1->isEnabled());
        w.Grfica1Click();
        const QStringList shown = ShownMenus(w.menuBar());
        // Just the first three menus are compared; what may follow them in this mode is left open.
        QCOMPARE(shown.mid(0, 3), QStringList({"&Ficheiro", "E&ditar", "&Calculadora"}));
        QCOMPARE(w.Anular1->text(), QStringLiteral("&Anular"));
        QCOMPARE(w.Anular1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        // The lists are compared in order, so Ctrl+Y has to stay the first of the two shortcuts.
        QCOMPARE(w.Refazer1->shortcuts(),
                 QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        QVERIFY(!w.Anular1->isEnabled());
        QVERIFY(!w.Refazer1->isEnabled());
        w.Standard1Click();
        QCOMPARE(ShownMenus(w.menuBar()), QStringList({"&Ficheiro", "&Calculadora"}));
    }

    void typingIsOneStepPerCell()
    {
        TForm1 &w = *form;
        w.Grfica1Click();
        clickCell(1, 1);
        TypeText(QStringLiteral("12"));
        QVERIFY(Editing());
        // Still being typed, it is already what "Anular" takes back.
        QCOMPARE(w.Anular1->text(), QStringLiteral("&Anular escrita na célula"));
        QVERIFY(w.Anular1->isEnabled());
        // The keys go to whichever widget has the focus, as a user's would, since the focus passes
        // between the grid and its cell editor. Return ends the typing and moves down a row: the
        // next "3" lands in row 2.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        TypeText(QStringLiteral("3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.table.cell(1, 1), QStringLiteral("12"));
        QCOMPARE(w.table.cell(1, 2), QStringLiteral("3"));
        // Three digits were typed but there are two steps, one for "12" and one for "3".
        QCOMPARE(w.History->stack().count(), 2);

        // The last cell typed goes first: row 2 is emptied while row 1 keeps its "12".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.table.cell(1, 2), QString());
        QCOMPARE(w.table.cell(1, 1), QStringLiteral("12"));
        QCOMPARE(w.Refazer1->text(), QStringLiteral("&Refazer escrita na célula"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.table.cell(1, 1), QString());
        QVERIFY(!w.Anular1->isEnabled());
        // Redoing runs the other way, row 1 before row 2, and each of the two shortcuts is tried
        // once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(w.table.cell(1, 1), QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.table.cell(1, 2), QStringLiteral("3"));
    }

    void ctrlZInTheCellEditorUndoesTheTyping()
    {
        TForm1 &w = *form;
        w.Grfica1Click();
        clickCell(2, 4);
        TypeText(QStringLiteral("45"));
        QVERIFY(Editing());
        // Pressed with the editor still open. The whole "45" must go, and the editor with it,
        // instead of the box undoing its own text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.table.cell(2, 4), QString());
        QVERIFY(!Editing());
        QCOMPARE(w.GridHasFocus, quint8(1));
        // The keys go on into the grid, not to the calculator.
        TypeText(QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(w.table.cell(2, 4), QStringLiteral("7"));
        // The calculator's display is unchanged, so the 7 did not reach it.
        QCOMPARE(w.Label2->text(), QStringLiteral("0,"));
    }

    void theStandardModeUndoesNothing()
    {
        TForm1 &w = *form;
        w.Grfica1Click();
        clickCell(1, 1);
        TypeText(QStringLiteral("5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        w.Standard1Click();
        // Sent to the window in the mode without the "Editar" menu: the cell must keep its "5".
        // The step itself is not lost, and can be undone again once the graphic mode is back.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.table.cell(1, 1), QStringLiteral("5"));
        w.Grfica1Click();
        QVERIFY(w.Anular1->isEnabled());
    }

    void everyChangeIsUndone_data()
    {
        // "command" picks the branch of the test, and "caption" is what the menu must show after
        // "Anular" and "Refazer".
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("apagar coluna") << "clear" << "apagar coluna";
        QTest::newRow("repor") << "restore" << "repor os últimos valores";
        QTest::newRow("ordenar") << "sort" << "ordenação";
        QTest::newRow("títulos") << "titles" << "títulos das colunas";
        QTest::newRow("novo") << "new" << "nova tabela";
        QTest::newRow("abrir") << "open" << "abertura do ficheiro";
        QTest::newRow("colar") << "paste" << "colagem";
        QTest::newRow("importar CSV") << "import" << "importação do ficheiro CSV";
    }
    // Runs one command on a filled table and takes it back and forth once. The cells and the
    // window title must match the copies taken before and after the command, so a step that forgot
    // the file name would fail here too.
    void everyChangeIsUndone()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        TForm1 &w = *form;
        w.Grfica1Click();
        fill();
        // "Repor" needs an earlier clearing to bring back, so column 2 is cleared first. The cell
        // changed afterwards gives the command one more difference to deal with. All this comes
        // before the copy of the cells is taken, so it is not part of what is undone.
        if (command == "restore") {
            ChooseColumnNext(2);
            w.SpeedButton26->click();
            w.table.setCell(3, 1, QStringLiteral("depois"));
        }
        // The file differs from the filled table in a heading and in its cells, so opening it is
        // sure to show.
        if (command == "open") {
            numivo::DataTable other;
            other.writeHeadings();
            other.setCell(1, 0, QStringLiteral("Outra"));
            other.setCell(2, 2, QStringLiteral("8"));
            chosenPath = folder->filePath(QStringLiteral("outra.imp"));
            numivo::SaveDataFile(other, chosenPath);
        }
        // Serves two ends: with nothing unsaved, "Novo" and "Abrir" do not stop to ask, and the
        // title carries a file name that undoing them must bring back. The file itself is not
        // read.
        w.History->markSaved(QStringLiteral("/antes/primeira.imp"));
        w.ShowFileCaption();
        const QVector<QString> before = w.table.cells();
        const QString captionBefore = w.windowTitle();

        if (command == "clear") {
            ChooseColumnNext(1);
            w.SpeedButton26->click();
        } else if (command == "restore") {
            w.Copiarvaloresparaoclipboard1->trigger();
        } else if (command == "sort") {
            ChooseColumnNext(1);
            w.SpeedButton36->click();
        } else if (command == "titles") {
            // As with the column dialog, the answer is set up before the command that shows the
            // dialog.
            WhenModal([](QWidget *) {
                Heads->Edit1->setText(QStringLiteral("Notas"));
                Heads->BitBtn1->click();
            });
            w.Nomearcolunas1->trigger();
        } else if (command == "new") {
            w.Novo1->trigger();
        } else if (command == "paste") {
            // Two rows of two cells, with a tab between cells and a newline after each row.
            QGuiApplication::clipboard()->setText(QStringLiteral("5\t6\n7\t8\n"));
            w.Grid->setCurrentCell(2, 3);
            w.Colar1->trigger();
        } else if (command == "import") {
            const QString csv = folder->filePath(QStringLiteral("turma.csv"));
            QFile file(csv);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Nome;Nota\r\nAna;12\r\n");
            file.close();
            // This chooser is replaced for a single command and put back right after it. No check
            // stands between the two assignments, so a failing one cannot leave it replaced.
            const numivo::ui::ExchangeFileChooser kept = numivo::ui::ChooseExchangeFileName;
            numivo::ui::ChooseExchangeFileName = [csv](QWidget *, numivo::ui::ExchangeFile, const QString &) { return csv; };
            w.ImportarCSV1->trigger();
            numivo::ui::ChooseExchangeFileName = kept;
        } else {
            w.Abrir1->trigger();
        }
        const QVector<QString> after = w.table.cells();
        const QString captionAfter = w.windowTitle();
        // Without this, a command that did nothing would pass the comparisons that follow.
        QVERIFY(after != before);
        QCOMPARE(w.Anular1->text(), QStringLiteral("&Anular ") + caption);

        w.Anular1->trigger();
        QCOMPARE(w.table.cells(), before);
        QCOMPARE(w.windowTitle(), captionBefore);
        QCOMPARE(w.Refazer1->text(), QStringLiteral("&Refazer ") + caption);
        w.Refazer1->trigger();
        QCOMPARE(w.table.cells(), after);
        QCOMPARE(w.windowTitle(), captionAfter);
        if (command == "open")
            QCOMPARE(captionAfter, QStringLiteral("Numivo v1.0 - outra.imp"));
        // Column 1 held 3, 1, 2, 10, so a sorted table has the 1 on top.
        if (command == "sort")
            QCOMPARE(w.table.cell(1, 1), QStringLiteral("1"));
    }

    void aCancelledDialogLeavesNoStep()
    {
        TForm1 &w = *form;
        w.Grfica1Click();
        fill();
        // BitBtn2 leaves the dialog without a choice, where ChooseColumnNext() uses BitBtn1.
        WhenModal([](QWidget *) { Escolher->BitBtn2->click(); });
        w.SpeedButton26->click();
        QVERIFY(!w.Anular1->isEnabled());
    }

    // The boxes of "Nomear colunas" undo their own typing, the window's
    // "Anular" shortcut notwithstanding, and the table is not touched.
    void ctrlZInTheTitleBoxesUndoesTheirTyping_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("seen"); // typed, then after Ctrl+Z, Ctrl+Z, Ctrl+Shift+Z
        // Backspace leaves "Coluna " and the typing makes it "Coluna xy". The first Ctrl+Z takes
        // both letters at once, the second brings back the "1", and redoing removes it again.
        QTest::newRow("usual title")
            << QStringLiteral("Coluna 1") << QStringList{"Coluna xy", "Coluna ", "Coluna 1", "Coluna "};
        // Shortened, it takes no more typing; its shortening is undone.
        const QString longer = QStringLiteral("Um título de vinte e cinco");
        // The title has 26 characters and Backspace leaves 25, at which the box refuses "xy". The
        // first Ctrl+Z restores the 26, the second finds nothing more to undo, and redoing goes
        // back to 25.
        QTest::newRow("longer title from a file")
            << longer << QStringList{longer.chopped(1), longer, longer, longer.chopped(1)};
    }
    void ctrlZInTheTitleBoxesUndoesTheirTyping()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, seen);
        TForm1 &w = *form;
        w.Grfica1Click();
        // Written past the history, so the title is not a step that could be undone.
        w.table.setCell(1, 0, title);
        clickCell(2, 2);
        // Gives the window a step of its own. If Ctrl+Z in the box reached the window's "Anular",
        // this 9 would vanish.
        TypeText(QStringLiteral("9\n"));
        QStringList texts;
        WhenModal([&texts](QWidget *) {
            QLineEdit *edit = Heads->Edit1;
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, QStringLiteral("xy"));
            texts << edit->text();
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            texts << edit->text();
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            texts << edit->text();
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            texts << edit->text();
            // Leaves without accepting, so the heading in the table must still be the title set
            // above.
            Heads->BitBtn2->click();
        });
        w.Nomearcolunas1->trigger();
        QCOMPARE(texts, seen);
        // Nothing of the table was undone meanwhile.
        QCOMPARE(w.table.cell(2, 2), QStringLiteral("9"));
        QCOMPARE(w.table.cell(1, 0), title);
    }

    void theRestoreBackupIsNotUndone()
    {
        // Clearing, undone, still leaves its backup to "Repor os últimos valores".
        TForm1 &w = *form;
        w.Grfica1Click();
        fill();
        const QVector<QString> before = w.table.cells();
        ChooseColumnNext(1);
        w.SpeedButton26->click();
        w.Anular1->trigger();
        QCOMPARE(w.table.cells(), before);
        // Spoils a cell behind the history's back, so the table can only be right again if the
        // backup is really used.
        w.table.setCell(1, 1, QStringLiteral("mudado"));
        w.Copiarvaloresparaoclipboard1->trigger();
        QCOMPARE(w.table.cells(), before);
    }
};

// The class with Q_OBJECT lives in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestUndoWindow)
#include "tst_undowindow.moc"

// Whole sessions in the main window: the way a class moves between the table,
// the calculator, the statistics and the charts, and the faults found that way.
#include "SaveQuestion.h"
#include "ui/window/Calculad.h"
#include "ui/widgets/ChartImage.h"
#include "ui/widgets/Grid.h"
#include "ui/dialogs/escolha.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QAbstractFileIconProvider>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using numivo::ui::ChooseDataFileName;
using numivo::ui::DataFileNameChooser;

class TestSessions : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    std::unique_ptr<TForm1> &form = fixture.window;
    const DataFileNameChooser defaultChooser = ChooseDataFileName;
    QString chosenPath;

    TDataGrid *grid() const { return form->Grid; }
    void clickCell(int column, int row)
    {
        const QPoint at = grid()->visualRect(grid()->model()->index(row - 1, column - 1)).center();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
    }
    static void typeText(const QString &text)
    {
        for (QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    }
    // The cell editor is open on the current cell.
    static bool editing() { return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr; }

private slots:
    void initTestCase()
    {
        ChooseDataFileName = [this](QWidget *, QFileDialog::AcceptMode, const QString &) { return chosenPath; };
        if (!Escolher)
            Escolher = new TEscolher;
    }
    void cleanupTestCase() { ChooseDataFileName = defaultChooser; }

    void init()
    {
        QVERIFY(fixture.open());
        form->Grfica1Click();
    }
    void cleanup() { fixture.close(); }

    // The last value typed, its cell editor still open, is part of the table
    // for a command started at once by a button, a menu item or a shortcut.
    void valueInTheCellEditorCounts_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("bar chart button") << QStringLiteral("bars");
        QTest::newRow("save by its shortcut") << QStringLiteral("save");
        QTest::newRow("copy to the clipboard") << QStringLiteral("copy");
    }
    void valueInTheCellEditorCounts()
    {
        QFETCH(QString, command);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Row 1 is being typed; without it row 2 alone would be a gap.
        form->table.setCell(1, 2, QStringLiteral("4"));
        clickCell(1, 1);
        typeText(QStringLiteral("7"));
        QVERIFY(editing());

        if (command == QLatin1String("bars")) {
            form->CheckBox1->setChecked(true);
            QTest::mouseClick(form->SpeedButton31, Qt::LeftButton);
            // Both values count: no refusal, the chart's explanation instead.
            const QString panel = form->RichEdit1->toPlainText();
            QVERIFY2(!panel.contains(QStringLiteral("inválidos")), qPrintable(panel));
            QVERIFY2(panel.contains(QStringLiteral("Neste gráfico de barras")), qPrintable(panel));
        } else if (command == QLatin1String("save")) {
            chosenPath = folder.filePath(QStringLiteral("aula.imp"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
            QFile file(chosenPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = file.readAll().split('\n');
            QVERIFY(lines.size() > 206);
            QCOMPARE(lines[204], QByteArray("7\r")); // line 205: row 1 of column 1
            QCOMPARE(lines[205], QByteArray("4\r"));
        } else {
            form->CopiarparaoClipboard1->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Coluna 1\t\n7\t\n"));
        }
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("7"));
    }

    // Escape still takes the typing back, the value shown before included.
    void escapeInTheCellEditorRestoresTheCell()
    {
        form->table.setCell(2, 3, QStringLiteral("12"));
        clickCell(2, 3);
        typeText(QStringLiteral("99"));
        QVERIFY(editing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(form->table.cell(2, 3), QStringLiteral("12"));
        QCOMPARE(grid()->model()->index(2, 1).data().toString(), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), grid());
    }

    // A command that replaces the whole table while a cell is being typed:
    // the typing never comes back into the new table when the editor closes.
    void tableReplacedWhileTyping_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("new table, Ctrl+N") << QStringLiteral("new");
        QTest::newRow("open a file, Ctrl+A") << QStringLiteral("open");
    }
    void tableReplacedWhileTyping()
    {
        QFETCH(QString, command);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A saved table with 6 in row 2 of column 1 and nothing in row 1.
        form->table.setCell(1, 2, QStringLiteral("6"));
        chosenPath = folder.filePath(QStringLiteral("turma.imp"));
        form->Gravar1->trigger();
        form->table.setCell(1, 2, QString());

        clickCell(1, 1);
        typeText(QStringLiteral("8"));
        QVERIFY(editing());
        const Qt::Key key = command == QLatin1String("new") ? Qt::Key_N : Qt::Key_A;
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Não gravar"));
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
        QVERIFY(question.seen);
        form->activateWindow(); // no window manager gives it back after the box
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_VERIFY(QApplication::focusWidget());
        const QString expected = command == QLatin1String("new") ? QString() : QStringLiteral("6");
        QCOMPARE(form->table.cell(1, 2), expected);
        // Enter and a click elsewhere would hand an editor's text back to its cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::mouseClick(form->RichEdit1->viewport(), Qt::LeftButton);
        QCOMPARE(form->table.cell(1, 1), QString());
        QCOMPARE(form->table.cell(1, 2), expected);
    }

    // The file dialogs name each file's type from its name, never by reading it:
    // a file that blocks its reader (a kernel log under /proc) would hang the window.
    void fileDialogsNeverReadTheFiles_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("open") << QStringLiteral("open");
        QTest::newRow("save") << QStringLiteral("save");
        QTest::newRow("print") << QStringLiteral("print");
        QTest::newRow("print to a file, its folder") << QStringLiteral("print to file");
    }
    void fileDialogsNeverReadTheFiles()
    {
        QFETCH(QString, dialog);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A picture's bytes in a data file: read, it would be named a picture.
        const QString path = folder.filePath(QStringLiteral("notas.imp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
        file.close();
        const QMimeDatabase types;
        const QMimeType read = types.mimeTypeForFile(path);
        QCOMPARE(read.name(), QStringLiteral("image/png"));

        QStringList seen;
        auto look = [&seen, &path](QWidget *modal) {
            if (!modal)
                return;
            const QList<QFileSystemModel *> models = modal->findChildren<QFileSystemModel *>();
            for (QFileSystemModel *model : models)
                seen << model->iconProvider()->type(QFileInfo(path));
            if (auto *shown = qobject_cast<QDialog *>(modal))
                shown->reject();
        };
        if (dialog == QLatin1String("print")) {
            WhenModal(look);
            form->Imprimir1->trigger();
        } else if (dialog == QLatin1String("print to file")) {
            // The print dialog's "..." opens a file dialog of Qt's own.
            WhenModal([&look](QWidget *print) {
                QToolButton *browse = nullptr;
                for (QToolButton *button : print->findChildren<QToolButton *>())
                    if (button->text() == QLatin1String("..."))
                        browse = button;
                QTimer::singleShot(0, [&look] {
                    QFileDialog *files = nullptr;
                    (void)QTest::qWaitFor([&files] {
                        return (files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) != nullptr;
                    }, 5000);
                    look(files);
                });
                if (browse)
                    browse->click();
                static_cast<QDialog *>(print)->reject();
            });
            form->Imprimir1->trigger();
        } else {
            const auto mode = dialog == QLatin1String("open") ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave;
            std::unique_ptr<QFileDialog> files(numivo::ui::NewDataFileDialog(form.get(), mode, QString()));
            look(files.get());
        }
        QVERIFY(!seen.isEmpty());
        for (const QString &type : std::as_const(seen)) {
            QVERIFY(!type.isEmpty());
            QVERIFY2(type != read.comment(), qPrintable(type));
        }
    }

    // Back from the Standard mode in the middle of typing a cell: the typing
    // goes on in that cell, neither lost nor sent to another control.
    void typingGoesOnAfterTheModesAreSwitched()
    {
        clickCell(2, 3);
        typeText(QStringLiteral("5"));
        QVERIFY(editing());
        QTest::mouseClick(form->SpeedButton19, Qt::LeftButton);
        QCOMPARE(int(form->GraphicMode), 0);
        typeText(QStringLiteral("9")); // the calculator's
        QCOMPARE(form->Label2->text(), QStringLiteral("9,"));
        QCOMPARE(form->table.cell(2, 3), QStringLiteral("5"));
        QTest::mouseClick(form->SpeedButton19, Qt::LeftButton);
        QCOMPARE(int(form->GraphicMode), 1);
        QVERIFY(editing());
        typeText(QStringLiteral("6"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form->table.cell(2, 3), QStringLiteral("56"));
        QCOMPARE(form->Label2->text(), QStringLiteral("9,"));
        QCOMPARE(grid()->currentRow(), 4);
    }

    // The sort rewrites the column under the cell being typed: Escape then
    // takes back nothing of the sorted column.
    void escapeAfterASortKeepsTheSortedColumn()
    {
        form->table.setCell(1, 1, QStringLiteral("12"));
        form->table.setCell(1, 2, QStringLiteral("3"));
        clickCell(1, 1);
        typeText(QStringLiteral("9"));
        QVERIFY(editing());
        WhenModal([](QWidget *) {
            QTest::mouseClick(Escolher->RadioButton1, Qt::LeftButton);
            QTest::mouseClick(Escolher->BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(form->SpeedButton36, Qt::LeftButton);
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("3"));
        QCOMPARE(form->table.cell(1, 2), QStringLiteral("9"));
        form->activateWindow(); // no window manager gives it back after the dialog
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("3"));
        QCOMPARE(form->table.cell(1, 2), QStringLiteral("9"));
    }

    // Clearing the column that is being typed into keeps it clear when the
    // editor closes afterwards.
    void clearedColumnStaysClearAfterTheEditorCloses()
    {
        form->table.setCell(1, 1, QStringLiteral("3"));
        clickCell(1, 2);
        typeText(QStringLiteral("8"));
        QVERIFY(editing());
        WhenModal([](QWidget *) {
            QTest::mouseClick(Escolher->RadioButton1, Qt::LeftButton);
            QTest::mouseClick(Escolher->BitBtn1, Qt::LeftButton);
        });
        QTest::mouseClick(form->SpeedButton26, Qt::LeftButton);
        QCOMPARE(form->table.cell(1, 1), QString());
        // The user goes on in the panel, then back in the grid.
        QTest::mouseClick(form->RichEdit1->viewport(), Qt::LeftButton);
        QCOMPARE(form->table.cell(1, 2), QString());
        // The restore brings back the value that had been typed.
        form->Copiarvaloresparaoclipboard1->trigger();
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("3"));
        QCOMPARE(form->table.cell(1, 2), QStringLiteral("8"));
    }
    // A command that replaces the table while a cell is being typed closes the
    // cell editor; the keyboard stays with the grid, so the next digits go into
    // the table, never to the calculator or to another control.
    void typingStaysInTheGridAfterTheTableIsReplaced_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("column"); // where the next digit goes
        QTest::addColumn<int>("row");
        QTest::newRow("new table, Ctrl+N") << QStringLiteral("new") << 1 << 1;
        QTest::newRow("open a file, Ctrl+A") << QStringLiteral("open") << 2 << 3;
        QTest::newRow("clear a column, answered at once") << QStringLiteral("clear") << 1 << 1;
        // As under a window manager: the dialog takes the focus from the cell editor.
        QTest::newRow("clear a column, its dialog active") << QStringLiteral("clear active") << 1 << 1;
        QTest::newRow("restore the last values") << QStringLiteral("restore") << 2 << 3;
    }
    void typingStaysInTheGridAfterTheTableIsReplaced()
    {
        QFETCH(QString, command);
        QFETCH(int, column);
        QFETCH(int, row);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        chosenPath = folder.filePath(QStringLiteral("turma.imp"));
        form->Gravar1->trigger();
        auto chooseColumnOne = [command] {
            WhenModal([command](QWidget *modal) {
                if (command.endsWith(QLatin1String("active"))) {
                    modal->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(modal));
                    QVERIFY(modal->isAncestorOf(QApplication::focusWidget()));
                }
                QTest::mouseClick(Escolher->RadioButton1, Qt::LeftButton);
                QTest::mouseClick(Escolher->BitBtn1, Qt::LeftButton);
            });
        };
        if (command == QLatin1String("restore")) {
            chooseColumnOne();
            QTest::mouseClick(form->SpeedButton26, Qt::LeftButton);
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        }

        clickCell(2, 3);
        typeText(QStringLiteral("5"));
        QVERIFY(editing());
        if (command == QLatin1String("new") || command == QLatin1String("open")) {
            const Qt::Key key = command == QLatin1String("new") ? Qt::Key_N : Qt::Key_A;
            // The typing is an unsaved change: the question comes first.
            SeenBox question;
            AnswerNextBox(question, QStringLiteral("Não gravar"));
            QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
            QVERIFY(question.seen);
            form->activateWindow(); // no window manager gives it back after the box
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        } else if (command == QLatin1String("restore")) {
            form->Copiarvaloresparaoclipboard1->trigger();
        } else {
            chooseColumnOne();
            QTest::mouseClick(form->SpeedButton26, Qt::LeftButton);
            form->activateWindow(); // no window manager gives it back after the dialog
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        }
        QCOMPARE(int(form->GridHasFocus), 1);
        QVERIFY(QApplication::focusWidget() == grid() || grid()->isAncestorOf(QApplication::focusWidget()));
        typeText(QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form->Label2->text(), QStringLiteral("0,"));
        QCOMPARE(form->table.cell(column, row), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestSessions)
#include "tst_sessions.moc"

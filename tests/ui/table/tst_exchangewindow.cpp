// Exchange with spreadsheets and documents in a real main window: the items
// where they belong, a block pasted with Ctrl+V or "Colar", CSV files in and
// out, the chart saved as PNG or SVG, files dropped on the window.
#include "../SaveQuestion.h"
#include "table/CsvFile.h"
#include "table/DataFile.h"
#include "table/ZipArchive.h"
#include "ui/dialogs/folhas.h"
#include "ui/widgets/Grid.h"
#include "ui/window/Calculad.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

using numivo::ui::ChooseExchangeFileName;
using numivo::ui::ExchangeFile;
using numivo::ui::ExchangeFileChooser;

namespace {

// A file that can't be opened yields a marker and not an empty array, so a comparison that fails
// says why, and a missing file is never mistaken for an empty one.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The checks return from this helper only: a failed write marks the test as failed, but the caller
// goes on. The file is closed when the helper returns, so the bytes are on disk before the window
// reads them.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The mnemonic letters of a menu's items, lower case.
QStringList Mnemonics(const QMenu *menu)
{
    QStringList letters;
    for (const QAction *action : menu->actions()) {
        const QString text = action->text();
        const qsizetype at = text.indexOf(u'&');
        // Invisible items are left out, as they can't clash for the user, and an ampersand at the
        // very end has no letter after it. "Importar fo&lha de cálculo…" gives "l".
        if (action->isVisible() && at >= 0 && at + 1 < text.size())
            letters << text.mid(at + 1, 1).toLower();
    }
    return letters;
}

} // namespace

// init() gives each test a new window in graphic mode and an empty folder, and cleanup() closes
// the window. The file chooser is replaced once for the whole run, so a test picks its file by
// setting chosenPath before it triggers an item.
class TestExchangeWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    // A reference to the fixture's pointer, not a copy of the window's address, so `form` follows
    // whatever window the fixture opens for the next test. It has to be declared after `fixture`,
    // which must exist first.
    std::unique_ptr<TForm1> &form = fixture.window;
    std::unique_ptr<QTemporaryDir> folder;
    // One entry for each call of the replaced chooser, as kind, a bar and the path it was offered,
    // for example "import|" when there was none yet.
    QStringList chooserCalls;
    QString chosenPath;
    // Taken when the test object is built, before initTestCase() replaces the global hook. Tests
    // of the real dialogs call this copy directly.
    const ExchangeFileChooser defaultChooser = ChooseExchangeFileName;

    QString path(const QString &name) const { return folder->filePath(name); }
    // The panel's text with its lines joined, as the messages are worded.
    QString panel() const { return form->RichEdit1->toPlainText().replace(u'\n', u' '); }
    // Measures the lines as the panel holds them, which panel() can't show because it joins them.
    // The messages are expected to stay within 36 characters.
    int longestPanelLine() const
    {
        int longest = 0;
        for (const QString &line : form->RichEdit1->toPlainText().split(u'\n'))
            longest = std::max(longest, int(line.size()));
        return longest;
    }
    void focusCell(int column, int row)
    {
        form->Grid->setFocus();
        form->Grid->setCurrentCell(column, row);
    }
    // Sends the window the enter and drop events of a drag, without a real drag session. Both must
    // be accepted for any file, even one the window then refuses with a message.
    void drop(const QString &file)
    {
        // The events only point to this object and don't own it, so it has to outlive both of them
        // and is deleted here at the end.
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(file)});
        const QPoint at(40, 40);
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(form.get(), &dropped);
        QVERIFY(dropped.isAccepted());
        // Lets work that the window queued during the drop run before the caller looks at the
        // table.
        QCoreApplication::processEvents();
        delete data;
    }

private slots:
    void initTestCase()
    {
        // The hook is global and holds `this`, so cleanupTestCase() must put the old one back
        // before the test object goes away.
        ChooseExchangeFileName = [this](QWidget *, ExchangeFile kind, const QString &last) {
            // Indexed by the value of ExchangeFile, so the order of these names must follow the
            // order of the enumerators.
            const char *names[] = {"import", "export", "chart", "import spreadsheet"};
            chooserCalls << QString::fromLatin1(names[int(kind)]) + u'|' + last;
            // No dialog opens: the path set by the test is the answer.
            return chosenPath;
        };
    }
    void cleanupTestCase() { ChooseExchangeFileName = defaultChooser; }

    void init()
    {
        // Both are members and would otherwise carry the calls and the path of the previous test
        // into this one.
        chooserCalls.clear();
        chosenPath.clear();
        // Assigning a new folder destroys the previous one together with the files in it.
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(fixture.open());
        // The import and export items are visible only in the graphic mode, so the tests start
        // there; those about dropped files go back to the other mode themselves.
        form->Grfica1Click();
    }
    void cleanup() { fixture.close(); }

    // "Importar CSV…", "Importar folha de cálculo…" and "Exportar para folha
    // de cálculo…" after "Gravar", shown in the
    // graphic mode only; "Colar" and "Gravar gráfico como…" after the menus'
    // own items; no mnemonic twice in a menu.
    void itemsWhereTheyBelong()
    {
        const QList<QAction *> file = form->Ficheiro1->actions();
        const qsizetype save = file.indexOf(form->Gravar1);
        // value() gives a null pointer past the end of the list where at() would assert, so a
        // missing item fails the comparison and doesn't stop the run.
        QCOMPARE(file.value(save + 1), form->ImportarCSV1);
        QCOMPARE(file.value(save + 2), form->Importarfolhadeclculo1);
        QCOMPARE(file.value(save + 3), form->ExportarCSV1);
        QCOMPARE(file.value(save + 4), form->Imprimir1);
        QCOMPARE(form->Importarfolhadeclculo1->text(), QStringLiteral("Importar fo&lha de cálculo…"));
        QCOMPARE(form->ExportarCSV1->text(), QStringLiteral("E&xportar para folha de cálculo…"));
        QVERIFY(form->ImportarCSV1->isVisible() && form->Importarfolhadeclculo1->isVisible()
                && form->ExportarCSV1->isVisible());
        const QStringList fileLetters = Mnemonics(form->Ficheiro1);
        // A set drops repeated letters, so the sizes agree only when no letter occurs twice.
        QCOMPARE(QSet<QString>(fileLetters.begin(), fileLetters.end()).size(), fileLetters.size());
        QVERIFY(!fileLetters.contains(u"e") && !fileLetters.contains(u"c"));

        QCOMPARE(form->PopupMenu2->actions().last(), form->Colar1);
        // Being last and at index 4 together means that the menu holds exactly five actions,
        // separators counted.
        QCOMPARE(form->PopupMenu2->actions().indexOf(form->Colar1), 4);
        // After the menu's own items, before hearing the chart and its table.
        QCOMPARE(form->PopupMenu1->actions().indexOf(form->Gravargrficocomo1), 3);
        QCOMPARE(form->PopupMenu1->actions().indexOf(form->Ouviroogrfico1), 5);
        for (const QMenu *menu : {form->PopupMenu1, form->PopupMenu2}) {
            QStringList letters = Mnemonics(menu);
            letters.removeAll(u"s"); // the invisible "Soma das colunas"
            QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
        }

        form->Standard1Click();
        QVERIFY(!form->ImportarCSV1->isVisible() && !form->Importarfolhadeclculo1->isVisible()
                && !form->ExportarCSV1->isVisible());
        form->Grfica1Click();
        QVERIFY(form->ImportarCSV1->isVisible());
    }

    void ctrlVPastesABlock()
    {
        // The text uses a decimal point and a comma between thousands. The paste turns 1.5 into
        // 1,5 and 1,234.5 into 1234,5, and leaves the word as it is. The line break at the end
        // must not count as a third row.
        QGuiApplication::clipboard()->setText(QStringLiteral("1.5\t2\n1,234.5\tAna\n"));
        focusCell(2, 3);
        QTest::keyClick(form->Grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->table.cell(2, 3), QStringLiteral("1,5"));
        QCOMPARE(form->table.cell(3, 3), QStringLiteral("2"));
        QCOMPARE(form->table.cell(2, 4), QStringLiteral("1234,5"));
        QCOMPARE(form->table.cell(3, 4), QStringLiteral("Ana"));
        QCOMPARE(fixture.beeper.count, 0);
        // The pasted cells are the selection, the current cell their first.
        int left, top, right, bottom;
        form->Grid->selection(left, top, right, bottom);
        // The block is two by two from column 2, row 3, so it ends at column 3, row 4.
        QCOMPARE(QList<int>({left, top, right, bottom}), QList<int>({2, 3, 3, 4}));
        QCOMPARE(form->Grid->currentColumn(), 2);
        QCOMPARE(form->Grid->currentRow(), 3);
    }

    void aBlockThatDoesNotFitIsRefused()
    {
        // A value in the very cell where the paste would begin, so that a block written in part
        // before the refusal would be noticed.
        form->table.setCell(3, 3, QStringLiteral("9"));
        const QVector<QString> before = form->table.cells();
        QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t4\n"));
        // Column 3 is the last one, so one column is left where two are needed. Rows would
        // suffice: from row 3 there is room for 198, which makes 200 in the table.
        focusCell(3, 3);
        form->Colar1->trigger();
        QCOMPARE(form->table.cells(), before);
        QCOMPARE(fixture.beeper.count, 1);
        QVERIFY2(panel().endsWith(QStringLiteral("O texto a colar tem 2 linhas e 2 colunas, mas a partir da linha 3 "
                                                 "da coluna 3 só há lugar para 198 linhas e 1 coluna.")),
                 qPrintable(panel()));
        // In lines as narrow as the panel's others.
        QVERIFY(longestPanelLine() <= 36);
    }

    // What "Gravar" could not keep is refused at the paste, naming its cell;
    // Gnumeric's minus sign U+2212 comes in as the table's, and saves.
    void unsavableCellRefusedAtThePaste()
    {
        const QVector<QString> before = form->table.cells();
        // The first value alone could be saved, but the character in the second one refuses the
        // whole block. The message counts rows and columns within the pasted text.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("1\t\u03B1 = 0,05\n"));
        focusCell(1, 1);
        form->Colar1->trigger();
        QCOMPARE(form->table.cells(), before);
        QCOMPARE(fixture.beeper.count, 1);
        QVERIFY2(panel().endsWith(QString::fromUtf8("A célula da linha 1, coluna 2 do texto a colar tem o carácter "
                                                    "\"\u03B1\" (U+03B1), que o ficheiro de dados (.imp) não pode "
                                                    "guardar.")),
                 qPrintable(panel()));
        QVERIFY(longestPanelLine() <= 36);

        // The minus sign becomes the plain hyphen and the blanks around 12 go, while the final
        // zero of 3,50 is kept: the number is carried over as text.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("\u22123,50\t 12 \n"));
        form->Colar1->trigger();
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("-3,50"));
        QCOMPARE(form->table.cell(2, 1), QStringLiteral("12"));
        // Calls the save function directly, past the file dialog. It is the step that a character
        // the format can't hold would make fail.
        numivo::SaveDataFile(form->table, path(QStringLiteral("colado.imp")));
        QVERIFY(QFile::exists(path(QStringLiteral("colado.imp"))));
    }

    // One value goes into the cell editor, as typing would.
    void oneValueGoesToTheCellEditor()
    {
        // The line break at the end doesn't turn the single value into a block.
        QGuiApplication::clipboard()->setText(QStringLiteral("12,5\n"));
        focusCell(1, 2);
        form->Colar1->trigger();
        // The cell editor is found as the widget that has the focus. If the paste had written
        // straight to the table, there would be no line edit to find.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("12,5"));
        // Return carries the text from the editor to the table.
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(form->table.cell(1, 2), QStringLiteral("12,5"));
    }

    void ctrlVWithOneValueStillTypesIt()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("7,5"));
        focusCell(2, 6);
        QTest::keyClick(form->Grid, Qt::Key_V, Qt::ControlModifier);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("7,5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(form->table.cell(2, 6), QStringLiteral("7,5"));
    }

    // The table's own copy pastes its cells, not its titles line.
    void ownCopyPastesWithoutTitles()
    {
        form->table.setCell(1, 1, QStringLiteral("1,5"));
        form->table.setCell(1, 2, QStringLiteral("2"));
        form->Grid->setFocus();
        form->Grid->setCurrentCell(1, 1);
        // Shift with the arrow extends the selection from row 1 to row 2, so that two cells are
        // copied.
        QTest::keyClick(form->Grid, Qt::Key_Down, Qt::ShiftModifier);
        form->CopiarparaoClipboard1->trigger();
        // The copy starts with a line of titles, and each line has a tab before its end. The paste
        // has to leave out both: at column 3 a second field would have no room.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Coluna 1\t\n1,5\t\n2\t\n"));
        focusCell(3, 10);
        QTest::keyClick(form->Grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->table.cell(3, 10), QStringLiteral("1,5"));
        QCOMPARE(form->table.cell(3, 11), QStringLiteral("2"));
        // Two values were copied, so the third row stays empty; a title taken for a value would
        // have pushed "2" down into it.
        QCOMPARE(form->table.cell(3, 12), QString());
    }

    void importReplacesTheTable()
    {
        // Far below the rows of the file, so only an import that clears the whole table removes
        // it.
        form->table.setCell(2, 50, QStringLiteral("velho"));
        const QString file = path(QStringLiteral("turma.csv"));
        // The file opens with a byte order mark and has a quoted field with the separator inside.
        // "Silva; Ana" must stay one value, and the first line goes to row 0, the headings.
        WriteAll(file, "\xEF\xBB\xBFNome;Nota;Faltas\r\n\"Silva; Ana\";12,5;0\r\nRui;9,75;2\r\n");
        chosenPath = file;
        // The typed value is an unsaved change: the import asks first.
        SeenBox question;
        // Set up before the item is triggered, because the question is modal and trigger() doesn't
        // return until it is answered.
        AnswerNextBox(question, QStringLiteral("Não gravar"));
        form->ImportarCSV1->trigger();
        QVERIFY(question.seen);
        QCOMPARE(question.text, QStringLiteral("A tabela tem alterações que não foram gravadas. "
                                               "Gravar antes de importar o ficheiro CSV?"));
        QCOMPARE(chooserCalls, QStringList{QStringLiteral("import|")});
        QCOMPARE(form->table.cell(1, 0), QStringLiteral("Nome"));
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("Silva; Ana"));
        QCOMPARE(form->table.cell(2, 2), QStringLiteral("9,75"));
        QCOMPARE(form->table.cell(2, 50), QString());
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - turma.csv"));
        // The second import is offered the path of the first. No answer is prepared for a
        // question, since a table just imported has no unsaved changes.
        form->ImportarCSV1->trigger();
        QCOMPARE(chooserCalls.last(), QStringLiteral("import|") + file);
    }

    // The refusal is a box naming the row and the column; nothing changes.
    void importRefusalIsABox()
    {
        // An unsaved value, yet the first box to appear is the refusal: the file is examined
        // before the question about saving would come up.
        form->table.setCell(1, 1, QStringLiteral("7"));
        const QVector<QString> before = form->table.cells();
        const QString file = path(QStringLiteral("largo.csv"));
        WriteAll(file, "a;b;c;d\r\n1;2;3;4\r\n");
        chosenPath = file;
        SeenBox box;
        CloseNextBox(box);
        form->ImportarCSV1->trigger();
        // Retries, as the box may appear after trigger() has returned.
        QTRY_VERIFY(box.seen);
        QCOMPARE(box.title, ApplicationTitle);
        QCOMPARE(box.text, QStringLiteral("O ficheiro 'largo.csv' não cabe na tabela: a linha 1, coluna 4 tem um "
                                          "valor e a tabela tem 3 colunas."));
        QCOMPARE(form->table.cells(), before);
        QCOMPARE(form->windowTitle(), numivo::MainCaption);
    }

    // Gnumeric's text with the minus sign U+2212: imported as numbers, and
    // "Gravar" keeps the table.
    void gnumericFileImportsAndSaves()
    {
        chosenPath = QStringLiteral(NUMIVO_FIXTURES "/gnumeric-1.12/turma.csv");
        form->ImportarCSV1->trigger();
        QCOMPARE(form->table.cell(3, 1), QStringLiteral("-3,50"));
        QCOMPARE(form->table.cell(3, 4), QStringLiteral("1234,5"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - turma.csv"));
        // The copy goes to the temporary folder, so the folder of the sample file stays as it was.
        numivo::SaveDataFile(form->table, path(QStringLiteral("turma.imp")));
        QVERIFY(QFile::exists(path(QStringLiteral("turma.imp"))));
    }

    // A workbook of several sheets asks which one, in a small dialog: the
    // file's sheets, the first one chosen and the list focused.
    void spreadsheetImportAsksForTheSheet()
    {
        chosenPath = QStringLiteral(NUMIVO_FIXTURES "/libreoffice-7.4/turma.xlsx");
        // Filled while the dialog is open and compared after trigger() returns, so a failed
        // comparison can't leave a modal dialog waiting.
        QString label, caption, listName;
        QStringList sheets;
        bool listFocused = false;
        WhenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<TFolhas *>(modal);
            if (!dialog)
                return;
            caption = dialog->windowTitle();
            label = dialog->Label1->text();
            // Asks through the accessibility interface for what a screen reader would get. The
            // expected name has no ampersand, although the label's text has one.
            listName = QAccessible::queryAccessibleInterface(dialog->ListBox1)->text(QAccessible::Name);
            for (int i = 0; i < dialog->ListBox1->count(); ++i)
                sheets << dialog->ListBox1->item(i)->text();
            // The focus comes with the dialog's activation, which a loaded
            // machine may deliver a moment after the dialog shows.
            listFocused = QTest::qWaitFor([dialog] { return QApplication::focusWidget() == dialog->ListBox1; }, 5000)
                       && dialog->ListBox1->currentRow() == 0;
            // From the first sheet, Down goes to the second and Return accepts it, so the values
            // expected in the table are those of "Notas finais".
            QTest::keyClick(dialog->ListBox1, Qt::Key_Down);
            QTest::keyClick(dialog->ListBox1, Qt::Key_Return);
        });
        form->Importarfolhadeclculo1->trigger();
        QCOMPARE(chooserCalls, QStringList{QStringLiteral("import spreadsheet|")});
        QCOMPARE(caption, QStringLiteral("Importar folha de cálculo"));
        QCOMPARE(label, QStringLiteral("O ficheiro 'turma.xlsx' tem 2 folhas. Escolha a &folha a importar:"));
        // A screen reader is told what the list chooses.
        QCOMPARE(listName, QStringLiteral("O ficheiro 'turma.xlsx' tem 2 folhas. Escolha a folha a importar:"));
        QCOMPARE(sheets, (QStringList{QStringLiteral("Turma"), QStringLiteral("Notas finais")}));
        QVERIFY(listFocused);
        QCOMPARE(form->table.cell(1, 0), QStringLiteral("Nome"));
        QCOMPARE(form->table.cell(2, 1), QStringLiteral("15,25"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - turma.xlsx"));
        QCOMPARE(form->Anular1->text(), QStringLiteral("&Anular importação da folha de cálculo"));

        // "Cancelar" leaves everything as it was, and asks nothing more.
        const QVector<QString> before = form->table.cells();
        // chosenPath still names the workbook, so the CSV item opens the same sheet dialog, and
        // this closes it by its second button.
        WhenModal([&](QWidget *modal) {
            if (auto *dialog = qobject_cast<TFolhas *>(modal))
                dialog->BitBtn2->click();
        });
        form->ImportarCSV1->trigger();
        QCOMPARE(form->table.cells(), before);
    }

    // One sheet comes in without a question, by either item and by a drop;
    // numbers are the table's, texts as written.
    void oneSheetComesStraightIn()
    {
        numivo::ZipWriter zip;
        // An OpenDocument package begins with this entry, stored uncompressed, so that the type
        // can be read from the first bytes of the file. It therefore has to be added before the
        // content.
        zip.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet", false);
        zip.add(QStringLiteral("content.xml"),
                "<?xml version=\"1.0\"?><office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
                "<table:table table:name=\"Notas\"><table:table-row><table:table-cell office:value-type=\"string\">"
                "<text:p>Nota</text:p></table:table-cell></table:table-row><table:table-row>"
                "<table:table-cell office:value-type=\"float\" office:value=\"12.5\"><text:p>12,50</text:p>"
                "</table:table-cell></table:table-row></table:table></office:spreadsheet></office:body>"
                "</office:document-content>");
        const QString file = path(QStringLiteral("notas.ods"));
        WriteAll(file, zip.finish());
        chosenPath = file;
        form->ImportarCSV1->trigger();
        QCOMPARE(form->table.cell(1, 0), QStringLiteral("Nota"));
        // The cell says 12.5 as its value and "12,50" as its displayed text. Getting 12,5 shows
        // that the value was read and turned to a decimal comma.
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("12,5"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - notas.ods"));
        // Clears the imported cell, which makes the table unsaved and lets the drop prove that it
        // loads the sheet again.
        form->table.setCell(1, 1, QString());
        form->Standard1Click();
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Não gravar"));
        drop(file);
        QVERIFY(question.seen);
        QCOMPARE(question.text, QStringLiteral("A tabela tem alterações que não foram gravadas. "
                                               "Gravar antes de importar a folha de cálculo?"));
        // The drop came in the standard mode, and opening the file has to switch to the graphic
        // one.
        QCOMPARE(form->GraphicMode, quint8(1));
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("12,5"));
    }

    // A refusal is a box with its own line; nothing changes, nothing is asked.
    void spreadsheetRefusalIsABox()
    {
        form->table.setCell(1, 1, QStringLiteral("7"));
        const QVector<QString> before = form->table.cells();
        const QString stream = QStringLiteral("EncryptedPackage");
        const QString file = path(QStringLiteral("segredo.xlsx"));
        // The 8 leading bytes and 504 zeros make 512, and the name follows as UTF-16, two bytes a
        // character: 16 characters, 32 bytes. No real workbook is needed to get the refusal.
        WriteAll(file, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + QByteArray(504, '\0')
                                  + QByteArray(reinterpret_cast<const char *>(stream.utf16()), stream.size() * 2)));
        chosenPath = file;
        SeenBox box;
        CloseNextBox(box);
        // The table holds an unsaved value here too, and the refusal has to come without the
        // question about saving.
        form->Importarfolhadeclculo1->trigger();
        QTRY_VERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("O ficheiro 'segredo.xlsx' está protegido por uma palavra-passe: grave-o sem "
                                          "palavra-passe na folha de cálculo e importe-o de novo."));
        QCOMPARE(form->table.cells(), before);
    }

    // The spreadsheet item's dialog offers spreadsheets first, and CSV beside them.
    void spreadsheetDialogOffersSpreadsheetsFirst()
    {
        QStringList filters;
        WhenModal([&](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                filters = dialog->nameFilters();
                dialog->reject();
            }
        });
        // The hook is replaced during the run, so the real chooser is called through the saved
        // copy. A rejected dialog gives an empty path.
        QCOMPARE(defaultChooser(form.get(), ExchangeFile::ImportSpreadsheet, QString()), QString());
        QCOMPARE(filters, (QStringList{QStringLiteral("Folhas de cálculo (*.xlsx *.ods)"),
                                       QStringLiteral("CSV (*.csv *.txt *.tsv)"), QStringLiteral("Todos os ficheiros (*)")}));
    }

    void exportWritesForSpreadsheets()
    {
        form->table.setCell(1, 1, QStringLiteral("1,5"));
        form->table.setCell(2, 2, QStringLiteral("Ana"));
        chosenPath = path(QStringLiteral("saida.csv"));
        form->ExportarCSV1->trigger();
        // Rows are written down to the last one in use, here the second, with empty cells kept as
        // empty fields so that every line has two semicolons. The byte order mark and the CRLF
        // line ends belong to the expected bytes.
        QCOMPARE(ReadAll(chosenPath),
                 QByteArray("\xEF\xBB\xBF" "Coluna 1;Coluna 2;Coluna 3\r\n1,5;;\r\n;Ana;\r\n"));
        // An export must not make the written file the current document, so the caption keeps its
        // plain form.
        QCOMPARE(form->windowTitle(), numivo::MainCaption);
        // And back in, the same table.
        const QVector<QString> before = form->table.cells();
        // Blanks a cell that the file still holds, so the table can equal `before` again only if
        // the import really filled it.
        form->table.setCell(1, 1, QString());
        chosenPath = path(QStringLiteral("saida.csv"));
        // An export is no save: the table still asks before it is replaced.
        SeenBox question;
        AnswerNextBox(question, QStringLiteral("Não gravar"));
        form->ImportarCSV1->trigger();
        QVERIFY(question.seen);
        QCOMPARE(form->table.cells(), before);
    }

    // The export dialog's type list chooses the form; a name typed without
    // extension takes the type's, and the next export offers it first.
    void exportTypeListChoosesTheForm()
    {
        QStringList filters;
        WhenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            filters = dialog->nameFilters();
            const QString tabs = filters.value(1);
            dialog->selectNameFilter(tabs);
            // The signal belongs to a choice made by the user, and selecting the filter from code
            // doesn't count as one, so it is sent by hand.
            emit dialog->filterSelected(tabs);
            dialog->selectFile(path(QStringLiteral("turma")));
            // accept() is protected in QFileDialog, so it is reached through the meta-object. The
            // direct connection runs it at once.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
        const QString chosen = defaultChooser(form.get(), ExchangeFile::ExportCsv, QString());
        // The name was given without an extension, and ".tsv" comes from the type chosen in the
        // list. ExportCsv is the kind for all four forms, not just for CSV.
        QCOMPARE(QFileInfo(chosen).fileName(), QStringLiteral("turma.tsv"));
        QCOMPARE(filters, (QStringList{QStringLiteral("CSV para folhas de cálculo em português (*.csv)"),
                                       QStringLiteral("Texto separado por tabulações (*.tsv *.txt)"),
                                       QStringLiteral("Livro do Excel (*.xlsx)"),
                                       QStringLiteral("Folha de cálculo OpenDocument (*.ods)")}));
        QString offered;
        WhenModal([&](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                offered = dialog->selectedNameFilter();
                dialog->reject();
            }
        });
        // Passing the earlier .tsv path as the last one is what makes the dialog open on the tab
        // separated type.
        QCOMPARE(defaultChooser(form.get(), ExchangeFile::ExportCsv, chosen), QString());
        QCOMPARE(offered, filters.value(1));

        form->table.setCell(1, 1, QStringLiteral("1,5"));
        chosenPath = chosen;
        form->ExportarCSV1->trigger();
        QCOMPARE(ReadAll(chosen), QByteArray("\xEF\xBB\xBF" "Coluna 1\tColuna 2\tColuna 3\r\n1,5\t\t\r\n"));
        // A workbook by its name, which imports back as the same table.
        for (const QString &name : {QStringLiteral("turma.xlsx"), QStringLiteral("turma.ods")}) {
            chosenPath = path(name);
            form->ExportarCSV1->trigger();
            // Both workbook forms are ZIP archives, which start with these two letters. It also
            // fails on the "(missing)" marker of ReadAll.
            QVERIFY(ReadAll(chosenPath).startsWith("PK"));
            const QVector<QString> before = form->table.cells();
            SeenBox question; // the typed value is an unsaved change
            AnswerNextBox(question, QStringLiteral("Não gravar"));
            form->ImportarCSV1->trigger();
            QCOMPARE(form->table.cells(), before);
            QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - ") + name);
        }
    }

    void chartSavedAsPngAndSvg()
    {
        // Empty picture: nothing to save.
        form->PopupMenu1->popup(form->mapToGlobal(QPoint(250, 250)));
        // Looked at while the menu is up. popup() returns at once, unlike exec(), so the test can
        // go on and hide the menu itself.
        QVERIFY(!form->Gravargrficocomo1->isEnabled());
        form->PopupMenu1->hide();

        // The remainders give 1, 2, 0, 1, 2, a few values with repeats, enough to draw from.
        for (int r = 1; r <= 5; ++r)
            form->table.setCell(1, r, QString::number(r % 3));
        form->CheckBox1->setChecked(true);
        fixture.click(QStringLiteral("SpeedButton31"));
        QVERIFY(!form->Image1->isEmpty());
        form->PopupMenu1->popup(form->mapToGlobal(QPoint(250, 250)));
        QVERIFY(form->Gravargrficocomo1->isEnabled());
        form->PopupMenu1->hide();

        chosenPath = path(QStringLiteral("barras.png"));
        form->Gravargrficocomo1->trigger();
        QImage png;
        QVERIFY(png.load(chosenPath));
        // Both images are brought to one pixel format first, as the loaded file may use another
        // storage format for the same colours.
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32), form->Image1->picture().convertToFormat(QImage::Format_RGB32));

        chosenPath = path(QStringLiteral("barras.svg"));
        form->Gravargrficocomo1->trigger();
        // The chart dialog is offered the file saved just before, even though the type changes
        // from PNG to SVG.
        QCOMPARE(chooserCalls.last(), QStringLiteral("chart|") + path(QStringLiteral("barras.png")));
        QSvgRenderer svg(chosenPath);
        QVERIFY(svg.isValid());
        // The drawing has the size of the picture on screen, so it keeps the same proportions.
        QCOMPARE(svg.viewBox().size(), form->Image1->picture().size());
        QVERIFY(!ReadAll(chosenPath).contains("<image")); // drawn as shapes
    }

    // The real dialogs: saving over a file asks first, in Portuguese.
    void existingFilesAreAskedAbout_data()
    {
        // The enumerator travels as an int, which Qt Test can store without further registration,
        // and is turned back when the chooser is called.
        QTest::addColumn<int>("kind");
        QTest::newRow("chart") << int(ExchangeFile::Chart);
        QTest::newRow("CSV") << int(ExchangeFile::ExportCsv);
    }
    void existingFilesAreAskedAbout()
    {
        QFETCH(int, kind);
        const QString existing = path(kind == int(ExchangeFile::Chart) ? QStringLiteral("grafico.png")
                                                                       : QStringLiteral("turma.csv"));
        // Known content, compared at the end to show that answering No leaves the file untouched.
        WriteAll(existing, "antes");
        QString question, dialogTitle;
        WhenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return;
            dialogTitle = dialog->windowTitle();
            dialog->selectFile(existing);
            // The question opens inside accept(), which blocks until it is answered, so a timer
            // looks for it every 10 ms. The function holds a shared pointer to itself to be able
            // to reschedule, and it is emptied at the end because that cycle would otherwise never
            // be freed.
            auto poll = std::make_shared<std::function<void()>>();
            *poll = [&question, poll] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box) {
                    QTimer::singleShot(10, *poll);
                    return;
                }
                question = box->text();
                box->button(QMessageBox::No)->click();
                *poll = nullptr;
            };
            // Must be started before accept(): nothing after that call runs until the box is gone.
            QTimer::singleShot(10, *poll);
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection); // asks; stays open on No
            // Answering No only returns to the file dialog, so it is closed here, and the chooser
            // gives back an empty path.
            dialog->reject();
        });
        const QString chosen = defaultChooser(form.get(), ExchangeFile(kind), QString());
        QCOMPARE(chosen, QString());
        QVERIFY2(question.startsWith(QFileInfo(existing).fileName() + QStringLiteral(" já existe."))
                     && question.contains(u"substitu"),
                 qPrintable(question));
        QCOMPARE(dialogTitle, kind == int(ExchangeFile::Chart) ? QStringLiteral("Gravar gráfico como")
                                                               : QStringLiteral("Exportar para folha de cálculo"));
        // The chooser itself must not create or empty the file it asks about.
        QCOMPARE(ReadAll(existing), QByteArray("antes"));
    }

    void droppedFilesOpen()
    {
        const QString csv = path(QStringLiteral("notas.csv"));
        WriteAll(csv, "Nota\r\n14\r\n");
        // Starts from the standard mode, so that the check of GraphicMode shows the change made by
        // the drop.
        form->Standard1Click();
        drop(csv);
        QCOMPARE(form->GraphicMode, quint8(1));
        QCOMPARE(form->table.cell(1, 1), QStringLiteral("14"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - notas.csv"));

        numivo::DataTable saved;
        saved.writeHeadings();
        saved.setCell(3, 3, QStringLiteral("3,5"));
        const QString imp = path(QStringLiteral("dados.imp"));
        numivo::SaveDataFile(saved, imp);
        form->Standard1Click();
        // The table came from a CSV file and wasn't edited since, so no question about saving is
        // expected and none is answered.
        drop(imp);
        QCOMPARE(form->GraphicMode, quint8(1));
        QCOMPARE(form->table.cell(3, 3), QStringLiteral("3,5"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Numivo v1.0 - dados.imp"));
    }

    // "Colar" is offered only while the clipboard holds text.
    void pasteOfferedWithText()
    {
        QGuiApplication::clipboard()->clear();
        // The enabled state is brought up to date when the menu is about to show, so the signal is
        // sent by hand and the menu needn't open.
        emit form->PopupMenu2->aboutToShow();
        QVERIFY(!form->Colar1->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("12,5"));
        emit form->PopupMenu2->aboutToShow();
        QVERIFY(form->Colar1->isEnabled());
    }

    void otherDroppedFilesAreRefused()
    {
        const QString pdf = path(QStringLiteral("relatório.pdf"));
        WriteAll(pdf, "%PDF-1.4\n");
        const QVector<QString> before = form->table.cells();
        const QString title = form->windowTitle();
        // The window accepts the drop itself, as the checks in drop() require, and then refuses
        // the file with one beep and a line in the panel.
        drop(pdf);
        QCOMPARE(form->table.cells(), before);
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(fixture.beeper.count, 1);
        QVERIFY2(panel().endsWith(QStringLiteral("O ficheiro 'relatório.pdf' não foi aberto: só se abrem ficheiros "
                                                 "de dados (.imp), ficheiros CSV (.csv, .tsv) e folhas de cálculo "
                                                 "(.xlsx, .ods).")),
                 qPrintable(panel()));
        form->Standard1Click();
        drop(pdf);
        // A refused file must not change the mode either: it stays 0, where a file that opens
        // would set it to 1.
        QCOMPARE(form->GraphicMode, quint8(0));
    }
};

QTEST_MAIN(TestExchangeWindow)
#include "tst_exchangewindow.moc"

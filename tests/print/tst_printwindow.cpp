// "Imprimir" in a real main window: the menu item, the print dialog and a real
// job to a PDF file chosen in that dialog, read back with the poppler tools.
#include "../ui/WindowFixture.h"
#include "PdfReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace pdf;

namespace {

// What the print dialog showed when it came up.
struct SeenPrintDialog {
    bool seen = false;
    QString name;
    QString title;
    QString printButton;
    QString destination;
    QString fileName;
};

QLineEdit *FileField(QWidget *dialog) { return dialog->findChild<QLineEdit *>(QStringLiteral("filename")); }

// Pages first to last chosen in the dialog; 0 to 0 leaves "all pages".
// Copies, their collation and the reverse order as ticked there.
struct Pages {
    int first = 0;
    int last = 0;
    int copies = 1;
    bool collate = true;
    bool reverse = false;
};

// Records the next print dialog, then prints `pages` to `file` through the
// dialog's PDF choice or, when `file` is empty, cancels. `afterOk` runs once
// the dialog has taken its answer, before the job begins.
void AnswerPrintDialog(SeenPrintDialog &seen, const QString &file, std::function<void()> afterOk = {},
                       Pages pages = {}, std::function<void()> beforeOk = {})
{
    WhenModal([&seen, file, afterOk, pages, beforeOk](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        if (!dialog)
            return;
        seen.seen = true;
        seen.name = dialog->objectName();
        seen.title = dialog->windowTitle();
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (buttons && buttons->button(QDialogButtonBox::Ok))
            seen.printButton = buttons->button(QDialogButtonBox::Ok)->text();
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        QLineEdit *field = FileField(dialog);
        if (printers)
            seen.destination = printers->currentText();
        if (field)
            seen.fileName = field->text();
        if (file.isEmpty() || !printers || !field || !buttons) {
            dialog->reject();
            return;
        }
        // The PDF file comes after the printers, whatever printers the machine has.
        printers->setCurrentIndex(printers->count() - 1);
        field->setText(file);
        if (pages.first > 0) {
            auto *range = dialog->findChild<QRadioButton *>(QStringLiteral("printRange"));
            auto *from = dialog->findChild<QSpinBox *>(QStringLiteral("from"));
            auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("to"));
            if (!range || !from || !to) {
                dialog->reject();
                return;
            }
            range->setChecked(true);
            to->setValue(pages.last);
            from->setValue(pages.first);
        }
        auto *copies = dialog->findChild<QSpinBox *>(QStringLiteral("copies"));
        auto *collate = dialog->findChild<QCheckBox *>(QStringLiteral("collate"));
        auto *reverse = dialog->findChild<QCheckBox *>(QStringLiteral("reverse"));
        if (!copies || !collate || !reverse) {
            dialog->reject();
            return;
        }
        copies->setValue(pages.copies);
        collate->setChecked(pages.collate);
        reverse->setChecked(pages.reverse);
        if (beforeOk)
            beforeOk();
        buttons->button(QDialogButtonBox::Ok)->click();
        if (afterOk)
            afterOk();
    });
}

QImage Chart()
{
    QImage picture(335, 153, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    return picture;
}

} // namespace

class TestPrintWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    std::unique_ptr<TForm1> &form = fixture.window;
    std::unique_ptr<QTemporaryDir> folder;
    QString path(const QString &name) const { return folder->filePath(name); }

    void fillColumn(int column, const QStringList &values)
    {
        for (int r = 0; r < values.size(); ++r)
            form->table.setCell(column, r + 1, values[r]);
    }
    void pressCtrlI() { QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier); }
    // "Imprimir" answered with the PDF file and the pages given; false when
    // the dialog never came.
    bool PrintThroughDialog(const QString &file, Pages pages = {})
    {
        SeenPrintDialog seen;
        AnswerPrintDialog(seen, file, {}, pages);
        form->Imprimir1->trigger();
        return QTest::qWaitFor([&seen] { return seen.seen; });
    }
    static QStringList Numbers(int count)
    {
        QStringList values;
        for (int r = 1; r <= count; ++r)
            values << QString::number(r);
        return values;
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        QVERIFY(fixture.open());
    }
    void cleanup()
    {
        QCOMPARE(fixture.beeper.count, 0); // printing never beeps
        fixture.close();
    }

    void menuItemInGraphicModeOnly()
    {
        QCOMPARE(form->Imprimir1->objectName(), QStringLiteral("Imprimir1"));
        QCOMPARE(form->Imprimir1->text(), QStringLiteral("&Imprimir"));
        QCOMPARE(form->Imprimir1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QVERIFY(form->Ficheiro1->actions().contains(form->Imprimir1));
        QVERIFY(!form->Imprimir1->isEnabled());
        // Looking for printers waits for the first print.
        QVERIFY(!form->PrintDialog1);
        pressCtrlI();
        QVERIFY(!form->PrintDialog1);

        form->Grfica1Click();
        QVERIFY(form->Imprimir1->isEnabled());
        form->Standard1Click();
        QVERIFY(!form->Imprimir1->isEnabled());
    }

    // The chart and columns 1 and 3 as ticked, through Ctrl+I and the dialog's
    // own PDF file option.
    void printsChosenColumnsToPdf()
    {
        form->Grfica1Click();
        form->SetChartPicture(Chart());
        form->table.setCell(3, 0, QStringLiteral("Frequências"));
        fillColumn(1, {QStringLiteral("1,5"), QStringLiteral("abc"), QStringLiteral("3")});
        fillColumn(2, {QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("22")});
        fillColumn(3, {QStringLiteral("7"), QString(), QStringLiteral("9"), QStringLiteral("10")});
        form->CheckBox1->setChecked(true);
        form->CheckBox3->setChecked(true);

        const QString file = path(QStringLiteral("relatório.pdf"));
        SeenPrintDialog seen;
        AnswerPrintDialog(seen, file);
        pressCtrlI();
        QTRY_VERIFY(seen.seen);
        QCOMPARE(seen.name, QStringLiteral("PrintDialog1"));
        QVERIFY(QFileInfo::exists(file));

        const QList<PdfPage> pages = ReadPages(file);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(Rows(pages[0]), (QList<QStringList>{{"Coluna", "1", "Frequências"},
                                                     {"1,5", "7"},
                                                     {"abc"},
                                                     {"3", "9"}}));
        QCOMPARE(PdfPictures(file), QStringList{QStringLiteral("1 335 153 image")});
    }

    void dialogInPortuguese()
    {
        form->Grfica1Click();
        SeenPrintDialog seen;
        AnswerPrintDialog(seen, QString());
        form->Imprimir1->trigger();
        QTRY_VERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Imprimir"));
        QCOMPARE(seen.printButton, QStringLiteral("&Imprimir"));
        // The file offered first is named after the program, not "print.pdf".
        QCOMPARE(QFileInfo(seen.fileName).fileName(), QStringLiteral("Calculadora.pdf"));
    }

    void cancelPrintsNothing()
    {
        form->Grfica1Click();
        fillColumn(1, {QStringLiteral("1")});
        SeenPrintDialog seen;
        AnswerPrintDialog(seen, QString());
        form->Imprimir1->trigger();
        QTRY_VERIFY(seen.seen);
        QVERIFY(QDir(folder->path()).isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The second print offers the file of the first one again.
    void dialogKeepsTheChoice()
    {
        form->Grfica1Click();
        fillColumn(1, {QStringLiteral("1")});
        const QString file = path(QStringLiteral("primeiro.pdf"));
        SeenPrintDialog first;
        AnswerPrintDialog(first, file);
        form->Imprimir1->trigger();
        QTRY_VERIFY(first.seen);
        QVERIFY(QFileInfo::exists(file));

        SeenPrintDialog second;
        AnswerPrintDialog(second, QString());
        form->Imprimir1->trigger();
        QTRY_VERIFY(second.seen);
        QCOMPARE(second.fileName, file);
    }

    // The pages chosen in the dialog, counted in the whole report.
    void printsChosenPages()
    {
        form->Grfica1Click();
        fillColumn(1, Numbers(100));
        const QString whole = path(QStringLiteral("todas.pdf"));
        QVERIFY(PrintThroughDialog(whole));
        const QList<PdfPage> wholePages = ReadPages(whole);
        QCOMPARE(wholePages.size(), 2);

        const QString second = path(QStringLiteral("segunda.pdf"));
        QVERIFY(PrintThroughDialog(second, {2, 2}));
        const QList<PdfPage> pages = ReadPages(second);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(Rows(pages[0]), Rows(wholePages[1]));
        QCOMPARE(Rows(pages[0]).value(0), (QStringList{"Coluna", "1", "Coluna", "2", "Coluna", "3"}));
        QVERIFY(PdfPictures(second).isEmpty());
    }

    // Pages the report does not have: the box says how many it has, and
    // nothing is written, not even a blank page.
    void rangePastTheEndTold()
    {
        form->Grfica1Click();
        form->SetChartPicture(Chart());
        fillColumn(1, Numbers(100));
        const QString file = path(QStringLiteral("nenhuma.pdf"));
        SeenPrintDialog seen;
        SeenBox box;
        AnswerPrintDialog(seen, file, [&box] { CloseNextBox(box); }, {5, 6});
        form->Imprimir1->trigger();
        QTRY_VERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Calculadora"));
        QCOMPARE(box.text, QStringLiteral("O relatório tem 2 páginas: as páginas 5 a 6 não existem. Nada foi impresso."));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, 1);
        QVERIFY(!QFileInfo::exists(file));

        // A range reaching into the report prints what it holds of it.
        QVERIFY(PrintThroughDialog(file, {2, 6}));
        QCOMPARE(ReadPages(file).size(), 1);
    }

    // A PDF file makes no copies and keeps no order of its own: the pages go
    // into it as many times and in the order the dialog asked for.
    void printsCopiesAndOrderAsAsked()
    {
        form->Grfica1Click();
        form->SetChartPicture(Chart());
        fillColumn(1, Numbers(100));
        const QString once = path(QStringLiteral("uma.pdf"));
        QVERIFY(PrintThroughDialog(once));
        const QList<PdfPage> whole = ReadPages(once);
        QCOMPARE(whole.size(), 2);

        const QString file = path(QStringLiteral("cópias.pdf"));
        QVERIFY(PrintThroughDialog(file, {0, 0, 2, false, true}));
        const QList<PdfPage> pages = ReadPages(file);
        QCOMPARE(pages.size(), 4);
        // Last page first, each page twice in a row; the chart with each page 1.
        const int expected[] = {2, 2, 1, 1};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(Rows(pages[k]), Rows(whole[expected[k] - 1]));
        QCOMPARE(PdfPictures(file), (QStringList{QStringLiteral("3 335 153 image"), QStringLiteral("4 335 153 image")}));
    }

    // A file already there is replaced only when the user says so, asked in
    // Portuguese; "Não" leaves the dialog open and the file as it was.
    void asksBeforeReplacingAFile()
    {
        form->Grfica1Click();
        fillColumn(1, {QStringLiteral("1")});
        const QString file = path(QStringLiteral("relatório.pdf"));
        QVERIFY(PrintThroughDialog(file));
        const QByteArray first = [&file] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!first.isEmpty());
        fillColumn(1, Numbers(100));

        struct Asked {
            QString title, text, yes, no;
        };
        auto answer = [this](Asked &asked, QMessageBox::StandardButton choice) {
            WhenModal([this, &asked, choice](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                if (!box || !box->button(QMessageBox::Yes) || !box->button(QMessageBox::No))
                    return;
                asked = {box->windowTitle(), box->text(), box->button(QMessageBox::Yes)->text(),
                         box->button(QMessageBox::No)->text()};
                box->button(choice)->click();
                // Refused: the print dialog stays and is cancelled here.
                if (choice == QMessageBox::No)
                    QTimer::singleShot(0, form->PrintDialog1, &QDialog::reject);
            });
        };
        Asked refused;
        SeenPrintDialog kept;
        AnswerPrintDialog(kept, file, {}, {}, [&] { answer(refused, QMessageBox::No); });
        form->Imprimir1->trigger();
        QTRY_VERIFY(kept.seen);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(refused.text, QStringLiteral("%1 já existe.\nDeseja substituir?").arg(file));
        QCOMPARE(refused.title, QStringLiteral("Imprimir"));
        QCOMPARE(refused.yes, QStringLiteral("&Sim"));
        QCOMPARE(refused.no, QStringLiteral("&Não"));
        QFile unchanged(file);
        QVERIFY(unchanged.open(QIODevice::ReadOnly));
        QCOMPARE(unchanged.readAll(), first);
        unchanged.close();

        Asked accepted;
        SeenPrintDialog replaced;
        AnswerPrintDialog(replaced, file, {}, {}, [&] { answer(accepted, QMessageBox::Yes); });
        form->Imprimir1->trigger();
        QTRY_VERIFY(replaced.seen);
        QCOMPARE(accepted.text, refused.text);
        QCOMPARE(ReadPages(file).size(), 2);
    }

    // A job that cannot begin reaches the error report, and the next job prints.
    void failedJobReported()
    {
        form->Grfica1Click();
        fillColumn(1, {QStringLiteral("1")});
        // The folder goes between the dialog's check of the name and the job.
        const QString folderGone = path(QStringLiteral("pasta"));
        QVERIFY(QDir().mkpath(folderGone));
        const QString file = folderGone + QStringLiteral("/relatório.pdf");
        SeenPrintDialog seen;
        SeenBox box;
        AnswerPrintDialog(seen, file, [&box, folderGone] {
            QDir(folderGone).removeRecursively();
            CloseNextBox(box);
        });
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        form->Imprimir1->trigger();
        QTRY_VERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Calculadora"));
        QCOMPARE(box.text, QStringLiteral("Não foi possível escrever o ficheiro '%1'.").arg(file));
        QCOMPARE(box.icon, QMessageBox::Critical);

        const QString next = path(QStringLiteral("depois.pdf"));
        SeenPrintDialog again;
        AnswerPrintDialog(again, next);
        form->Imprimir1->trigger();
        QTRY_VERIFY(again.seen);
        QCOMPARE(Rows(ReadPages(next).value(0)),
                 (QList<QStringList>{{"Coluna", "1", "Coluna", "2", "Coluna", "3"}, {"1"}}));
    }
};

QTEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"

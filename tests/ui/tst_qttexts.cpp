// Qt's own dialogs speak Portuguese (Portugal) whatever the system language.
#include "ui/widgets/Grid.h"
#include "ui/platform/QtTexts.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileIconProvider>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <memory>

namespace {

// Every text a user reads in a window: captions of labels, buttons and frames.
QStringList ShownTexts(const QWidget *window)
{
    // The list starts with the window title, so callers check it together with the captions.
    QStringList texts{window->windowTitle()};
    // The search is recursive and does not test visibility, so texts on hidden pages count too.
    // Widgets outside the three kinds below, such as edit boxes, add nothing.
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (auto *label = qobject_cast<const QLabel *>(child))
            texts << label->text();
        else if (auto *button = qobject_cast<const QAbstractButton *>(child))
            texts << button->text();
        else if (auto *frame = qobject_cast<const QGroupBox *>(child))
            texts << frame->title();
    }
    return texts;
}

} // namespace

// Qt Test runs the private slots in order, and a slot ending in _data supplies the rows for the
// slot it is named after. The translations and the default locale are set once for the whole
// process in initTestCase(), and every later slot relies on them.
class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    // An American default locale is set first, so the decimal commas and the month name checked in
    // pageSetupNumbers() can only come from the call that follows.
    void initTestCase()
    {
        // Whatever the environment says, the program's texts win.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        numivo::InstallQtTexts();
        // The tests run after two installs, so a repeated call has to leave the texts and the
        // locale intact.
        numivo::InstallQtTexts(); // as every window test does again
    }

    void fileDialog_data()
    {
        // The enum travels as an int and is cast back in fileDialog(). The type given to QFETCH
        // must match the column's type.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("accept");
        QTest::newRow("save") << int(QFileDialog::AcceptSave) << "Gravar Como" << "&Gravar";
        QTest::newRow("open") << int(QFileDialog::AcceptOpen) << "Abrir" << "&Abrir";
    }
    void fileDialog()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, accept);
        // The dialog has no parent, so the unique_ptr is its only owner and deletes it when a
        // check returns early.
        std::unique_ptr<QFileDialog> dialog(
            numivo::ui::NewDataFileDialog(nullptr, QFileDialog::AcceptMode(mode), QString()));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        QCOMPARE(dialog->windowTitle(), title);
        // The children are found by the object names used in Qt's own widget dialog, so this
        // lookup and those below need that dialog and not the platform's native one.
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        const QList<QAbstractButton *> all = buttons->buttons();
        QStringList captions;
        for (const QAbstractButton *button : all)
            captions << button->text();
        // The captions are searched, not compared by position, because button order depends on the
        // platform style. The "&" of the mnemonic is part of the text.
        QVERIFY2(captions.contains(accept), qPrintable(captions.join(u'|')));
        QVERIFY2(captions.contains(QStringLiteral("Cancelar")), qPrintable(captions.join(u'|')));

        const struct {
            const char *name;
            const char *text;
        } labels[] = {
            {"lookInLabel", "Procurar em:"},
            {"fileNameLabel", "&Nome do Ficheiro:"},
            {"fileTypeLabel", "Ficheiros do tipo:"},
        };
        for (const auto &expected : labels) {
            auto *label = dialog->findChild<QLabel *>(QLatin1String(expected.name));
            // A failed QVERIFY2 leaves the test function, so the null label is never dereferenced
            // on the next line.
            QVERIFY2(label, expected.name);
            QCOMPARE(label->text(), QString::fromUtf8(expected.text));
        }
        // The tool buttons' hints and the heading of the file list.
        const QStringList tips = [&] {
            QStringList list;
            for (const QWidget *child : dialog->findChildren<QWidget *>())
                list << child->toolTip();
            return list;
        }();
        // The expected texts are UTF-8: read as Latin-1, the "ã" of "Pasta Mãe" would become two
        // characters and never match.
        for (const char *tip : {"Recuar", "Seguinte", "Pasta Mãe", "Criar Nova Pasta", "Vista Abreviada", "Vista Detalhada"})
            QVERIFY2(tips.contains(QString::fromUtf8(tip)), tip);
        auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(list && list->model());
        QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tamanho"));
        // The type name for a folder is given only for one that exists, hence a real temporary
        // directory.
        QTemporaryDir folder;
        QCOMPARE(QFileIconProvider().type(QFileInfo(folder.path())), QStringLiteral("Pasta"));
        const QStringList shown = ShownTexts(dialog.get());
        for (const char *english : {"Look in:", "File name:", "Files of type:", "Save", "Open", "Cancel"})
            QVERIFY2(!shown.contains(QLatin1String(english)), english);
    }

    void messageBoxButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("OK") << int(QMessageBox::Ok) << "OK";
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "Cancelar";
        QTest::newRow("Yes") << int(QMessageBox::Yes) << "&Sim";
        QTest::newRow("No") << int(QMessageBox::No) << "&Não";
        // No mnemonic is expected here, while the file dialog's accept button has "&Gravar": the
        // two captions are separate texts.
        QTest::newRow("Save") << int(QMessageBox::Save) << "Gravar";
        QTest::newRow("Close") << int(QMessageBox::Close) << "Fechar";
    }
    void messageBoxButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Calculadora"), QStringLiteral("Teste."),
                        QMessageBox::StandardButton(button));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // button() returns null for a button the box doesn't have, so this check must precede the
        // text comparison.
        QVERIFY(box.button(QMessageBox::StandardButton(button)));
        QCOMPARE(box.button(QMessageBox::StandardButton(button))->text(), text);
    }

    // Right-click menus of the edit boxes and of the information panel.
    void contextMenus()
    {
        QLineEdit edit;
        // The caller owns the menu returned here. Being declared after the edit box, it is
        // destroyed first, before its parent could delete it.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        // An action's text may carry its shortcut after a tab: "&Desfazer\tCtrl+Z" is cut to
        // "&Desfazer".
        for (const QAction *action : menu->actions())
            items << action->text().section(u'\t', 0, 0);
        for (const char *text : {"&Desfazer", "Cor&tar", "&Copiar", "Co&lar", "Apagar"})
            QVERIFY2(items.contains(QString::fromUtf8(text)), qPrintable(items.join(u'|')));
        // The panel's texts are looked up directly, with no widget. translate() returns the source
        // text when it finds no translation, so a missing one shows up as "Select All".
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"), QStringLiteral("Selecionar tudo"));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Copiar"));
    }

    // The printed report's dialog comes up in Portuguese the same way.
    void printDialog()
    {
        // The dialog keeps a pointer to the printer, so the printer is declared first and outlives
        // it.
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QStringList shown = ShownTexts(&dialog);
        for (const char *text : {"Imprimir", "Impressora", "&Nome:", "P&ropriedades", "Cópias:", "&Opções >>",
                                 "Cancelar"})
            QVERIFY2(shown.contains(QString::fromUtf8(text)), qPrintable(QString::fromUtf8(text) + QStringLiteral(" | ") + shown.join(u'|')));
        for (const char *english : {"Print", "Printer", "Properties", "Copies", "Cancel"})
            QVERIFY2(!shown.contains(QLatin1String(english)), english);
        dialog.reject();
    }

    // Qt's measurements and dates follow Portugal as well, not the environment.
    void pageSetupNumbers()
    {
        QPrinter printer(QPrinter::HighResolution);
        // PDF output lets the page setup work without an installed printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QPageSetupDialog dialog(&printer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList values;
        // Only visible boxes are collected, so the check covers the numbers a user can see.
        for (const QDoubleSpinBox *box : dialog.findChildren<QDoubleSpinBox *>())
            if (box->isVisible())
                values << box->text();
        // Without this check an empty list would pass the loop below with nothing compared.
        QVERIFY(!values.isEmpty());
        // Each value needs a decimal comma and no point: "12,5" passes, while "12.5" and "12" both
        // fail.
        for (const QString &value : values)
            QVERIFY2(value.contains(u',') && !value.contains(u'.'), qPrintable(values.join(u'|')));
        dialog.reject();
        // A default-constructed QLocale takes the process default, so this shows that the install
        // replaced the American one, which would give "22 Dec".
        QCOMPARE(QLocale().toString(QDate(2026, 12, 22), QStringLiteral("d MMM")), QStringLiteral("22 dez."));
    }

};

// The macro supplies main() with a QApplication, which the widgets need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(QtTextsTest)
#include "tst_qttexts.moc"

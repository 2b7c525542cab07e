// What a screen reader finds in the windows: every control that takes the
// focus carries the name a sighted user reads on or beside it.
#include "WindowFixture.h"
#include "core/Errors.h"
#include "ui/widgets/Grid.h"
#include "ui/dialogs/SomaCol.h"
#include "ui/dialogs/about.h"
#include "ui/dialogs/desvpadr.h"
#include "ui/dialogs/duaslistas.h"
#include "ui/dialogs/escolha.h"
#include "ui/dialogs/headers.h"
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QString SpokenName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

// "objectName=spoken name" of every control of the window that Tab reaches.
QStringList FocusStops(QWidget *window)
{
    QStringList stops;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // isVisibleTo(window) asks whether the control would show if the window did. The dialog
        // test examines windows it has not shown, and isVisible() would be false for their whole
        // content. Testing the TabFocus bit keeps StrongFocus controls, which contain it, and
        // drops ClickFocus ones.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        stops << widget->objectName() + u'=' + SpokenName(widget);
    }
    // Sorted by text, so the result does not depend on creation or Tab order. Expected lists must
    // be written sorted too: "BitBtn2=…" comes before "CheckBox1=…".
    stops.sort();
    return stops;
}

// The menu's items as a screen reader finds them: "name" or "name (off)" for a
// disabled one, "-" for a separator; hidden items are left out.
QStringList SpokenItems(QMenu *menu)
{
    QStringList items;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
    // Without an interface the loop does not start and the list comes back empty, which a caller
    // sees as a failed comparison.
    for (int i = 0; face && i < face->childCount(); ++i) {
        QAccessibleInterface *item = face->child(i);
        if (item->state().invisible)
            continue;
        // Separators are told by their role, not by an empty name, so an item that lost its text
        // would show up as an empty entry rather than as "-".
        if (item->role() == QAccessible::Separator)
            items << QStringLiteral("-");
        else
            items << item->text(QAccessible::Name) + (item->state().disabled ? QStringLiteral(" (off)") : QString());
    }
    return items;
}

// Finds an item by its exact spoken name, without the " (off)" that SpokenItems adds, so a
// disabled item is found under its plain name. The first match wins; nullptr means no match or no
// interface, and callers check for it before use.
QAccessibleInterface *SpokenItem(QMenu *menu, const QString &name)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; face && i < face->childCount(); ++i)
        if (face->child(i)->text(QAccessible::Name) == name)
            return face->child(i);
    return nullptr;
}

} // namespace

// Each test function, and each row of a data-driven one, runs between init() and cleanup(), so it
// starts with a freshly opened window in the Standard mode. Tests that need the table or the chart
// first switch to the graphic mode with SpeedButton19.
class AccessibilityTest : public QObject {
    Q_OBJECT

    WindowFixture f;

private slots:
    // cleanup() closes the window after each test; without this, closing the last window would ask
    // the application to quit while tests are still to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    // The names expected here are the visible texts: a button's caption, or for an edit box the
    // label beside it, colon included. The lists are complete, so a control that newly takes Tab
    // in one of these dialogs needs an entry, placed in sorted order.
    void dialogFocusStops_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("column choice") << "Escolher"
                                       << QStringList{"BitBtn1=Aceitar", "BitBtn2=Cancelar", "RadioButton1=Coluna 1",
                                                      "RadioButton2=Coluna 2", "RadioButton3=Coluna 3"};
        QTest::newRow("titles") << "Heads"
                                << QStringList{"BitBtn1=OK", "BitBtn2=Cancelar", "Edit1=Coluna 1:", "Edit2=Coluna 2:",
                                               "Edit3=Coluna 3:"};
        QTest::newRow("about") << "AboutX" << QStringList{"BitBtn1=OK"};
        QTest::newRow("two columns") << "TwoLists"
                                     << QStringList{"BitBtn1=Aceitar", "BitBtn2=Cancelar", "CheckBox1=Coluna 1",
                                                    "CheckBox2=Coluna 2", "CheckBox3=Coluna 3"};
        QTest::newRow("standard deviation")
            << "Desvio"
            << QStringList{"BitBtn1=Cancelar", "CheckBox1=Coluna 1", "CheckBox2=Coluna 2", "CheckBox3=Coluna 3",
                           "SpeedButton1=Desvio padrão da amostra", "SpeedButton2=Desvio padrão da população"};
        QTest::newRow("column totals") << "SomaDasColunas" << QStringList{"BitBtn1=Aceitar"};
    }
    void dialogFocusStops()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, stops);
        // The dialogs are built without a parent and are not shown. A new row needs its own branch
        // below: a name that matches none of them ends up testing TAboutX.
        std::unique_ptr<QDialog> window;
        if (dialog == QLatin1String("Escolher"))
            window = std::make_unique<TEscolher>();
        else if (dialog == QLatin1String("Heads"))
            window = std::make_unique<THeads>();
        else if (dialog == QLatin1String("TwoLists"))
            window = std::make_unique<TTwoLists>();
        else if (dialog == QLatin1String("Desvio"))
            window = std::make_unique<TDesvio>();
        else if (dialog == QLatin1String("SomaDasColunas"))
            window = std::make_unique<TSomaDasColunas>();
        else
            window = std::make_unique<TAboutX>();
        QCOMPARE(FocusStops(window.get()), stops);
    }

    // Each title box is read by its own label, also while it holds the focus.
    void titleBoxesReadTheirLabels()
    {
        THeads dialog;
        // The third title is empty on purpose of the check: its box must still be read as "Coluna
        // 3:", so the name cannot come from the content.
        dialog.setTitles({QStringLiteral("Idade"), QStringLiteral("Altura"), QString()});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The two arrays run in parallel: edits[i] belongs to labels[i], and the loop relies on
        // that order.
        const std::array<QLineEdit *, 3> edits{dialog.Edit1, dialog.Edit2, dialog.Edit3};
        const std::array<QObject *, 3> labels{dialog.Label1, dialog.Label2, dialog.Label3};
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(edits[i]);
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::EditableText);
            QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Coluna %1:").arg(i + 1));
            // The label is known as the box's own (the frame labels all three).
            QList<QObject *> byLabels;
            // Asks for the objects that label this box. The list may hold more than one, since the
            // surrounding frame counts as a label too, hence contains() rather than a comparison
            // of the whole list.
            for (const auto &relation : face->relations(QAccessible::Label))
                byLabels << relation.first->object();
            QVERIFY(byLabels.contains(labels[i]));
            // For i = 1 this wants Label2 in the list and Label1 and Label3 out of it, so a box
            // tied to a neighbour's label fails.
            for (QObject *other : labels)
                QCOMPARE(byLabels.contains(other), other == labels[i]);
        }
        // What the user typed is the Value and stays apart from the Name, which is the label.
        QCOMPARE(QAccessible::queryAccessibleInterface(dialog.Edit1)->text(QAccessible::Value), QStringLiteral("Idade"));
    }

    void errorReportFocusStops()
    {
        QStringList stops;
        // Must be set up before RunGuarded: the error box is modal and holds that call until this
        // callback presses OK. The stops are collected first, while the box is still open.
        WhenModal([&stops](QWidget *modal) {
            stops = FocusStops(modal);
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                box->button(QMessageBox::Ok)->click();
        });
        f.window->RunGuarded([] { throw numivo::ConvertError(QStringLiteral("ERRO")); });
        // The count comes first because first() below needs a list that is not empty; a failed
        // QCOMPARE leaves the function.
        QCOMPARE(stops.size(), 1);
        // Compares just the end of the entry, leaving the button's object name open.
        QVERIFY2(stops.first().endsWith(QLatin1String("=OK")), qPrintable(stops.join(u'|')));
    }

    // Both pop-up menus open from the keyboard where their commands apply, with
    // the first usable item chosen, which a screen reader finds focused.
    void popUpFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("chosen");
        // The first item is disabled and the second is a separator, so the first usable one is the
        // copy command, which the grid rows expect as chosen.
        const QStringList grid{"Repor os últimos valores (off)", "-", "Copiar para o 'Clipboard'", "Colar"};
        const QStringList chart{"Copiar o gráfico para o 'Clipboard'", "-", "Gráfico com coordenadas (off)",
                                "Gravar gráfico como… (off)", "-", "Ouvir o gráfico (off)",
                                "Ver como tabela (off)"};
        // The Menu key and Shift+F10 must give the same menu with the same choice. Key and
        // modifiers travel as int and are cast back where the key is sent.
        QTest::newRow("grid, Menu key") << "Grid" << int(Qt::Key_Menu) << 0 << grid << "Copiar para o 'Clipboard'";
        QTest::newRow("grid, Shift+F10") << "Grid" << int(Qt::Key_F10) << int(Qt::ShiftModifier) << grid
                                         << "Copiar para o 'Clipboard'";
        QTest::newRow("chart, Menu key") << "Image1" << int(Qt::Key_Menu) << 0 << chart
                                         << "Copiar o gráfico para o 'Clipboard'";
        QTest::newRow("chart, Shift+F10") << "Image1" << int(Qt::Key_F10) << int(Qt::ShiftModifier) << chart
                                          << "Copiar o gráfico para o 'Clipboard'";
    }
    void popUpFromTheKeyboard()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, items);
        QFETCH(QString, chosen);
        TForm1 &w = *f.window;
        // The grid and the chart belong to the graphic mode and cannot take the focus before this
        // switch.
        f.click(QStringLiteral("SpeedButton19"));
        const bool grid = control == QLatin1String("Grid");
        // The cast gives both branches of the conditional a common type, as Grid and Image1 are
        // pointers to different classes.
        QWidget *target = grid ? static_cast<QWidget *>(w.Grid) : w.Image1;
        QMenu *menu = grid ? w.PopupMenu2 : w.PopupMenu1;
        if (grid) {
            // The current cell decides where the menu opens, which is checked further down.
            w.Grid->setCurrentCell(2, 3);
            // Something to paste, so every item is offered.
            QGuiApplication::clipboard()->setText(QStringLiteral("1"));
        }
        target->setFocus();
        // Focus may arrive with a later event, so this waits for it; a key sent earlier would not
        // test the focused control.
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QVERIFY(menu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), menu);
        if (grid) {
            const QRect cell = w.Grid->visualRect(w.Grid->currentIndex());
            // QRect::bottomLeft() is still inside the cell, so one pixel is added: a cell with top
            // 40 and height 20 has its bottom at 59, and the menu starts at 60. visualRect() is in
            // viewport coordinates, therefore the viewport does the mapping.
            QCOMPARE(menu->pos(), w.Grid->viewport()->mapToGlobal(cell.bottomLeft() + QPoint(0, 1)));
        }
        QCOMPARE(SpokenItems(menu), items);
        QAccessibleInterface *item = SpokenItem(menu, chosen);
        QVERIFY(item);
        // The chosen item must be focused for the screen reader as well as active in the menu,
        // which the next check covers.
        QVERIFY(item->state().focused);
        // QAction::text() still holds the '&' of the mnemonic, which the spoken name lacks.
        QCOMPARE(menu->activeAction()->text().remove(u'&'), chosen);
        // The arrow keys start from the chosen item; Escape closes the menu.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }

    // A screen reader activates an item: it runs and the menu closes.
    void popUpItemActivated()
    {
        TForm1 &w = *f.window;
        f.click(QStringLiteral("SpeedButton19"));
        // The first argument is the column and the second the row; row 0 holds the headings. The
        // "2" in column 2 is there to show that a neighbouring column is not copied.
        w.table.setCell(1, 1, QStringLiteral("1"));
        w.table.setCell(2, 1, QStringLiteral("2"));
        w.Grid->setCurrentCell(1, 1);
        w.Grid->setFocus();
        QTRY_VERIFY(w.Grid->hasFocus());
        // Emptied first, so that text left by an earlier test cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(w.Grid, Qt::Key_Menu);
        QVERIFY(w.PopupMenu2->isVisible());
        QAccessibleInterface *copy = SpokenItem(w.PopupMenu2, QStringLiteral("Copiar para o 'Clipboard'"));
        QVERIFY(copy && copy->actionInterface());
        QVERIFY(copy->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        copy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Heading and cell of column 1: a tab follows each cell and a line break each row. The "2"
        // of the next column is absent.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Coluna 1\t\n1\t\n"));
        QTRY_VERIFY(!w.PopupMenu2->isVisible());
        // A disabled item does nothing.
        QTest::keyClick(w.Grid, Qt::Key_Menu);
        QAccessibleInterface *restore = SpokenItem(w.PopupMenu2, QStringLiteral("Repor os últimos valores"));
        QVERIFY(restore && restore->state().disabled);
        // Changed while the menu is open, so a restore that ran after all would have a value to
        // overwrite; the "5" must stay.
        w.table.setCell(1, 1, QStringLiteral("5"));
        restore->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.table.cell(1, 1), QStringLiteral("5"));
        QVERIFY(w.PopupMenu2->isVisible());
        // The disabled item left the menu open, so the test closes it itself.
        w.PopupMenu2->hide();
    }

    // The main menus the same way: an item a screen reader activates closes its menu.
    void mainMenuItemActivated()
    {
        TForm1 &w = *f.window;
        // Alt+C opens the menu by its mnemonic. The window is still in the Standard mode, which is
        // why "Nomear colunas" is expected disabled.
        QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(w.Calculadora1->isVisible());
        QCOMPARE(SpokenItems(w.Calculadora1),
                 (QStringList{"Standard", "Gráfica", "-", "Nomear colunas (off)"}));
        QAccessibleInterface *graphic = SpokenItem(w.Calculadora1, QStringLiteral("Gráfica"));
        QVERIFY(graphic && graphic->actionInterface());
        graphic->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The item must have switched the mode as well as closed its menu; 1 is the graphic mode.
        QCOMPARE(int(w.GraphicMode), 1);
        QTRY_VERIFY(!w.Calculadora1->isVisible());
    }

    // The keypad buttons are missing from this list because Tab does not stop at them, unlike the
    // two SpeedButtons of the standard deviation dialog. What remains are the six controls of the
    // graphic area.
    void mainWindowFocusStops()
    {
        f.click(QStringLiteral("SpeedButton19"));
        QCOMPARE(FocusStops(f.window.get()),
                 (QStringList{"CheckBox1=Coluna 1", "CheckBox2=Coluna 2", "CheckBox3=Coluna 3", "Grid=Tabela de dados",
                              "Image1=Gráfico", "RichEdit1=Informações"}));
    }
};

// Supplies main() with a QApplication and runs the slots of the class. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"

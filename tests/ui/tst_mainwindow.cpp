// The main window: start state, the two modes, closing, shortcuts, the error
// report and the information panel.
#include "WindowFixture.h"
#include "core/Errors.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Logo.h"
#include "ui/dialogs/SomaCol.h"
#include "ui/dialogs/desvpadr.h"
#include "ui/dialogs/duaslistas.h"
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

namespace {

// Keys that work in the Standard mode and are disabled in the graphic one; verifyMode() checks
// both directions.
const QStringList OperatorKeys{"SpeedButton13", "SpeedButton14", "SpeedButton15",
                               "SpeedButton16", "SpeedButton20", "SpeedButton21"};
// Keys that stay enabled in both modes. SpeedButton19, the mode key itself, must be among them, or
// there would be no way back by key.
const QStringList AlwaysOnKeys{"SpeedButton1",  "SpeedButton2",  "SpeedButton3",  "SpeedButton4",
                               "SpeedButton5",  "SpeedButton6",  "SpeedButton7",  "SpeedButton8",
                               "SpeedButton9",  "SpeedButton10", "SpeedButton11", "SpeedButton12",
                               "SpeedButton17", "SpeedButton18", "SpeedButton28", "SpeedButton19"};

} // namespace

// Each test, and each data row, gets its own window from init(). Most tests drive it through the
// fixture and finish with verifyMode(), which holds the full description of the two modes. Tests
// that need a window not yet activated close the fixture's one and put their own into f.window, so
// the helpers and cleanup() work on that.
class MainWindowTest : public QObject {
    Q_OBJECT

    WindowFixture f;

    // Checks what has to change together when the mode changes: size, menu marks, enabled keys and
    // items, and the two flags. A failing check returns from this helper but not from the test
    // that called it; the test is still reported as failed.
    void verifyMode(bool graphic)
    {
        TForm1 &w = *f.window;
        const QSize client = graphic ? QSize(653, 365) : QSize(216, 207);
        // Waits, since the layout may reach the new size a few events after the switch. The checks
        // below rely on it having settled.
        QTRY_COMPARE(w.centralWidget()->size(), client);
        QCOMPARE(w.centralWidget()->y(), w.menuBar()->height());
        // The menu bar comes on top of the client area: with a bar 22 pixels high the Standard
        // window measures 216 x 229.
        QCOMPARE(w.size(), QSize(client.width(), client.height() + w.menuBar()->height()));
        // Equal limits mean the user cannot resize the window in either mode.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.Standard1->isChecked(), !graphic);
        QCOMPARE(w.Grfica1->isChecked(), graphic);
        for (const QString &name : OperatorKeys)
            QVERIFY2(f.key(name)->isEnabled() == !graphic, qPrintable(name));
        for (const QString &name : AlwaysOnKeys)
            QVERIFY2(f.key(name)->isEnabled(), qPrintable(name));
        // The file and column commands work on the table, so they are usable in the graphic mode
        // alone.
        for (QAction *item : {w.Novo1, w.Abrir1, w.Gravar1, w.Imprimir1, w.Nomearcolunas1})
            QVERIFY2(item->isEnabled() == graphic, qPrintable(item->objectName()));
        QVERIFY(w.FecharOFF1->isEnabled());
        QCOMPARE(int(w.GraphicMode), graphic ? 1 : 0);
        // This flag goes with the mode and not with the keyboard focus: after a switch to the
        // graphic mode it is 1 although CheckBox1 has the focus.
        QCOMPARE(int(w.GridHasFocus), graphic ? 1 : 0);
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void startState()
    {
        TForm1 &w = *f.window;
        QCOMPARE(w.objectName(), QStringLiteral("Form1"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Numivo v1.0"));
        QCOMPARE(w.pos(), QPoint(74, 153));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        verifyMode(false);
        QCOMPARE(f.upper(), QString());
        // The lower display shows the decimal comma even for whole numbers, so 42 typed below
        // reads "42,".
        QCOMPARE(f.lower(), QStringLiteral("0,"));
        QCOMPARE(f.indicator(), QString());
        // cell() takes the column first, then the row: row 0 holds the column headings and column
        // 0 the row numbers.
        QCOMPARE(w.table.cell(1, 0), QStringLiteral("Coluna 1"));
        QCOMPARE(w.table.cell(3, 0), QStringLiteral("Coluna 3"));
        QCOMPARE(w.table.cell(0, 200), QStringLiteral("200"));
        QVERIFY(w.Image1->pixmap().isNull());
        QVERIFY(w.RichEdit1->toPlainText().isEmpty());
        // Asked relative to the window, so the answer concerns the two buttons' own state.
        QVERIFY(!w.findChild<QWidget *>("SpeedButton37")->isVisibleTo(&w));
        QVERIFY(!w.findChild<QWidget *>("SpeedButton38")->isVisibleTo(&w));
        // Nothing of the hidden area holds the focus, so the keyboard drives the calculator.
        QVERIFY(!w.Grid->hasFocus());
        QTest::keyClicks(&w, "42");
        QCOMPARE(f.lower(), QStringLiteral("42,"));
    }

    // Where the activation comes late, the first click still finds the start state made.
    void firstInputBeforeActivation()
    {
        // The fixture's window has been through its activation, so it is replaced by one that is
        // shown but not activated.
        f.close();
        f.window = std::make_unique<TForm1>();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The case under test needs a window that is exposed but inactive. Where the system
        // activates it at once there is nothing to test, and the row is skipped rather than
        // failed.
        if (f.window->isActiveWindow())
            QSKIP("the window system activated the window at once");
        // An empty heading proves that the start state has not been made yet; without this check
        // the next steps could pass for the wrong reason.
        QCOMPARE(f.window->table.cell(1, 0), QString());
        f.click("SpeedButton19");
        QCOMPARE(f.window->table.cell(1, 0), QStringLiteral("Coluna 1"));
        verifyMode(true);
        // The late activation itself changes nothing any more.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        verifyMode(true);
    }

    // Whatever switched the mode before the first activation, the window ends
    // up whole in that mode, with the start state made.
    void modeBeforeFirstActivation_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("graphic");
        // The second column is the mode the window must end in, not the one it starts in. The last
        // row switches twice and so ends in the Standard mode.
        QTest::newRow("mode key") << "click" << true;
        QTest::newRow("mode key pressed by a screen reader") << "press" << true;
        QTest::newRow("Gráfica by a screen reader") << "menu" << true;
        QTest::newRow("mode handler outside the guard") << "handler" << true;
        QTest::newRow("there and back") << "handler twice" << false;
    }
    void modeBeforeFirstActivation()
    {
        QFETCH(QString, how);
        QFETCH(bool, graphic);
        f.close();
        f.window = std::make_unique<TForm1>();
        // This window is built by hand, so it is given the fixture's beeper here.
        f.window->setBeeper(&f.beeper);
        TForm1 &w = *f.window;
        QCOMPARE(w.table.cell(1, 0), QString()); // not activated yet
        if (how == QLatin1String("click")) {
            // The window has not been shown at this point, so the routes below switch the mode
            // before the window has its start state.
            w.SpeedButton19->click();
        } else if (how == QLatin1String("press")) {
            QAccessibleInterface *key = QAccessible::queryAccessibleInterface(w.SpeedButton19);
            QVERIFY(key && key->actionInterface());
            key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else if (how == QLatin1String("menu")) {
            w.Grfica1->trigger();
        } else {
            // Calls the handler directly, past the button and the menu item, so nothing that those
            // routes do beforehand can help here.
            w.SpeedButton19Click();
            if (how == QLatin1String("handler twice"))
                w.SpeedButton19Click();
        }
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Headings and row numbers must be there after activation, and making them must not have
        // put the mode back.
        QCOMPARE(w.table.cell(1, 0), QStringLiteral("Coluna 1"));
        QCOMPARE(w.table.cell(0, 200), QStringLiteral("200"));
        verifyMode(graphic);
        // and it still switches as usual
        f.click("SpeedButton19");
        // One more switch leads to the opposite mode: the row that went there and back now ends in
        // the graphic one.
        verifyMode(!graphic);
    }

    // Positions are relative to the central widget, so the menu bar's height does not enter. The
    // window is in the Standard mode, yet controls beyond its 216 x 207 area, such as the grid at
    // x = 219, are checked too, since their geometry does not depend on being in view.
    void controlsInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("display upper") << "Label1" << QRect(30, 16, 170, 16);
        QTest::newRow("display lower") << "Label2" << QRect(14, 34, 186, 16);
        QTest::newRow("indicator") << "Label3" << QRect(14, 16, 17, 16);
        QTest::newRow("7") << "SpeedButton1" << QRect(14, 68, 25, 25);
        QTest::newRow("%+") << "SpeedButton21" << QRect(177, 170, 24, 25);
        QTest::newRow("mode key") << "SpeedButton19" << QRect(117, 166, 55, 29);
        QTest::newRow("OFF shape") << "Shape1" << QRect(174, 66, 31, 29);
        QTest::newRow("OFF label") << "Label4" << QRect(178, 74, 24, 15);
        QTest::newRow("grid") << "Grid" << QRect(219, 9, 349, 154);
        QTest::newRow("info panel") << "RichEdit1" << QRect(6, 222, 205, 115);
        QTest::newRow("chart") << "Image1" << QRect(224, 200, 335, 153);
        QTest::newRow("charts group") << "GroupBox1" << QRect(565, 200, 81, 80);
        QTest::newRow("histogram") << "SpeedButton34" << QRect(609, 324, 35, 25);
        QTest::newRow("logo") << "GIFImage1" << QRect(573, 9, 76, 139);
        QTest::newRow("about logo") << "GIFImage2" << QRect(573, 150, 76, 45);
    }
    void controlsInPlace()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        auto *widget = f.window->findChild<QWidget *>(name);
        QVERIFY(widget);
        // mapTo() adds up the offsets of the parents in between, so a control nested in another is
        // still measured from the central widget.
        QCOMPARE(QRect(widget->mapTo(f.window->centralWidget(), QPoint(0, 0)), widget->size()), place);
    }

    void displayColours()
    {
        for (QLabel *label : {f.window->Label1, f.window->Label2, f.window->Label3}) {
            // The background is read from the drawn image, near the corner. The text colours below
            // come from the palette, because smoothed glyphs have no single pixel colour to
            // compare.
            const QImage shot = label->grab().toImage();
            QCOMPARE(shot.pixelColor(2, 2), QColor(Qt::black));
        }
        QCOMPARE(f.window->Label2->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(f.window->Label3->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QVERIFY(f.window->Label2->alignment() & Qt::AlignRight);
    }

    void modeSwitches_data()
    {
        QTest::addColumn<QString>("steps"); // t toggle key, g "&Gráfica", s "&Standard"
        QTest::addColumn<bool>("graphic");
        QTest::newRow("toggle once") << "t" << true;
        QTest::newRow("toggle twice") << "tt" << false;
        QTest::newRow("toggle three times") << "ttt" << true;
        // Choosing the current mode again in the menu changes nothing, whereas the toggle key
        // flips the mode at each press: "gg" stays graphic, "tt" is back at Standard.
        QTest::newRow("Gráfica twice") << "gg" << true;
        QTest::newRow("Standard at start") << "s" << false;
        QTest::newRow("Gráfica then toggle") << "gt" << false;
        QTest::newRow("Standard then toggle") << "st" << true;
        QTest::newRow("Gráfica, Standard") << "gs" << false;
    }
    void modeSwitches()
    {
        QFETCH(QString, steps);
        QFETCH(bool, graphic);
        for (QChar step : steps) {
            // Letters other than t and g count as "&Standard".
            if (step == u't')
                f.click("SpeedButton19");
            else
                (step == u'g' ? f.window->Grfica1 : f.window->Standard1)->trigger();
        }
        verifyMode(graphic);
    }

    // The Standard window ends below the keypad and left of the table: not a
    // pixel of the graphic area shows at its edges.
    void standardModeShowsOnlyTheCalculator()
    {
        TForm1 &w = *f.window;
        const QRect shown = w.centralWidget()->rect();
        // Makes sure the window is not cut too small; the loop below covers the opposite mistake,
        // a window that shows too much.
        QVERIFY(shown.contains(w.Bevel2->geometry())); // the whole keypad
        QStringList calculator{"Bevel1", "Bevel2", "Label1", "Label2", "Label3", "Label4", "Shape1", "SpeedButton19"};
        calculator += OperatorKeys;
        calculator += AlwaysOnKeys;
        // Direct children only, because geometry() is relative to the parent: a nested control's
        // rectangle would be compared in the wrong coordinates.
        for (QWidget *control : w.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (calculator.contains(control->objectName()) || !control->isVisibleTo(&w))
                continue;
            // The grid starts at x = 219 and the visible area ends at 215, so they do not meet.
            // Moving a graphic control or widening the Standard window can break this.
            QVERIFY2(!shown.intersects(control->geometry()), qPrintable(control->objectName()));
        }
    }

    void tableAndPanelSurviveSwitches()
    {
        TForm1 &w = *f.window;
        w.table.setCell(1, 1, QStringLiteral("3,5"));
        w.infoPanel().appendLine(QStringLiteral("linha"));
        for (int i = 0; i < 3; ++i)
            f.click("SpeedButton19");
        // The fourth switch; an even number brings the window back to the Standard mode, where the
        // contents must still be held.
        f.click("SpeedButton19");
        QCOMPARE(w.table.cell(1, 1), QStringLiteral("3,5"));
        QCOMPARE(w.RichEdit1->toPlainText(), QStringLiteral("linha"));
    }

    // The Standard mode hides the graphic area: nothing there takes the focus or keys.
    void standardModeKeepsHiddenControlsUnfocused()
    {
        TForm1 &w = *f.window;
        // Six presses, as many as the graphic area has Tab stops, so a hidden control still in the
        // Tab chain would get its turn.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(&w, Qt::Key_Tab);
        QWidget *focused = w.focusWidget();
        // Having no focused control is fine. Otherwise its top left corner must lie within the
        // visible area.
        QVERIFY2(!focused || w.centralWidget()->rect().contains(focused->mapTo(w.centralWidget(), QPoint(0, 0))),
                 focused ? qPrintable(focused->objectName()) : "");
        QCOMPARE(int(w.GridHasFocus), 0);
        // After the Tabs the keyboard must still reach the calculator.
        QTest::keyClicks(&w, "7");
        QCOMPARE(f.lower(), QStringLiteral("7,"));

        // Back in the graphic mode the first check box has the focus again.
        f.click("SpeedButton19");
        QTRY_VERIFY(w.CheckBox1->hasFocus());
        // The hidden controls lose their focus policy in the Standard mode, so its return has to
        // be checked along with the focus itself.
        QCOMPARE(w.CheckBox1->focusPolicy(), Qt::StrongFocus);
    }

    void focusReturnsWhereItWas()
    {
        TForm1 &w = *f.window;
        f.click("SpeedButton19");
        w.RichEdit1->setFocus();
        QTRY_VERIFY(w.RichEdit1->hasFocus());
        f.click("SpeedButton19");
        QVERIFY(!w.RichEdit1->hasFocus());
        // Taking the focus away is not enough: with NoFocus the hidden panel cannot get it back
        // through Tab or a click.
        QCOMPARE(w.RichEdit1->focusPolicy(), Qt::NoFocus);
        f.click("SpeedButton19");
        // The panel, and not the first check box, gets the focus: the window has to remember which
        // control had it when the graphic mode was left.
        QTRY_VERIFY(w.RichEdit1->hasFocus());
    }

    void graphicModeTabOrder()
    {
        TForm1 &w = *f.window;
        w.Grfica1->trigger();
        QTRY_VERIFY(w.CheckBox1->hasFocus());
        // Starts after CheckBox1, which already has the focus, and ends with it to show that the
        // chain closes. Tab must therefore leave the grid and the panel instead of moving between
        // cells or being taken as text.
        const QList<QWidget *> expected{w.CheckBox2, w.CheckBox3, w.Grid, w.Image1, w.RichEdit1, w.CheckBox1};
        for (QWidget *next : expected) {
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
            // The focus may sit on a child of the expected control, which counts as having reached
            // it.
            QTRY_VERIFY2(next->hasFocus() || next->isAncestorOf(w.focusWidget()), qPrintable(next->objectName()));
        }
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("left release on the square") << "shape-left";
        QTest::newRow("right release on the square") << "shape-right";
        QTest::newRow("release on OFF") << "label";
        QTest::newRow("Ctrl+O on the window") << "ctrl-o";
        QTest::newRow("Ctrl+Shift+O") << "ctrl-shift-o";
        QTest::newRow("Ctrl+O from the grid") << "ctrl-o-grid";
        QTest::newRow("Ctrl+O from the cell editor") << "ctrl-o-editor";
        QTest::newRow("Ctrl+O from the panel") << "ctrl-o-panel";
    }
    void closing()
    {
        QFETCH(QString, how);
        TForm1 &w = *f.window;
        if (how == "shape-left" || how == "shape-right") {
            // A corner of the square that the label does not cover.
            const auto button = how == "shape-left" ? Qt::LeftButton : Qt::RightButton;
            // Shape1 starts at (174, 66), so this point is (178, 90) in the client area. Label4
            // covers the rows 74 to 88, and the click falls just below it.
            QTest::mouseClick(w.Shape1, button, {}, QPoint(4, 24));
        } else if (how == "label") {
            QTest::mouseClick(w.Label4, Qt::LeftButton);
        } else if (how == "ctrl-o" || how == "ctrl-shift-o") {
            QTest::keyClick(&w, Qt::Key_O, how == "ctrl-o" ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            // The grid and the panel can take the focus in the graphic mode only.
            w.Grfica1->trigger();
            QWidget *target = how == "ctrl-o-panel" ? static_cast<QWidget *>(w.RichEdit1) : w.Grid;
            target->setFocus();
            QTRY_VERIFY(target->hasFocus());
            if (how == "ctrl-o-editor") {
                w.Grid->edit(w.Grid->model()->index(1, 1));
                // The open editor is a separate widget inside the grid and holds the focus. The
                // key must go to it, because a text editor may handle Ctrl combinations before the
                // window sees them.
                QWidget *editor = QApplication::focusWidget();
                QVERIFY(editor && editor != w.Grid && w.Grid->isAncestorOf(editor));
                target = editor;
            }
            QTest::keyClick(target, Qt::Key_O, Qt::ControlModifier);
        }
        // w stays valid here: the window is closed, but f.window owns the object until cleanup().
        QTRY_VERIFY(!w.isVisible());
    }

    void otherKeysDoNotClose()
    {
        // Neither the letter without Ctrl nor Ctrl with the neighbouring letter may close the
        // window.
        QTest::keyClick(f.window.get(), Qt::Key_O);
        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(f.window->isVisible());
    }

    void fecharQuitsTheApplication()
    {
        // Queued, because exec() below blocks: the action fires once the event loop runs.
        // initTestCase() turned off quitting with the last window, so closing the window alone
        // would not end the loop; the action has to quit the application.
        QTimer::singleShot(0, f.window->FecharOFF1, &QAction::trigger);
        // Turns a hang into a failure: exec() would return 1 instead of the expected 0.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); }); // only if quitting failed
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void menuShortcuts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Ctrl+N") << "Novo1" << int(Qt::Key_N) << "";
        QTest::newRow("Ctrl+G") << "Gravar1" << int(Qt::Key_G) << "";
        QTest::newRow("Ctrl+I") << "Imprimir1" << int(Qt::Key_I) << "";
        // Ctrl+A usually selects all in a text control, so with the panel focused the menu command
        // has to win over it.
        QTest::newRow("Ctrl+A in the panel") << "Abrir1" << int(Qt::Key_A) << "RichEdit1";
        QTest::newRow("Ctrl+N in the grid") << "Novo1" << int(Qt::Key_N) << "Grid";
    }
    void menuShortcuts()
    {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(QString, focus);
        TForm1 &w = *f.window;
        auto *action = w.findChild<QAction *>(item);
        QVERIFY(action);
        // Counts the action's signal and not its effect, so the test needs to know nothing of what
        // the handlers do.
        QSignalSpy triggered(action, &QAction::triggered);
        // Disabled in the Standard mode.
        QTest::keyClick(&w, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(triggered.count(), 0);

        w.Grfica1->trigger();
        QWidget *target = &w;
        if (!focus.isEmpty()) {
            target = w.findChild<QWidget *>(focus);
            target->setFocus();
            QTRY_VERIFY(target->hasFocus());
        }
        // The handlers may open dialogs: close whatever appears.
        QTimer closer;
        // A handler that opens a modal dialog would hold keyClick() below until the dialog closes.
        // The timer keeps firing inside the dialog's own event loop and so can close it, also when
        // several follow one another.
        connect(&closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(20);
        QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
        // Exactly one: none would mean that the focused control swallowed the key, two that it was
        // handled twice.
        QCOMPARE(triggered.count(), 1);
    }

    void clearColumnKeyAsksForTheColumn()
    {
        f.window->Grfica1->trigger();
        QString shown;
        // Set up before the click, since the dialog is modal and would otherwise wait for a user.
        CancelNextDialog(shown);
        f.click("SpeedButton26");
        QCOMPARE(shown, QStringLiteral("Apagar coluna"));
    }

    void errorReport_data()
    {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<QString>("text");
        QTest::newRow("conversion") << "convert" << "'ERRO' is not a valid floating point value.";
        QTest::newRow("invalid operation") << "invalid" << "Invalid floating point operation.";
        // The exception's text is thrown without a full stop and the report adds it: "falhou" in
        // the next row likewise becomes "falhou.".
        QTest::newRow("file") << "file" << "Não foi possível abrir x.";
        QTest::newRow("standard exception") << "std" << "falhou.";
        // Stands for a thrown value that is no exception class, here the int 42. It carries no
        // text, so a general message is expected.
        QTest::newRow("anything else") << "other" << "Erro inesperado.";
    }
    void errorReport()
    {
        QFETCH(QString, thrown);
        QFETCH(QString, text);
        SeenBox seen;
        // Must come before RunGuarded, which does not return while the error box is open.
        CloseNextBox(seen);
        bool after = false;
        f.window->RunGuarded([&] {
            if (thrown == "convert")
                throw numivo::ConvertError(QStringLiteral("ERRO"));
            if (thrown == "invalid")
                throw numivo::FloatError(numivo::FloatError::Kind::Invalid);
            if (thrown == "file")
                throw numivo::FileError(QStringLiteral("Não foi possível abrir x"));
            if (thrown == "std")
                throw std::runtime_error("falhou");
            if (thrown == "other")
                throw 42;
            // Reached when no branch threw, so a misspelt name in the data fails at the check of
            // this flag. It also shows that the rest of the guarded code is given up after an
            // error.
            after = true;
        });
        QVERIFY(!after);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Calculadora"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
    }

    // The counterpart of errorReport(): the guarded code runs before RunGuarded returns, and no
    // box is left open.
    void noErrorNoBox()
    {
        bool ran = false;
        f.window->RunGuarded([&] { ran = true; });
        QVERIFY(ran);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void infoPanelLines()
    {
        TForm1 &w = *f.window;
        numivo::InfoPanel &panel = w.infoPanel();
        // An empty first line counts as a line. The four calls give "", "um", "" and "dois",
        // joined by line breaks to "\num\n\ndois"; a panel that took empty text to mean "no line
        // yet" would lose the leading break.
        panel.appendLine(QString());
        panel.appendLine(QStringLiteral("um"));
        panel.appendLine(QString());
        panel.appendLine(QStringLiteral("dois"));
        QCOMPARE(w.RichEdit1->toPlainText(), QStringLiteral("\num\n\ndois"));
        // Far more lines than the panel, 115 pixels high, can show, so there is something to
        // scroll.
        for (int i = 0; i < 30; ++i)
            panel.appendLine(QStringLiteral("linha %1").arg(i));
        w.ScrollInfoToEnd();
        const QTextCursor caret = w.RichEdit1->textCursor();
        QVERIFY(!caret.hasSelection());
        QVERIFY(caret.atEnd());
        // Cleared, the next line is the first again.
        w.RichEdit1->clear();
        panel.appendLine(QStringLiteral("três"));
        QCOMPARE(w.RichEdit1->toPlainText(), QStringLiteral("três"));
    }

    void infoPanelIsReadOnly()
    {
        TForm1 &w = *f.window;
        QVERIFY(w.RichEdit1->isReadOnly());
        // Long lines are not wrapped, so the horizontal scroll bar is the way to read them to the
        // end.
        QCOMPARE(w.RichEdit1->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(w.RichEdit1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(w.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void logoAnimatesOnceAndStops()
    {
        auto *logo = f.window->findChild<numivo::AnimatedPicture *>("GIFImage1");
        QVERIFY(logo);
        // It waits for the graphic mode to show it.
        QVERIFY(!logo->isRunning());
        f.window->Grfica1->trigger();
        // The running state must be seen before the stop is awaited; otherwise a logo that did not
        // start at all would pass the next line.
        QTRY_VERIFY_WITH_TIMEOUT(logo->isRunning(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!logo->isRunning(), 3000);
        // Gives a looping animation time to start again, which the next check would catch.
        QTest::qWait(200);
        QVERIFY(!logo->isRunning());
        QVERIFY(!logo->pixmap().isNull());
        // The last picture stays in place at the control's full size. The size is taken
        // independently of the device, so a scaled screen gives the same numbers.
        QCOMPARE(logo->pixmap().deviceIndependentSize(), QSizeF(76, 139));
    }

    void fontsFitTheirCellHeight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        // The requested names are mapped to two families: "System" and "MS Sans Serif" to the sans
        // one, "Times New Roman" and "Symbol" to the serif one.
        QTest::newRow("System 13") << "System" << 13 << false << "Numivo Sans";
        QTest::newRow("System 19 bold") << "System" << 19 << true << "Numivo Sans";
        QTest::newRow("MS Sans Serif 11") << "MS Sans Serif" << 11 << false << "Numivo Sans";
        QTest::newRow("MS Sans Serif 25 bold") << "MS Sans Serif" << 25 << true << "Numivo Sans";
        QTest::newRow("Times New Roman 12") << "Times New Roman" << 12 << false << "Numivo Serif";
        QTest::newRow("Symbol 19 bold") << "Symbol" << 19 << true << "Numivo Serif";
    }
    void fontsFitTheirCellHeight()
    {
        QFETCH(QString, name);
        QFETCH(int, height);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        const QFont font = numivo::UiFont(name, height, bold);
        // QFontInfo describes the font really in use, while QFont repeats the request, so a family
        // that failed to load shows up here.
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(info.bold(), bold);
        const QFontMetrics metrics(font);
        const int cell = metrics.ascent() + metrics.descent();
        // The cell, ascent plus descent without line spacing, may fall short by up to two pixels
        // but must not exceed the height: for 13 the values 11 to 13 pass. A larger one could be
        // cut off in a control of fixed size.
        QVERIFY2(cell <= height && cell >= height - 2, qPrintable(QString::number(cell)));
    }

    void symbolLettersAreGreek()
    {
        QCOMPARE(numivo::SymbolText(QStringLiteral("S")), QStringLiteral("Σ"));
        // A space passes through unchanged between the converted letters.
        QCOMPARE(numivo::SymbolText(QStringLiteral("m s")), QStringLiteral("μ σ"));
    }

    // Caption, size and position must already be right after construction, before the dialog is
    // shown.
    void dialogShells_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("Desvio") << "Desvio" << "Desvio padrão" << QSize(225, 193) << QPoint(278, 232);
        QTest::newRow("TwoLists") << "TwoLists" << "Seleccione" << QSize(130, 165) << QPoint(269, 191);
        QTest::newRow("SomaDasColunas") << "SomaDasColunas" << "Soma das Colunas" << QSize(198, 154) << QPoint(246, 233);
    }
    void dialogShells()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QPoint, place);
        // The dialog has the main window as parent but is owned here. It is destroyed when the
        // test returns, before cleanup() closes the parent, and so is not deleted twice. Names
        // other than the first two build TSomaDasColunas, so a new row needs its own branch.
        std::unique_ptr<QDialog> shell;
        if (dialog == "Desvio")
            shell = std::make_unique<TDesvio>(f.window.get());
        else if (dialog == "TwoLists")
            shell = std::make_unique<TTwoLists>(f.window.get());
        else
            shell = std::make_unique<TSomaDasColunas>(f.window.get());
        QVERIFY(!shell->isVisible());
        QCOMPARE(shell->windowTitle(), caption);
        QCOMPARE(shell->size(), client);
        QCOMPARE(shell->pos(), place);
    }
};

// Supplies main() with the QApplication that the windows, and the exec() call in
// fecharQuitsTheApplication(), need.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"

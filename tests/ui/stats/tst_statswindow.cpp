// The statistics commands through the real main window in the graphic mode:
// the button, its dialog, the display and the information panel.
#include "../WindowFixture.h"
#include "ui/widgets/Grid.h"
#include "ui/widgets/Controls.h"
#include "ui/dialogs/SomaCol.h"
#include "ui/dialogs/desvpadr.h"
#include "ui/dialogs/duaslistas.h"
#include "ui/dialogs/escolha.h"

#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Expected in the information panel when a statistic meets a column without entries; here the sort
// and the totals run into it, through columns 3 and 2 left empty.
const QString EmptyLine = QStringLiteral("A coluna seleccionada tem que ter, pelo menos, uma entrada.");

// Clicks near the left edge, where the box itself is drawn, because the centre of a wide check box
// can lie beyond its text and then the click does nothing. It toggles like a real click: used on a
// box that is already ticked, it clears it.
void tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

} // namespace

// Drives the statistics buttons with real clicks on a freshly opened window for each test. A test
// fills table columns, hands WhenModal the answers for the coming dialog, clicks the button, and
// then compares the display, the calculator's entry, the panel and the beep count. The handler has
// to be registered before the click, since the click returns only after the modal dialog has
// closed. The dialogs are shared by the tests and remember their ticks from one showing to the
// next, which some tests rely on.
class TestStatsWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture;
    // Refers to the fixture's smart pointer, not to the window, so it follows the window that
    // open() and close() replace between tests. It must stay declared after fixture, as members
    // are initialised in that order.
    std::unique_ptr<TForm1> &form = fixture.window;

    // Writes the values from row 1 downwards, because row 0 holds the headings. Cells below the
    // last value are not touched, so a test may add more entries afterwards.
    void fill(int column, const QStringList &values)
    {
        for (int r = 0; r < values.size(); ++r)
            form->table.setCell(column, r + 1, values[r]);
    }
    // Blank lines are dropped, so an untouched panel gives an empty list and the expected lists
    // hold just the lines of text.
    QStringList panelLines() const
    {
        return form->RichEdit1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }
    // The text the calculator holds as the current entry. It can differ from the display: an entry
    // "7" is shown as "7,", and a median is shown without becoming the entry.
    QString entry() const { return form->calculator().state().EntryText; }

private slots:
    void initTestCase()
    {
        // Parentless, so they outlive every test window, as at start-up.
        TwoLists = new TTwoLists;
        Desvio = new TDesvio;
        Escolher = new TEscolher;
        SomaDasColunas = new TSomaDasColunas;
    }

    void init()
    {
        // The dialogs outlive the window, so ticks left by the previous test would still be there,
        // and tick() would then clear a box instead of setting it. The sort dialog's radio buttons
        // are not reset here; its test sets the one it needs.
        for (QCheckBox *box : {TwoLists->CheckBox1, TwoLists->CheckBox2, TwoLists->CheckBox3, Desvio->CheckBox1,
                               Desvio->CheckBox2, Desvio->CheckBox3})
            box->setChecked(false);
        QVERIFY(fixture.open());
        // Has to follow open(), which provides the window that form points to.
        form->Grfica1Click();
    }
    void cleanup() { fixture.close(); }

    void buttonsNamedByTheirHints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("mean") << "SpeedButton24" << "Média";
        QTest::newRow("median") << "SpeedButton22" << "Mediana";
        QTest::newRow("deviation") << "SpeedButton27" << "Desvio padrão";
        QTest::newRow("sort") << "SpeedButton36" << "Ordenar";
        QTest::newRow("totals") << "SpeedButton39" << "Totais das colunas";
    }
    void buttonsNamedByTheirHints()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        QToolButton *button = fixture.key(name);
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->accessibleName(), hint);
        QCOMPARE(button->toolTip(), hint);
        // The two frequency buttons and the pop-up item for the column totals exist but stay
        // hidden in this mode, whichever row of data is being run.
        QVERIFY(!fixture.key(QStringLiteral("SpeedButton37"))->isVisible());
        QVERIFY(!fixture.key(QStringLiteral("SpeedButton38"))->isVisible());
        QVERIFY(!form->Somadascolunas1->isVisible());
    }

    // Where the statistics buttons sit under the table, in the window's client area.
    void buttonsInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("picture");
        // The places are x, y, width, height: this button covers x 222 to 250 and the mean's
        // starts at 251, directly beside it, while the mean ends at 279 and the median starts at
        // 281, one pixel further on.
        QTest::newRow("totals") << "SpeedButton39" << QRect(222, 167, 29, 29) << "Σ" << true << false;
        QTest::newRow("mean") << "SpeedButton24" << QRect(251, 167, 29, 29) << "" << true << true;
        QTest::newRow("median") << "SpeedButton22" << QRect(281, 167, 29, 29) << "Me" << true << false;
        QTest::newRow("deviation") << "SpeedButton27" << QRect(311, 167, 29, 29) << "s" << true << false;
        QTest::newRow("sort") << "SpeedButton36" << QRect(495, 165, 31, 31) << "" << true << true;
        QTest::newRow("frequency mean") << "SpeedButton37" << QRect(75, 332, 58, 29) << "l1, l2" << false << true;
        QTest::newRow("frequency median") << "SpeedButton38" << QRect(135, 332, 58, 29) << "Me l1, l2" << false << false;
    }
    void buttonsInPlace()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(bool, shown);
        QFETCH(bool, picture);
        QToolButton *button = fixture.key(name);
        QVERIFY(button);
        // Positions are measured from the central widget where there is one, so that a menu bar
        // above it does not shift the expected numbers.
        const QWidget *client = form->centralWidget() ? form->centralWidget() : form.get();
        QCOMPARE(QRect(button->mapTo(client, QPoint()), button->size()), place);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->isVisible(), shown);
        // A hidden button's picture may wait until it is first shown.
        if (shown)
            QCOMPARE(!button->icon().isNull(), picture);
    }

    // OK with nothing ticked keeps "Seleccione" open; column 2 gives its mean as the entry.
    void meanThroughSeleccione()
    {
        // The mean is (1 + 2 + 3 + 4) / 4 = 2.5, shown with a decimal comma.
        fill(2, {"1", "2", "3", "4"});
        bool stayedOpen = false;
        QString caption;
        WhenModal([&](QWidget *modal) {
            caption = modal->windowTitle();
            QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
            // Noted while the dialog is up and verified after the click, because by then the
            // second OK has closed it.
            stayedOpen = TwoLists->isVisible();
            tick(TwoLists->CheckBox2);
            QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
        });
        fixture.click(QStringLiteral("SpeedButton24"));
        QCOMPARE(caption, QStringLiteral("Seleccione"));
        QVERIFY(stayedOpen);
        QCOMPARE(fixture.lower(), QStringLiteral("2,5"));
        QCOMPARE(entry(), QStringLiteral("2,5"));
        QVERIFY(panelLines().isEmpty());
        QCOMPARE(fixture.beeper.count, 0);
    }

    // The ticks of the mean are offered to the median, which leaves the entry alone.
    void medianKeepsTheEntry()
    {
        fill(1, {"5", "1", "3"});
        fill(3, {"7"});
        // Puts 9 in the entry first, so that the test can tell the mean replacing it from an entry
        // that was empty before.
        fixture.click(KeyFor(u'9'));
        WhenModal([](QWidget *) {
            tick(TwoLists->CheckBox3);
            QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
        });
        fixture.click(QStringLiteral("SpeedButton24"));
        QCOMPARE(fixture.lower(), QStringLiteral("7,")); // the display adds the comma
        WhenModal([](QWidget *) {
            // Column 3 is still ticked from the mean, so this click clears it and the next one
            // ticks column 1. The median is then taken of 5, 1, 3 alone: sorted 1, 3, 5, the
            // middle value is 3.
            tick(TwoLists->CheckBox3);
            tick(TwoLists->CheckBox1);
            QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
        });
        fixture.click(QStringLiteral("SpeedButton22"));
        QCOMPARE(fixture.lower(), QStringLiteral("3"));
        // The display shows the median 3 while the entry still holds the mean 7 from the step
        // before.
        QCOMPARE(entry(), QStringLiteral("7"));
        // Both ticked again: a frequency table of values 5 1 3... of unequal length.
        WhenModal([](QWidget *) {
            QVERIFY(TwoLists->CheckBox1->isChecked());
            // Column 1 has kept its tick, so adding column 3 makes two columns, with three entries
            // against one. The pair is refused and the display keeps the 3 of the last median.
            tick(TwoLists->CheckBox3);
            QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
        });
        fixture.click(QStringLiteral("SpeedButton22"));
        QCOMPARE(panelLines(), (QStringList{"As duas colunas seleccionadas devem", "ter o mesmo nº de elementos."}));
        QCOMPARE(fixture.lower(), QStringLiteral("3"));
    }

    // With two columns ticked, the first holds values and the second how often each occurs. 10
    // twice and 20 once give a mean of 40 / 3, shown with 15 significant digits, and the median of
    // 10, 10, 20 is 10.
    void frequencyTableThroughSeleccione()
    {
        fill(1, {"10", "20"});
        fill(2, {"2", "1"});
        // Sets the boxes instead of clicking them, since this handler runs twice and the ticks
        // persist: a second round of clicks would clear both.
        auto both = [](QWidget *) {
            TwoLists->CheckBox1->setChecked(true);
            TwoLists->CheckBox2->setChecked(true);
            QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
        };
        WhenModal(both);
        fixture.click(QStringLiteral("SpeedButton24"));
        QCOMPARE(fixture.lower(), QStringLiteral("13,3333333333333"));
        WhenModal(both);
        fixture.click(QStringLiteral("SpeedButton22"));
        QCOMPARE(fixture.lower(), QStringLiteral("10"));
        QCOMPARE(entry(), QStringLiteral("13,3333333333333"));
    }

    void threeColumnsRefused()
    {
        fill(1, {"1"});
        fill(2, {"2"});
        fill(3, {"3"});
        WhenModal([](QWidget *) {
            for (QCheckBox *box : {TwoLists->CheckBox1, TwoLists->CheckBox2, TwoLists->CheckBox3})
                box->setChecked(true);
            QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
        });
        fixture.click(QStringLiteral("SpeedButton24"));
        QCOMPARE(panelLines(), (QStringList{"Só pode seleccionar, no máximo,", "duas colunas."}));
        QCOMPARE(fixture.beeper.count, 1);
        QCOMPARE(fixture.lower(), QStringLiteral("0,"));
        // The text cursor must end up behind the last character of the panel, not just anywhere in
        // the message.
        QCOMPARE(form->RichEdit1->textCursor().position(), form->RichEdit1->toPlainText().size());
    }

    // Esc changes nothing; a dialog closed by the window system gets the message box.
    void cancelledAndClosed()
    {
        fill(1, {"1"});
        WhenModal([](QWidget *) {
            tick(TwoLists->CheckBox1);
            QTest::keyClick(TwoLists, Qt::Key_Escape);
        });
        fixture.click(QStringLiteral("SpeedButton24"));
        QCOMPARE(fixture.lower(), QStringLiteral("0,"));
        SeenBox seen;
        WhenModal([&seen](QWidget *) {
            // Armed before the dialog is closed, because the message box that follows is modal and
            // would wait for an answer, so the click on the button would not return.
            CloseNextBox(seen);
            TwoLists->close();
        });
        fixture.click(QStringLiteral("SpeedButton22"));
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Calculadora"));
        QCOMPARE(seen.text, QStringLiteral("Dados Insuficientes..."));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(fixture.lower(), QStringLiteral("0,"));
        QVERIFY(panelLines().isEmpty());
    }

    void deviationThroughDesvioPadrao()
    {
        // The mean is 40 / 8 = 5 and the squared differences 9, 1, 1, 1, 0, 0, 4, 16 add up to 32.
        // The population deviation is the root of 32 / 8 = 4, that is 2.
        fill(1, {"2", "4", "4", "4", "5", "5", "7", "9"});
        QString caption;
        bool stayedOpen = false;
        WhenModal([&](QWidget *modal) {
            caption = modal->windowTitle();
            // SpeedButton1 gives the sample deviation and SpeedButton2 the population one. Pressed
            // with no column ticked, the first must leave the dialog open.
            QTest::mouseClick(Desvio->SpeedButton1, Qt::LeftButton);
            stayedOpen = Desvio->isVisible();
            tick(Desvio->CheckBox1);
            QTest::mouseClick(Desvio->SpeedButton2, Qt::LeftButton);
        });
        fixture.click(QStringLiteral("SpeedButton27"));
        QCOMPARE(caption, QStringLiteral("Desvio padrão"));
        QVERIFY(stayedOpen);
        QCOMPARE(fixture.lower(), QStringLiteral("2,"));
        QCOMPARE(entry(), QStringLiteral("2"));
        QCOMPARE(panelLines(), QStringList{"Desvio Padrão (População)"});
        QCOMPARE(form->ColumnChoice, qint8(1));
        // Sample: the square root of 32/7, its 15 significant digits.
        WhenModal([](QWidget *) { QTest::mouseClick(Desvio->SpeedButton1, Qt::LeftButton); });
        // No box is ticked for this second run: column 1 still has its tick from the first, and
        // another click would clear it.
        fixture.click(QStringLiteral("SpeedButton27"));
        QCOMPARE(entry(), numivo::FloatToStr(std::sqrt(32.0L / 7)));
        // Looks at the last line alone, so it does not matter whether the population run's line is
        // still above it.
        QCOMPARE(panelLines().last(), QStringLiteral("Desvio Padrão (Amostra)"));
    }

    // A single value has no sample variance: the error report, nothing else changes.
    void deviationOfOneValue()
    {
        fill(2, {"5"});
        SeenBox seen;
        WhenModal([&seen](QWidget *) {
            tick(Desvio->CheckBox2);
            CloseNextBox(seen);
            // This is the population button of the test above; a single entry is expected to end
            // in the error through it as well.
            QTest::mouseClick(Desvio->SpeedButton2, Qt::LeftButton);
        });
        fixture.click(QStringLiteral("SpeedButton27"));
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("Invalid floating point operation."));
        QCOMPARE(fixture.lower(), QStringLiteral("0,"));
        QVERIFY(panelLines().isEmpty());
    }

    void sortThroughOrdenarColunas()
    {
        fill(1, {"3", "1", "2"});
        fill(2, {"30", "10", "20"});
        QString caption;
        WhenModal([&caption](QWidget *modal) {
            caption = modal->windowTitle();
            // Chosen explicitly, as init() does not reset the radio buttons.
            Escolher->RadioButton1->setChecked(true);
            QTest::mouseClick(Escolher->BitBtn1, Qt::LeftButton);
        });
        fixture.click(QStringLiteral("SpeedButton36"));
        QCOMPARE(caption, QStringLiteral("Ordenar colunas"));
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(form->table.cell(1, r), QString::number(r));
            QCOMPARE(form->table.cell(2, r), QString::number(r * 10));
            // The table counts from 1 because its row and column 0 are headings, while the grid's
            // model leaves them out and counts from 0. Reading both proves that the sorted cells
            // reached the view.
            QCOMPARE(form->Grid->model()->index(r - 1, 0).data().toString(), QString::number(r));
        }
        // Column 3 has no entries, which is reported once with one beep and does not stop the
        // other two from being sorted.
        QCOMPARE(panelLines(), QStringList{EmptyLine});
        QCOMPARE(fixture.beeper.count, 1);
        QCOMPARE(Escolher->windowTitle(), QStringLiteral("Ordenar colunas"));
    }

    // From the button and from the pop-up item; every showing sums the table anew.
    void totals()
    {
        // Column 1 adds up to 3.75, shown rounded to one decimal as 3,8; column 3 gives -2,5.
        // Column 2 is empty, so it shows a bare 0 and causes the panel line and the beep.
        fill(1, {"1,25", "2,5"});
        fill(3, {"-1", "-1,5"});
        QStringList shown;
        // Appends five texts per showing, hence the clear() before the second one, and then closes
        // the dialog with OK.
        auto read = [&shown](QWidget *modal) {
            shown << modal->windowTitle() << SomaDasColunas->Label4->text() << SomaDasColunas->Label5->text()
                  << SomaDasColunas->Label6->text() << SomaDasColunas->Label4->accessibleName();
            QTest::mouseClick(SomaDasColunas->BitBtn1, Qt::LeftButton);
        };
        WhenModal(read);
        fixture.click(QStringLiteral("SpeedButton39"));
        QCOMPARE(shown, (QStringList{"Soma das Colunas", "3,8", "0", "-2,5", "Coluna 1: 3,8"}));
        QCOMPARE(panelLines(), QStringList{EmptyLine});
        QCOMPARE(fixture.beeper.count, 1);

        shown.clear();
        // An entry of 0 makes column 2 count as filled: its total turns from "0" into "0,0", and
        // neither a new panel line nor a second beep is due.
        fill(2, {"0"});
        form->table.setCell(1, 3, QStringLiteral("0,05"));
        WhenModal(read);
        // The item is hidden in this mode, but its action can still be triggered directly.
        form->Somadascolunas1->trigger();
        QCOMPARE(shown, (QStringList{"Soma das Colunas", "3,8", "0,0", "-2,5", "Coluna 1: 3,8"}));
        QCOMPARE(fixture.beeper.count, 1);
    }
};

QTEST_MAIN(TestStatsWindow)
#include "tst_statswindow.moc"

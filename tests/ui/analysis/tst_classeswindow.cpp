// Data in classes, the stem-and-leaf diagram and the dot plot in the real
// window: their items in "Análise", "Seleccione" and the classes dialog
// ("Classes": the histogram's classes by default, or the learner's typed
// ones), what reaches the panel, and what a refusal leaves.
#include "../WindowFixture.h"
#include "ui/dialogs/ampliar.h"
#include "ui/dialogs/classes.h"
#include "ui/dialogs/duaslistas.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The click lands near the left edge, on the box itself. The default target, the widget's centre,
// can miss the clickable part when the widget is wider than its caption.
void tick(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

// Runs `act` once `dialog` is the modal window.
void WhenShown(QWidget *dialog, std::function<void()> act)
{
    // `dialog` and `act` are captured by value, because the wait outlives this call. While another
    // window is modal, the function arms itself again with the same arguments, so `act` never runs
    // on the wrong dialog.
    WhenModal([dialog, act](QWidget *modal) {
        if (modal == dialog)
            return act();
        // "Seleccione" is still closing: look again.
        WhenShown(dialog, act);
    });
}

// "Seleccione" with these columns ticked, then OK; then `classes` on the
// classes dialog, if it comes.
void Answer(QList<int> columns, std::function<void()> classes = {})
{
    // Call this before the command's trigger(): the trigger stays inside the modal dialog until
    // something answers it, so the answer must already be waiting.
    WhenShown(TwoLists, [columns, classes] {
        QCheckBox *boxes[] = {TwoLists->CheckBox1, TwoLists->CheckBox2, TwoLists->CheckBox3};
        // `columns` counts from 1 and the array from 0. Only boxes in the wrong state are clicked:
        // the dialog is shared by the tests, and a click on a box already right would undo it.
        for (int c = 1; c <= 3; ++c)
            if (boxes[c - 1]->isChecked() != columns.contains(c))
                tick(boxes[c - 1]);
        // Armed before OK is clicked, so that the wait is in place when the command goes on to the
        // classes dialog. An empty function means that no such dialog is expected.
        if (classes)
            WhenShown(Classes, classes);
        QTest::mouseClick(TwoLists->BitBtn1, Qt::LeftButton);
    });
}

// Real key presses instead of setText(), so that the dialog reacts as it does to a user;
// typedClasses() relies on this to see the second radio button chosen. Selecting everything first
// makes the typing replace the text already offered.
void TypeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Minimum 2, maximum 12. With k = 4 and h = 2,6 the limits are 2; 4,6; 7,2; 9,8; 12,4 and the
// counts 3, 2, 3, 2. An amplitude of 10/4 = 2,5 would end the last class exactly at 12, whereas
// 2,6 takes the maximum inside it.
const QStringList TenValues{"2", "3", "3", "5", "7", "8", "8", "9", "10", "12"};

} // namespace

// The tests share one pattern: fill the columns, arm the answers to the dialogs, trigger the
// command, and compare once trigger() has returned. What can be seen only while a dialog is open
// is stored in locals by the callback. A failing QVERIFY inside the callback would leave just the
// lambda, with the dialog still open.
class TestClassesWindow : public QObject {
    Q_OBJECT

private:
    // Must stay declared before `form`, which is bound to its member.
    WindowFixture fixture;
    // A reference to the pointer, not a copy of it: after init() opens another window, `form`
    // leads to the new one.
    std::unique_ptr<TForm1> &form = fixture.window;

    QString panel() const { return form->RichEdit1->toPlainText(); }
    // These are the main window's own boxes, read by the chart commands; those in "Seleccione"
    // belong to Answer(). All three are set, so no earlier tick remains.
    void ticks(bool c1, bool c2, bool c3)
    {
        form->CheckBox1->setChecked(c1);
        form->CheckBox2->setChecked(c2);
        form->CheckBox3->setChecked(c3);
    }
    // The text line found just inside the view's top left corner, counted from 0 like caretLine().
    int topLine() const { return form->RichEdit1->cursorForPosition(QPoint(2, 2)).blockNumber(); }
    int caretLine() const { return form->RichEdit1->textCursor().blockNumber(); }
    // Taken before a command, this is the number of the first line it will append, since lines
    // count from 0. It holds only for a panel with text: an empty document still has one block.
    // Tests that start with an empty panel use PanelLineCount() instead.
    int lineCount() const { return form->RichEdit1->document()->blockCount(); }

private slots:
    // Both dialogs are globals, made once and kept while the windows come and go, so a test can't
    // assume that they are in their first state.
    void initTestCase()
    {
        TwoLists = new TTwoLists;
        Classes = new TClasses;
    }
    // Each test, and each data row, gets a new window with an empty panel. The graphic mode comes
    // next because "Análise" is hidden in the standard one.
    void init()
    {
        QVERIFY(fixture.open());
        form->Grfica1Click();
    }
    void cleanup() { fixture.close(); }

    // After the quartile rules, with the letters given to them.
    void items()
    {
        QStringList captions;
        // Collecting starts only after the percentiles item, so the captions before it don't
        // count. Separators are skipped, and mid(0, 4) below lets other items follow these four.
        bool afterRules = false;
        for (QAction *action : form->Anlise1->actions()) {
            if (action == form->Quartispercentis1)
                afterRules = true;
            else if (afterRules && !action->isSeparator())
                captions << action->text();
        }
        QCOMPARE(captions.mid(0, 4), (QStringList{"Tabela de c&lasses", "Polígono de frequências &acumuladas",
                                                  "Diagrama de caule-e-&folhas", "Diagrama de po&ntos"}));
        for (QAction *action : {form->Tabeladeclasses1, form->Polgonodefrequnciasacumuladas1,
                                form->Diagramadecauleefolhas1, form->Diagramadepontos1})
            QVERIFY(action->shortcut().isEmpty());
        QCOMPARE(form->Tabeladeclasses1->objectName(), QStringLiteral("Tabeladeclasses1"));
        QVERIFY(form->Tabeladeclasses1->shortcut().isEmpty());
    }

    // The dialog offers the histogram's classes; OK takes them.
    void histogramClassesByDefault()
    {
        fixture.fill(1, TenValues);
        QString label;
        bool histogramChecked = false;
        QString first, width, described;
        // Capturing by reference works because the callback runs inside trigger(), while these
        // locals are still alive.
        Answer({1}, [&] {
            histogramChecked = Classes->RadioButton1->isChecked();
            label = Classes->Label1->text();
            described = Classes->RadioButton1->accessibleDescription();
            first = Classes->Edit1->text();
            width = Classes->Edit2->text();
            QTest::mouseClick(Classes->BitBtn1, Qt::LeftButton);
        });
        form->Tabeladeclasses1->trigger();
        QVERIFY(histogramChecked);
        QCOMPARE(label, QStringLiteral("amplitude 2,6 a partir de 2"));
        // What the label under it says is the choice's own description, for a
        // screen reader focused on it.
        QCOMPARE(described, label);
        QCOMPARE(first, QStringLiteral("2"));
        QCOMPARE(width, QStringLiteral("2,6"));
        // The first class holds 2, 3 and 3: midpoint (2 + 4,6) / 2 = 3,3, and 3 of 10 values is
        // 30,0 %. The "[" at its end leaves 4,6 to the next class.
        QVERIFY2(panel().contains(QStringLiteral("Classes do histograma\n(k = 4, h = 2,6).\n"
                                                 "classe\txi\tni\tfi (%)\tNi\tFi (%)\n"
                                                 "[2; 4,6[\t3,3\t3\t30,0\t3\t30,0\n")),
                 qPrintable(panel()));
        QCOMPARE(fixture.beeper.count, 0);
        // Tab-separated, as the frequency table: it pastes as columns.
        form->RichEdit1->selectAll();
        form->RichEdit1->copy();
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("[9,8; 12,4[\t11,1\t2\t20,0\t10\t100,0")));
        const QFontMetrics metrics(form->RichEdit1->font());
        // A cell wider than the tab distance would push the next one to a later stop, and its row
        // would fall out of line with the others.
        QVERIFY(form->RichEdit1->tabStopDistance() > metrics.horizontalAdvance(QStringLiteral("[9,8; 12,4[")));
    }

    // Typing in the boxes chooses the learner's classes; Enter accepts them.
    void typedClasses()
    {
        fixture.fill(1, {"3", "5", "7", "8", "8", "10", "10", "11", "12", "12", "12", "13", "14", "14", "15", "16", "17",
                         "18", "19", "20"});
        bool chosen = false;
        Answer({1}, [&] {
            TypeInto(Classes->Edit1, QStringLiteral("0"));
            TypeInto(Classes->Edit2, QStringLiteral("5"));
            // Read before Enter is pressed, so the choice can only come from the typing.
            chosen = Classes->RadioButton2->isChecked();
            QTest::keyClick(Classes->Edit2, Qt::Key_Return);
        });
        form->Tabeladeclasses1->trigger();
        QVERIFY(chosen);
        // Four classes of 5 from 0 end exactly at 20, the maximum. Half-open, the last class would
        // lose it; closed, it counts 15 to 20, which is 6 of 20 values, 30,0 %.
        QVERIFY2(panel().contains(QStringLiteral("[15; 20]\t17,5\t6\t30,0\t20\t100,0\n"
                                                 "A última classe é fechada: inclui o\nmáximo, 20.")),
                 qPrintable(panel()));
        // Interpolated in [10; 15[: 5 values lie below it and 9 inside, and half of 20 is 10, so
        // the median is 10 + 5 × (10 - 5) / 9 = 12,777…
        QVERIFY(panel().contains(QStringLiteral("\nmediana: 12,7777777777778\n")));
        // The same data again: the learner's classes are offered again.
        QString first;
        bool again = false;
        Answer({1}, [&] {
            first = Classes->Edit1->text();
            again = Classes->RadioButton2->isChecked();
            // The dialog is opened here only to read what it offers; rejecting it ends the command
            // without another table.
            Classes->reject();
        });
        form->Tabeladeclasses1->trigger();
        QCOMPARE(first, QStringLiteral("0"));
        QVERIFY(again);
        // Other data: the histogram's classes again.
        fixture.fill(1, TenValues);
        Answer({1}, [&] {
            first = Classes->Edit1->text();
            again = Classes->RadioButton2->isChecked();
            Classes->reject();
        });
        form->Tabeladeclasses1->trigger();
        QCOMPARE(first, QStringLiteral("2"));
        QVERIFY(!again);
    }

    // Every line but the table's rows is read without scrolling sideways:
    // each fits the panel in its own font.
    void linesFitThePanel_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("width");
        // An empty first limit tells the test to type nothing and accept what the dialog offers.
        QTest::newRow("histogram's classes") << TenValues << QString() << QString();
        QTest::newRow("closed last class") << QStringList{"3", "5", "7", "8", "8", "10", "10", "11", "12", "12", "12",
                                                          "13", "14", "14", "15", "16", "17", "18", "19", "20"}
                                           << "0" << "5";
        // Long limits make long lines. From 1012,125 in steps of 2,375, the sixth class ends at
        // 1026,375, just above the maximum 1026.
        QTest::newRow("decimal limits") << QStringList{"1012,25", "1013,5", "1014,75", "1016", "1017,25", "1018,5",
                                                       "1019,75", "1021", "1022,25", "1023,5", "1024,75", "1026"}
                                        << "1012,125" << "2,375";
    }
    void linesFitThePanel()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, first);
        QFETCH(QString, width);
        fixture.fill(1, values);
        // Clears the panel, so that only the new result is measured.
        form->SpeedButton30Click();
        Answer({1}, [first, width] {
            if (!first.isEmpty()) {
                TypeInto(Classes->Edit1, first);
                TypeInto(Classes->Edit2, width);
            }
            QTest::mouseClick(Classes->BitBtn1, Qt::LeftButton);
        });
        form->Tabeladeclasses1->trigger();
        QCOMPARE(fixture.beeper.count, 0);
        const QFontMetrics metrics(form->RichEdit1->font());
        // The document keeps its margin on both sides of the text, so a line has the viewport's
        // width less two margins.
        const qreal room = form->RichEdit1->viewport()->width() - 2 * form->RichEdit1->document()->documentMargin();
        const QStringList lines = panel().split(u'\n');
        // Makes sure that the explanation was written; without it, the loop below could pass on a
        // panel with little in it.
        QVERIFY(lines.contains(QStringLiteral("Interpolação linear na classe onde")));
        // Only the table's rows contain tabs, and those may be wider than the panel.
        for (const QString &line : lines)
            if (!line.contains(u'\t'))
                QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
    }

    // The table's first line at the panel's top, with the caret on it.
    void resultStartsInView()
    {
        // Forty old lines make the panel scroll. On an empty one the result would be at the top
        // anyway, and the test would prove nothing.
        for (int i = 0; i < 40; ++i)
            form->infoPanel().appendLine(QStringLiteral("linha antiga %1").arg(i));
        form->ScrollInfoToEnd();
        const int start = lineCount();
        fixture.fill(1, TenValues);
        Answer({1}, [] { QTest::mouseClick(Classes->BitBtn1, Qt::LeftButton); });
        form->Tabeladeclasses1->trigger();
        QVERIFY(lineCount() > start + 8);
        QCOMPARE(topLine(), start);
        QCOMPARE(caretLine(), start);
        // Line `start` is the rule drawn above the result, so the heading is one further down.
        QCOMPARE(form->RichEdit1->document()->findBlockByNumber(start + 1).text(), QStringLiteral("Tabela de classes"));
    }

    // "Cancelar", Escape: nothing written, no beep.
    void cancelled()
    {
        fixture.fill(1, TenValues);
        // Cancelled from the second dialog: "Seleccione" has already been accepted by then.
        Answer({1}, [] { QTest::mouseClick(Classes->BitBtn2, Qt::LeftButton); });
        form->Tabeladeclasses1->trigger();
        Answer({1}, [] { QTest::keyClick(Classes, Qt::Key_Escape); });
        form->Tabeladeclasses1->trigger();
        QCOMPARE(panel(), QString());
        QCOMPARE(fixture.beeper.count, 0);
    }

    // Classes that cannot be made are said at once, with a beep, and the
    // dialog stays open on the box at fault, its text chosen for typing
    // over; mended there, OK makes the table. Cancelled, nothing is written.
    void refusedClasses_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("said");
        // Which box must get the focus: true for the amplitude, false for the first limit.
        QTest::addColumn<bool>("widthAtFault");
        QTest::newRow("width 0") << "2" << "0" << "A amplitude das classes tem que ser maior do que 0." << true;
        QTest::newRow("width not a number") << "2" << "dois" << "A amplitude das classes não é um número válido."
                                            << true;
        // From 2 to 12 in steps of 0,1 makes 10 / 0,1 = 100 classes, twice the limit.
        QTest::newRow("too many classes")
            << "2" << "0,1" << "Estas classes seriam 100; no máximo, 50. Escolha uma amplitude maior." << true;
        // Decimals take a comma here, so "2.5" is refused as a number, not compared with the
        // minimum.
        QTest::newRow("first limit not a number")
            << "2.5" << "2" << "O limite inferior da 1.ª classe não é um número válido." << false;
        QTest::newRow("first limit above the minimum")
            << "3" << "2" << "O limite inferior da 1.ª classe não pode ser maior do que o mínimo, 2." << false;
    }
    void refusedClasses()
    {
        QFETCH(QString, first);
        QFETCH(QString, width);
        QFETCH(QString, said);
        QFETCH(bool, widthAtFault);
        fixture.fill(1, TenValues);
        const QString lower = fixture.lower();
        // Two passes for each row: in the first the dialog is rejected after the refusal, in the
        // second the boxes are corrected and OK makes the table.
        for (const bool mended : {false, true}) {
            form->SpeedButton30Click();
            fixture.beeper.count = 0;
            SeenBox seen;
            bool stayed = false, chosen = false;
            QWidget *focused = nullptr;
            Answer({1}, [&] {
                TypeInto(Classes->Edit1, first);
                TypeInto(Classes->Edit2, width);
                // Armed before the click on OK, because the message box holds that click until it
                // is closed.
                CloseNextBox(seen);
                QTest::mouseClick(Classes->BitBtn1, Qt::LeftButton);
                stayed = Classes->isVisible();
                // The dialog's own focus widget, which it keeps even when the window system hasn't
                // made it the active window.
                focused = Classes->focusWidget();
                auto *box = qobject_cast<QLineEdit *>(focused);
                chosen = box && box->selectedText() == box->text();
                if (!mended) {
                    // Needed because the refusal leaves the dialog open; without this, trigger()
                    // below would not return.
                    Classes->reject();
                    return;
                }
                TypeInto(Classes->Edit1, QStringLiteral("2"));
                TypeInto(Classes->Edit2, QStringLiteral("2,6"));
                QTest::mouseClick(Classes->BitBtn1, Qt::LeftButton);
            });
            form->Tabeladeclasses1->trigger();
            QVERIFY(seen.seen);
            QCOMPARE(seen.title, QStringLiteral("Classes"));
            QCOMPARE(seen.text, said);
            QCOMPARE(seen.icon, QMessageBox::Warning);
            QVERIFY(stayed);
            QCOMPARE(focused, widthAtFault ? Classes->Edit2 : Classes->Edit1);
            QVERIFY(chosen);
            // One beep in both passes: the refusal sounds, while the accepted table and the
            // cancelling stay silent.
            QCOMPARE(fixture.beeper.count, 1);
            if (mended)
                QVERIFY2(panel().contains(QStringLiteral("[9,8; 12,4[\t11,1\t2\t20,0\t10\t100,0")), qPrintable(panel()));
            else
                QCOMPARE(panel(), QString());
            QCOMPARE(fixture.lower(), lower);
        }
    }

    // The polygon from the ticks, with everything a chart has; the classes
    // dialog in between.
    void ogiveFromTheTicks()
    {
        fixture.fill(1, TenValues);
        ticks(true, false, false);
        // Switched on, and LastChart set to 2, so that the checks below mean something: the
        // command must switch the toggle off and leave LastChart alone.
        form->Grficocomcoordenadas1->setEnabled(true);
        form->LastChart = 2;
        const int start = form->PanelLineCount();
        // This command takes its column from the window's ticks, so "Seleccione" never comes and
        // Answer() isn't used.
        WhenShown(Classes, [] {
            // Chosen explicitly, so the test doesn't depend on which choice the dialog opens with.
            Classes->RadioButton1->click();
            QTest::mouseClick(Classes->BitBtn1, Qt::LeftButton);
        });
        // Quartiles are read off the polygon. Q1 is at 2,5 of 10 values, in the first class, which
        // has 3: 2 + 2,6 × 2,5 / 3 = 4,17. The median falls on the limit 7,2, where 5 values have
        // accumulated. Q3 is 7,2 + 2,6 × 2,5 / 3 = 9,37.
        form->Polgonodefrequnciasacumuladas1->trigger();
        QVERIFY(!form->ChartPicture().isNull());
        // What the picture tells a screen reader.
        QCOMPARE(form->Image1->accessibleDescription(),
                 QStringLiteral("Polígono de frequências acumuladas de Coluna 1: 10 valores em 4 classes de amplitude "
                                "2,6, de 2 a 12,4; Q1 4,17, mediana 7,2 e Q3 9,37."));
        QVERIFY(!form->Grficocomcoordenadas1->isEnabled());
        QCOMPARE(form->LastChart, quint8(2));
        QCOMPARE(fixture.beeper.count, 1);
        QCOMPARE(topLine(), start);
        QCOMPARE(form->RichEdit1->document()->findBlockByNumber(start + 1).text(),
                 QStringLiteral("Polígono de frequências acumuladas"));
        // The polygon's last point: the upper limit of the last class, where all the values have
        // accumulated.
        QVERIFY(panel().contains(QStringLiteral("\n12,4\t100,0\n")));
        form->Copiarogrficoparaoclipboard1Click();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), form->ChartPicture().size());
    }

    // Refused or cancelled: the chart on screen stays.
    void ogiveKeepsThePicture()
    {
        fixture.fill(2, {"1", "2", "2"});
        ticks(false, true, false);
        fixture.click(QStringLiteral("SpeedButton31")); // a bar chart of column 2
        const QImage before = form->ChartPicture();
        QVERIFY(!before.isNull());
        // Set back to 0 so that only the beeps of the three attempts below are counted.
        fixture.beeper.count = 0;
        ticks(true, true, true);
        // Three ticked columns are refused before the classes dialog, so no answer is armed for
        // it.
        form->Polgonodefrequnciasacumuladas1->trigger();
        QCOMPARE(form->ChartPicture(), before);
        QCOMPARE(fixture.beeper.count, 1);
        ticks(false, true, false);
        WhenShown(Classes, [] { Classes->reject(); });
        form->Polgonodefrequnciasacumuladas1->trigger();
        QCOMPARE(form->ChartPicture(), before);
        // Still 1: cancelling makes no sound.
        QCOMPARE(fixture.beeper.count, 1);
        SeenBox seen;
        WhenShown(Classes, [&seen] {
            // Only the first limit is changed, to 5, above column 2's minimum of 1.
            TypeInto(Classes->Edit1, QStringLiteral("5"));
            CloseNextBox(seen);
            QTest::mouseClick(Classes->BitBtn1, Qt::LeftButton);
            // The refused dialog is still open and has to be closed for the command to end.
            Classes->reject();
        });
        form->Polgonodefrequnciasacumuladas1->trigger();
        QCOMPARE(form->ChartPicture(), before);
        QCOMPARE(fixture.beeper.count, 2);
        QVERIFY(seen.text.endsWith(QStringLiteral("ser maior do que o mínimo, 1.")));
    }

    // The diagram reads as one in the panel: its lines in a fixed-pitch
    // font, every "|" straight under the one above; the lines around it in
    // the panel's own font.
    void stemAndLeafInThePanel()
    {
        fixture.fill(1, {"-12", "4", "-15", "-3", "11", "102"});
        fixture.fill(3, {"7", "35", "44", "101", "-8"});
        // Columns 1 and 3, with column 2 left empty between them: the first gives the leaves on
        // the left, the other those on the right.
        Answer({1, 3});
        form->Diagramadecauleefolhas1->trigger();
        QCOMPARE(fixture.beeper.count, 0);
        QTextDocument *document = form->RichEdit1->document();
        QList<int> bars, second;
        int diagramLines = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            QTextCursor inside(block);
            // A cursor's charFormat() describes the character before it, so it has to step past
            // the first character to read that one's font.
            inside.movePosition(QTextCursor::NextCharacter);
            const QString fixed = inside.charFormat().font().family();
            // The stems stand between two bars. The key line, "chave: caule -1 | folha 5 = -15",
            // has just one, so it isn't taken for part of the diagram.
            const bool diagram = block.text().count(u'|') == 2;
            if (!block.text().isEmpty())
                QVERIFY2((fixed == QLatin1String("Numivo Mono")) == diagram, qPrintable(block.text() + " " + fixed));
            if (!diagram)
                continue;
            ++diagramLines;
            QTextCursor bar(block);
            // Cursor positions count from the start of the document, hence the block's own
            // position plus the bar's place in the line.
            bar.setPosition(block.position() + int(block.text().indexOf(u'|')));
            bars << form->RichEdit1->cursorRect(bar).x();
            bar.setPosition(block.position() + int(block.text().lastIndexOf(u'|')));
            second << form->RichEdit1->cursorRect(bar).x();
        }
        // Stems -1, -0, 0 to 10.
        QCOMPARE(diagramLines, 13);

        // A set with one element means that all the bars have the same x. Measuring pixels catches
        // what the text can't show, such as a proportional font.
        QCOMPARE(QSet<int>(bars.begin(), bars.end()).size(), 1);
        QCOMPARE(QSet<int>(second.begin(), second.end()).size(), 1);
        // Left leaves grow away from the stem: -12 and -15 give "5 2", with 2 next to the bar.
        // Stems -0 and 0 are separate rows, so -3 and -8 don't mix with 4 and 7.
        QVERIFY2(panel().contains(QStringLiteral("\n5 2 | -1 |\n  3 | -0 | 8\n  4 |  0 | 7\n")), qPrintable(panel()));
        QVERIFY(panel().contains(QStringLiteral("\nchave: caule -1 | folha 5 = -15\nunidade da folha: 1")));
        // Enlarged for a projector ("Ampliar informações"), still in line,
        // at every letter size.
        form->Ampliarinformaes1->trigger();
        QVERIFY(form->Ampliar);
        // Waits for the larger panel to hold the same text, as it need not be filled as soon as
        // the command returns.
        QTRY_COMPARE(form->Ampliar->RichEdit1->toPlainText(), panel());
        // The first pass measures the size it opens with, the second the size after one
        // Button1Click(). The click that ends the second pass isn't measured.
        for (int larger = 0; larger < 2; ++larger) {
            QSet<int> large;
            QTextDocument *enlarged = form->Ampliar->RichEdit1->document();
            for (QTextBlock block = enlarged->begin(); block.isValid(); block = block.next()) {
                if (block.text().count(u'|') != 2)
                    continue;
                QTextCursor bar(block);
                bar.setPosition(block.position() + int(block.text().indexOf(u'|')));
                large << form->Ampliar->RichEdit1->cursorRect(bar).x();
            }
            // This also fails when no diagram line is found, since the set would then be empty.
            QCOMPARE(large.size(), 1);
            form->Ampliar->Button1Click();
        }
        form->Ampliar->close();
    }

    // The dot plot from the ticks, with everything a chart has; a refusal
    // leaves the chart on screen.
    void dotPlotFromTheTicks()
    {
        fixture.fill(1, {"1", "2", "2", "3"});
        ticks(true, false, false);
        form->Grficocomcoordenadas1->setEnabled(true);
        // Must be PanelLineCount(): the panel is still empty here, and lineCount() would give 1.
        const int start = form->PanelLineCount();
        form->Diagramadepontos1->trigger();
        const QImage drawn = form->ChartPicture();
        QVERIFY(!drawn.isNull());
        QCOMPARE(form->Image1->accessibleDescription(),
                 QStringLiteral("Diagrama de pontos de Coluna 1: 4 valores, de 1 a 3, em 3 pilhas; a pilha mais alta "
                                "é a de 2, com 2 valores."));
        QVERIFY(!form->Grficocomcoordenadas1->isEnabled());
        QCOMPARE(fixture.beeper.count, 1);
        QCOMPARE(topLine(), start);
        // A row of the table of stacks: the value 2 occurs 2 times.
        QVERIFY(panel().contains(QStringLiteral("\n2\t2\n")));
        form->Copiarogrficoparaoclipboard1Click();
        QCOMPARE(QGuiApplication::clipboard()->image().size(), drawn.size());
        // 1 and 1,01 are 0,01 apart in a range of 99. The command refuses these data, which brings
        // the second beep.
        fixture.fill(1, {"100", "1", "1,01"});
        form->Diagramadepontos1->trigger();
        QCOMPARE(form->ChartPicture(), drawn);
        QCOMPARE(fixture.beeper.count, 2);
    }

    // The columns' refusals come before the classes dialog, which then never shows.
    void refusedColumnAsksNoClasses()
    {
        fixture.fill(1, {"Azul", "Verde"});
        // No function for the classes dialog: if it did appear, nothing would answer it.
        Answer({1});
        form->Tabeladeclasses1->trigger();
        // The whole panel is compared, so the refusal must be one line. It names the first bad
        // value and doesn't go on to "Verde".
        QCOMPARE(panel(), QStringLiteral("'Coluna 1', linha 1: 'Azul' não é um número."));
        QCOMPARE(fixture.beeper.count, 1);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestClassesWindow)
#include "tst_classeswindow.moc"

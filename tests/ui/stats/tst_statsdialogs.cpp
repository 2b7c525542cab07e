// The column selection dialogs of the statistics and the totals dialog, driven
// as a user would.
#include "core/Numbers.h"
#include "core/Report.h"
#include "table/DataTable.h"
#include "stats/Statistics.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/Fonts.h"
#include "ui/dialogs/SomaCol.h"
#include "ui/dialogs/desvpadr.h"
#include "ui/dialogs/duaslistas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Runs `user` once the dialog is up, then returns exec()'s result; -1 when
// the dialog had to be ended because `user` left it open.
int execWith(QDialog *dialog, const std::function<void()> &user)
{
    // The zero timer fires only inside the event loop that exec() starts, so the steps run against
    // a dialog that is already up. Capturing by reference works because exec() keeps this frame,
    // and with it `dialog` and `user`, alive until the dialog ends.
    QTimer::singleShot(0, dialog, [&] {
        // Key steps go to QApplication::focusWidget(), which is null while no window of the
        // program is active. The result of the wait is dropped, so a window that never became
        // active shows up later as a failed focus check.
        dialog->activateWindow();
        (void)QTest::qWaitForWindowActive(dialog);
        user();
        // A dialog that `user` ended is hidden by now and keeps its own result. A QCOMPARE that
        // fails inside `user` returns from that lambda only, so this also ends the dialog then,
        // and exec() can't hang the run.
        if (dialog->isVisible())
            dialog->done(-1);
    });
    return dialog->exec();
}

// Each box is set from whether its digit occurs in `ticks`, so the state before the call doesn't
// matter: "13" ticks the first and third and clears the second, and "" clears all three.
void setTicks(QCheckBox *one, QCheckBox *two, QCheckBox *three, const QString &ticks)
{
    one->setChecked(ticks.contains(u'1'));
    two->setChecked(ticks.contains(u'2'));
    three->setChecked(ticks.contains(u'3'));
}

// One object is both the beeper and the panel, so a beep and the line that goes with it land in
// one list and their order can be compared.
struct Recorder : numivo::Beeper, numivo::InfoPanel {
    QStringList events;
    void beep() override { events << QStringLiteral("beep"); }
    void appendLine(const QString &line) override { events << line; }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name, which then runs once per row. The tests build their own dialogs, so no ticks
// or results pass from one to another.
class TestStatsDialogs : public QObject {
    Q_OBJECT

private slots:
    void twoListsLayout()
    {
        TTwoLists dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Seleccione"));
        QCOMPARE(dialog.size(), QSize(130, 165));
        QCOMPARE(dialog.pos(), QPoint(269, 191));
        QCOMPARE(dialog.Bevel1->geometry(), QRect(9, 6, 112, 94));
        QCOMPARE(dialog.CheckBox1->geometry(), QRect(33, 18, 64, 17));
        QCOMPARE(dialog.CheckBox3->text(), QStringLiteral("Coluna 3"));
        QCOMPARE(dialog.BitBtn1->geometry(), QRect(15, 123, 43, 25));
        QCOMPARE(dialog.BitBtn2->geometry(), QRect(72, 123, 43, 25));
        // The default button is the one that Return reaches from a check box; the "Enter" row of
        // twoListsCodes depends on it.
        QVERIFY(dialog.BitBtn1->isDefault());
        QCOMPARE(dialog.BitBtn1->accessibleName(), QStringLiteral("Aceitar"));
        QCOMPARE(dialog.BitBtn2->accessibleName(), QStringLiteral("Cancelar"));
        QCOMPARE(dialog.BitBtn2->toolTip(), QStringLiteral("Cancelar"));
        for (QCheckBox *box : {dialog.CheckBox1, dialog.CheckBox2, dialog.CheckBox3})
            QVERIFY(!box->isChecked());
        // Nothing is drawn before the dialog is first shown.
        QVERIFY(dialog.BitBtn1->icon().isNull());
        (void)execWith(&dialog, [&] { QVERIFY(!dialog.BitBtn1->icon().isNull()); });
    }

    void twoListsCodes_data()
    {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("action");
        // A code is the sum of fixed parts, 100 for column 1, 20 for column 2 and 3 for column 3,
        // so its digits name the columns: "13" gives 100 + 3 = 103. No two selections share a
        // code.
        QTest::addColumn<int>("code");
        QTest::newRow("column 1") << "1" << "ok" << 100;
        QTest::newRow("column 2") << "2" << "ok" << 20;
        QTest::newRow("column 3") << "3" << "ok" << 3;
        QTest::newRow("columns 1 and 2") << "12" << "ok" << 120;
        QTest::newRow("columns 1 and 3") << "13" << "ok" << 103;
        QTest::newRow("columns 2 and 3") << "23" << "ok" << 23;
        QTest::newRow("all three") << "123" << "ok" << 123;
        QTest::newRow("Enter") << "2" << "enter" << 20;
        // Cancelar and Esc both give 4, which is none of the column sums and differs from the 2 of
        // a plain close in the row further down.
        QTest::newRow("Cancelar") << "1" << "cancel" << 4;
        QTest::newRow("Esc") << "1" << "escape" << 4;
        QTest::newRow("closed by the window system") << "1" << "close" << 2;
        // The -1 is not a code of the dialog: it comes from execWith, which had to end a dialog
        // that refused to accept an empty selection.
        QTest::newRow("none ticked stays open") << "" << "ok" << -1;
    }
    void twoListsCodes()
    {
        QFETCH(QString, ticks);
        QFETCH(QString, action);
        QFETCH(int, code);
        // A new dialog for each row, so that its boxes hold only the ticks set here.
        TTwoLists dialog;
        setTicks(dialog.CheckBox1, dialog.CheckBox2, dialog.CheckBox3, ticks);
        const int result = execWith(&dialog, [&] {
            if (action == QLatin1String("ok"))
                QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
            else if (action == QLatin1String("cancel"))
                QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
            else if (action == QLatin1String("enter"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else if (action == QLatin1String("escape"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                dialog.close();
        });
        QCOMPARE(result, code);
        if (code > 0)
            QCOMPARE(dialog.result(), code); // still there for the frequency tables
    }

    void twoListsKeepsTicks()
    {
        TTwoLists dialog;
        // The click is aimed near the left edge, where the tick square is drawn, and not at the
        // centre of the widget, which is where mouseClick aims by default.
        QCOMPARE(execWith(&dialog, [&] {
                     QTest::mouseClick(dialog.CheckBox3, Qt::LeftButton, {}, QPoint(5, 8));
                     QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
                 }),
                 3);
        // The same object is shown again and only accepted. A showing that cleared the boxes would
        // leave nothing ticked, the dialog would stay open, and the result would be -1, not 3.
        QCOMPARE(execWith(&dialog, [&] { QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton); }), 3);
        QVERIFY(dialog.CheckBox3->isChecked());
    }

    // Each showing starts on the first column's box, wherever the focus was
    // left: Space then ticks "Coluna 1" rather than pressing a button.
    void columnDialogsStartOnTheFirstBox()
    {
        TTwoLists twoLists;
        QCOMPARE(execWith(&twoLists, [&] {
                     QCOMPARE(QApplication::focusWidget(), twoLists.CheckBox1);
                     // Leaves the dialog through its second button, so that the focus was last
                     // there when the dialog hid. The next showing has to move it back.
                     twoLists.BitBtn2->setFocus();
                     QTest::keyClick(twoLists.BitBtn2, Qt::Key_Space);
                 }),
                 int(numivo::Selection::Cancelled));
        // Had the focus stayed on BitBtn2, Space would press it and the result would be the cancel
        // code. 100 needs the tick on column 1 and then Return on the default button.
        QCOMPARE(execWith(&twoLists, [&] {
                     // The focus may arrive a little after the dialog is shown again, so this
                     // check retries before any key is sent.
                     QTRY_COMPARE(QApplication::focusWidget(), twoLists.CheckBox1);
                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                     QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                 }),
                 100);
        TDesvio desvio;
        QCOMPARE(execWith(&desvio, [&] {
                     // Puts the focus away from the first box before closing, the same preparation
                     // as for the other dialog.
                     desvio.SpeedButton2->setFocus();
                     desvio.close();
                 }),
                 2);
        // Only the focus matters in this showing, so the result of execWith is not compared.
        execWith(&desvio, [&] {
            QTRY_COMPARE(QApplication::focusWidget(), desvio.CheckBox1);
            desvio.close();
        });
    }

    void desvioLayout()
    {
        TDesvio dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Desvio padrão"));
        QCOMPARE(dialog.RadioGroup1->title(), QStringLiteral("Seleccione"));
        QCOMPARE(dialog.RadioGroup1->geometry(), QRect(6, 9, 211, 109));
        QCOMPARE(dialog.CheckBox2->geometry(), QRect(75, 60, 97, 17));
        QCOMPARE(dialog.SpeedButton1->geometry(), QRect(6, 138, 64, 40));
        QCOMPARE(dialog.SpeedButton2->geometry(), QRect(75, 138, 64, 40));
        QCOMPARE(dialog.BitBtn1->geometry(), QRect(144, 138, 75, 40));
        QCOMPARE(dialog.BitBtn1->text(), QStringLiteral("Cancelar"));
        QCOMPARE(dialog.SpeedButton1->accessibleName(), QStringLiteral("Desvio padrão da amostra"));
        QCOMPARE(dialog.SpeedButton2->accessibleName(), QStringLiteral("Desvio padrão da população"));
        // Zero stands for no kind chosen yet. The cancelling rows of desvioCodes expect it to be
        // still zero at the end.
        QCOMPARE(dialog.DeviationKind, 0);
        QVERIFY(dialog.SpeedButton1->icon().isNull());
        (void)execWith(&dialog, [&] {
            QVERIFY(!dialog.SpeedButton1->icon().isNull());
            QVERIFY(!dialog.SpeedButton2->icon().isNull());
        });
    }

    void desvioCodes_data()
    {
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("code");
        // The kind is 1 after SpeedButton1, the sample, and 2 after SpeedButton2, the population.
        // Either button both chooses the kind and tries to accept, so one click settles code and
        // kind together; the codes add up as in twoListsCodes_data.
        QTest::addColumn<int>("kind");
        QTest::newRow("sample, column 1") << "1" << "sample" << 100 << 1;
        QTest::newRow("population, column 3") << "3" << "population" << 3 << 2;
        QTest::newRow("population, columns 1 and 2") << "12" << "population" << 120 << 2;
        QTest::newRow("sample, columns 2 and 3") << "23" << "sample" << 23 << 1;
        QTest::newRow("all three") << "123" << "sample" << 123 << 1;
        // The kind is stored even though the missing tick keeps the dialog open: the result is
        // execWith's -1, yet DeviationKind already reads 2.
        QTest::newRow("none ticked stays open, kind kept") << "" << "population" << -1 << 2;
        // In this dialog Cancelar, Esc and closing all end in 2, where TTwoLists tells the first
        // two apart from a close with 4.
        QTest::newRow("Cancelar") << "1" << "cancel" << 2 << 0;
        QTest::newRow("Esc") << "1" << "escape" << 2 << 0;
        QTest::newRow("closed") << "1" << "close" << 2 << 0;
        // This action matches none of the named branches in desvioCodes, so it ends in the last
        // else, which presses Space on SpeedButton2.
        QTest::newRow("kind by keyboard") << "2" << "space on population" << 20 << 2;
        QTest::newRow("Enter on sample") << "1" << "enter on sample" << 100 << 1;
        QTest::newRow("Enter on population") << "13" << "enter on population" << 103 << 2;
        QTest::newRow("keypad Enter on population") << "3" << "keypad enter on population" << 3 << 2;
        QTest::newRow("Enter on sample, none ticked, stays open") << "" << "enter on sample" << -1 << 1;
        // Return on a check box must not set off any button here: the dialog stays open, hence -1,
        // and no kind is stored.
        QTest::newRow("Enter on a column box does nothing") << "1" << "enter on column" << -1 << 0;
        QTest::newRow("Enter on Cancelar") << "1" << "enter on cancel" << 2 << 0;
    }
    void desvioCodes()
    {
        QFETCH(QString, ticks);
        QFETCH(QString, action);
        QFETCH(int, code);
        QFETCH(int, kind);
        TDesvio dialog;
        setTicks(dialog.CheckBox1, dialog.CheckBox2, dialog.CheckBox3, ticks);
        const int result = execWith(&dialog, [&] {
            if (action == QLatin1String("sample"))
                QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
            else if (action == QLatin1String("population"))
                QTest::mouseClick(dialog.SpeedButton2, Qt::LeftButton);
            else if (action == QLatin1String("cancel"))
                QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
            else if (action == QLatin1String("escape"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else if (action == QLatin1String("close"))
                dialog.close();
            else if (action.startsWith(QLatin1String("enter on ")) || action.startsWith(QLatin1String("keypad"))) {
                // "enter on column" has none of the endings tested below, so the first box stays
                // the target.
                QWidget *target = dialog.CheckBox1;
                if (action.endsWith(QLatin1String("sample")))
                    target = dialog.SpeedButton1;
                else if (action.endsWith(QLatin1String("population")))
                    target = dialog.SpeedButton2;
                else if (action.endsWith(QLatin1String("cancel")))
                    target = dialog.BitBtn1;
                // Tabbed onto, as a keyboard user reaches it.
                dialog.CheckBox1->setFocus(Qt::TabFocusReason);
                // Six presses at most, so a button that Tab can't reach fails the comparison below
                // and doesn't loop for ever. When the target is the first box itself, no Tab is
                // sent.
                for (int tabs = 0; tabs < 6 && QApplication::focusWidget() != target; ++tabs)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), target);
                const bool pad = action.startsWith(QLatin1String("keypad"));
                // Qt reports the main key as Key_Return and the keypad's as Key_Enter with
                // KeypadModifier, so a dialog that handles only one of them passes one row and
                // fails the other.
                QTest::keyClick(target, pad ? Qt::Key_Enter : Qt::Key_Return, pad ? Qt::KeypadModifier : Qt::NoModifier);
                // Checked before execWith steps in, since afterwards the dialog is hidden in
                // either case. Only the rows with a negative code expect it open.
                QCOMPARE(dialog.isVisible(), code < 0);
            } else {
                dialog.SpeedButton2->setFocus();
                QTest::keyClick(dialog.SpeedButton2, Qt::Key_Space);
            }
        });
        QCOMPARE(result, code);
        QCOMPARE(dialog.DeviationKind, kind);
    }

    // A total of any length is read in full inside the frame: grouped where
    // that fits, else as its general number text, smaller where need be; the
    // spoken name is the grouped total whatever is shown.
    void longTotalsReadInFull_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown"); // empty: the grouped total
        QTest::newRow("grouped fits") << "12345678,94" << "";
        QTest::newRow("15 digits") << "123456789012346" << "123456789012346";
        QTest::newRow("tenths past 13 digits") << "-1234567890123,4" << "-1234567890123,4";
        // The 18 digits are rounded to 15 significant ones: 1,23456789012345678 becomes
        // 1,23456789012346, followed by E17.
        QTest::newRow("1E17") << "123456789012345678" << "1,23456789012346E17";
        QTest::newRow("1E300") << "1E300" << "1E300";
        QTest::newRow("longest") << "-1,79769313486231E308" << "-1,79769313486231E308";
    }
    void longTotalsReadInFull()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        numivo::DataTable table;
        // Columns 1 and 3 get the long value and column 2 is then overwritten with a short one, so
        // a change of type size in one row would show if it spread to its neighbour.
        for (int c = 1; c <= 3; ++c)
            table.setCell(c, 1, value);
        table.setCell(2, 1, QStringLiteral("1")); // a short one between
        Recorder recorder;
        TSomaDasColunas dialog;
        // The recorder is passed twice, once as beeper and once as panel. The guard just runs the
        // sum, as no value in these rows is meant to overflow.
        dialog.setSource(&table, &recorder, &recorder, [](const std::function<void()> &sum) { sum(); });
        (void)execWith(&dialog, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        // The sum of one value is that value, to 15 digits.
        const QString grouped =
            numivo::TotalText(numivo::FloatToStr(numivo::StrToFloat(value)), numivo::TotalsSeparator());
        // One pixel less on each side leaves out the line of the frame, so a label that touches it
        // fails.
        const QRect inside = dialog.Bevel1->geometry().adjusted(1, 1, -1, -1);
        int previousBottom = 0;
        QLabel *totals[] = {dialog.Label4, dialog.Label5, dialog.Label6};
        for (int c = 1; c <= 3; ++c) {
            QLabel *total = totals[c - 1];
            const QString whole = c == 2 ? QStringLiteral("1,0") : grouped;
            const QString expected = c == 2 || shown.isEmpty() ? whole : shown;
            QCOMPARE(total->text(), expected);
            // The name is built from the grouped total and not from the text shown: for "1E300"
            // the label reads the short form while the name still carries the grouped one.
            QCOMPARE(total->accessibleName(), QStringLiteral("Coluna %1: %2").arg(c).arg(whole));
            // Not cut, inside the frame, clear of the row above, and not tiny.
            QVERIFY2(total->width() >= total->sizeHint().width(), qPrintable(total->text()));
            QVERIFY2(inside.contains(total->geometry()), qPrintable(total->text()));
            QCOMPARE(total->x(), 82);
            QVERIFY(total->y() >= previousBottom);
            // QRect::bottom() is the last row inside the rectangle, y + height - 1, so one is
            // added to get the first free row. Labels that just touch pass.
            previousBottom = total->geometry().bottom() + 1;
            QVERIFY(QFontInfo(total->font()).pixelSize() >= 8);
            QVERIFY(total->font().bold());
        }
        // The short total keeps the full type.
        QCOMPARE(dialog.Label5->pos(), QPoint(82, 46));
        // Compares the sizes the fonts resolve to on this machine, so a substitute for the named
        // family does not fail the test.
        QCOMPARE(QFontInfo(dialog.Label5->font()).pixelSize(), QFontInfo(numivo::UiFont(QStringLiteral("MS Sans Serif"), 13, true)).pixelSize());
    }

    // Each showing recomputes from the table; labels read with their column.
    void totalsDialog()
    {
        numivo::DataTable table;
        // Column 1 adds up to 1,25 + 2,5 = 3,75, shown as 3,8, and column 2 to 0,1 + 0,05 = 0,15,
        // shown as 0,2. Column 3 is left empty on purpose.
        table.setCell(1, 1, QStringLiteral("1,25"));
        table.setCell(1, 2, QStringLiteral("2,5"));
        table.setCell(2, 1, QStringLiteral("0,1"));
        table.setCell(2, 2, QStringLiteral("0,05"));
        Recorder recorder;
        QStringList guarded;
        TSomaDasColunas dialog;
        // This guard catches what the sum throws and keeps its message, so an overflow can be
        // compared as text and doesn't escape into the dialog's event handling.
        dialog.setSource(&table, &recorder, &recorder, [&](const std::function<void()> &sum) {
            try {
                sum();
            } catch (const std::exception &error) {
                guarded << QString::fromUtf8(error.what());
            }
        });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Soma das Colunas"));
        QCOMPARE(dialog.BitBtn1->geometry(), QRect(62, 112, 75, 25));
        QCOMPARE(dialog.BitBtn1->text(), QStringLiteral("Aceitar"));
        QCOMPARE(dialog.Label1->text(), QStringLiteral("Coluna 1:"));
        (void)execWith(&dialog, [&] { QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton); });
        // Its titles are fitted when it is first shown.
        QVERIFY(dialog.Label1->width() >= dialog.Label1->sizeHint().width());
        QCOMPARE(dialog.Label4->text(), QStringLiteral("3,8"));
        QCOMPARE(dialog.Label5->text(), QStringLiteral("0,2"));
        QCOMPARE(dialog.Label6->text(), QStringLiteral("0"));
        QCOMPARE(dialog.Label4->accessibleName(), QStringLiteral("Coluna 1: 3,8"));
        QCOMPARE(dialog.Label6->accessibleName(), QStringLiteral("Coluna 3: 0"));
        QCOMPARE(dialog.Label4->pos(), QPoint(82, 26));
        QCOMPARE(dialog.Label6->pos(), QPoint(82, 66));
        QVERIFY(dialog.Label4->width() >= dialog.Label4->sizeHint().width());
        QCOMPARE(dialog.Label4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(dialog.Label4->font().bold());
        // Only the empty column 3 complains, once, with the beep before the line. The two filled
        // columns add no events.
        QCOMPARE(recorder.events, (QStringList{"beep", "A coluna seleccionada tem que ter, pelo menos, uma entrada."}));

        // A sum beyond the double range goes to the guard; its column reads "0".
        table.setCell(3, 1, QStringLiteral("-1"));
        // Column 3 now has entries, -1 and -1,5, so its total is -2,5 and the complaint about an
        // empty column must not come back.
        table.setCell(3, 2, QStringLiteral("-1,5"));
        // The largest double is about 1,8E308, so 1E400 can't be held and column 1 fails while the
        // others still have to be summed.
        table.setCell(1, 1, QStringLiteral("1E400"));
        recorder.events.clear();
        (void)execWith(&dialog, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        // The list was never cleared, so a single entry also shows that the first showing raised
        // nothing.
        QCOMPARE(guarded, QStringList{"Floating point overflow"});
        QCOMPARE(dialog.Label4->text(), QStringLiteral("0"));
        QCOMPARE(dialog.Label5->text(), QStringLiteral("0,2"));
        QCOMPARE(dialog.Label6->text(), QStringLiteral("-2,5"));
        QVERIFY(recorder.events.isEmpty());
    }
};

// QTEST_MAIN supplies main() with the application object the widgets need. The .moc file is
// included because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestStatsDialogs)
#include "tst_statsdialogs.moc"

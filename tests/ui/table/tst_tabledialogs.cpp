// The column choice dialog and the titles dialog, driven as a user would.
#include "ui/dialogs/escolha.h"
#include "ui/dialogs/headers.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Runs `user` once the dialog is up and showing, then returns exec()'s result.
int execWith(QDialog *dialog, const std::function<void()> &user)
{
    // Stays false if the dialog does not become active in time. The steps are then skipped, and
    // the caller gets a warning besides the wrong result.
    bool ran = false;
    // A timer of 0 ms fires once exec() runs its event loop. Capturing by reference is fine
    // because exec() returns before these variables end.
    QTimer::singleShot(0, dialog, [&] {
        // Focus checks need the dialog active, which a loaded machine may report late.
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) {
            // The result -1 is none that the tests expect: the column choice gives 1 to 4, the
            // titles dialog 0 or 1.
            dialog->done(-1);
            return;
        }
        ran = true;
        user();
        // A failed check leaves the dialog open: end it so the test goes on.
        if (dialog->isVisible())
            dialog->done(-1);
    });
    const int result = dialog->exec();
    if (!ran)
        qWarning("dialog was never shown");
    return result;
}

} // namespace

// Builds the two dialogs without a main window and checks their places, results and texts. Tests
// of behaviour go through execWith(), which runs the user's steps inside the dialog's own modal
// loop and hands back the result of exec(). A check that fails within those steps leaves only the
// steps, so the tests compare the result or the titles afterwards as well.
class TestTableDialogs : public QObject {
    Q_OBJECT

private slots:
    void columnChoiceLayout()
    {
        TEscolher dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("Escolher"));
        QCOMPARE(dialog.size(), QSize(218, 133));
        QCOMPARE(dialog.pos(), QPoint(274, 189));
        // This dialog has neither a close button nor a system menu, whereas the titles dialog does
        // have its close button.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
        QCOMPARE(dialog.RadioGroup1->title(), QStringLiteral("Escolha uma coluna"));
        QCOMPARE(dialog.RadioGroup1->geometry(), QRect(6, 7, 123, 115));
        QCOMPARE(dialog.RadioButton2->text(), QStringLiteral("Coluna 2"));
        // Mapped into the dialog, so the place does not depend on which widget is the button's
        // parent.
        QCOMPARE(dialog.RadioButton3->mapTo(&dialog, QPoint()), QPoint(30, 87));
        QVERIFY(dialog.RadioButton1->isChecked());
        QCOMPARE(dialog.BitBtn1->text(), QStringLiteral("Aceitar"));
        QCOMPARE(dialog.BitBtn1->geometry(), QRect(138, 9, 75, 25));
        QVERIFY(dialog.BitBtn1->isDefault());
        QVERIFY(!dialog.BitBtn1->icon().isNull());
        QCOMPARE(dialog.BitBtn2->geometry(), QRect(138, 36, 75, 25));
    }

    // An accepted choice gives the column plus one, so column 1 gives 2 and column 3 gives 4.
    // Cancelling gives 1 whichever button is marked. A caller therefore cannot use the result as a
    // column number, nor compare it with QDialog::Accepted, which is 1 and here means cancelled.
    void columnChoiceResult_data()
    {
        QTest::addColumn<int>("radio");   // 1 to 3, 0 keeps the last choice
        QTest::addColumn<QString>("how"); // what ends the dialog
        QTest::addColumn<int>("result");
        QTest::newRow("column 1, Aceitar") << 1 << "accept" << 2;
        QTest::newRow("column 2, Aceitar") << 2 << "accept" << 3;
        QTest::newRow("column 3, Aceitar") << 3 << "accept" << 4;
        QTest::newRow("column 3, Enter") << 3 << "enter" << 4;
        QTest::newRow("column 2, Cancelar") << 2 << "cancel" << 1;
        QTest::newRow("column 2, Escape") << 2 << "escape" << 1;
        QTest::newRow("column 2, closed") << 2 << "close" << 1;
    }
    void columnChoiceResult()
    {
        QFETCH(int, radio);
        QFETCH(QString, how);
        QFETCH(int, result);
        TEscolher dialog;
        dialog.setWindowTitle(QStringLiteral("Apagar coluna"));
        const int got = execWith(&dialog, [&] {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Apagar coluna"));
            // The focus starts on "Aceitar", not on the radio buttons.
            QCOMPARE(QApplication::focusWidget(), dialog.BitBtn1);
            // The row's number less one is the index, so a row must name a radio button from 1 to
            // 3.
            QRadioButton *buttons[] = {dialog.RadioButton1, dialog.RadioButton2, dialog.RadioButton3};
            QTest::mouseClick(buttons[radio - 1], Qt::LeftButton);
            // The keys go to whatever has the focus after the click on the radio button. Enter and
            // Escape must work from there, and not only from the two push buttons.
            if (how == QLatin1String("accept"))
                QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
            else if (how == QLatin1String("cancel"))
                QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                dialog.close();
        });
        QCOMPARE(got, result);
    }

    // One dialog is shown twice. The first showing is cancelled with column 3 marked, and the mark
    // must still be there at the second, where accepting gives 3 + 1 = 4. The focus, in contrast,
    // returns to "Aceitar", so Space presses it.
    void columnChoiceIsKept()
    {
        TEscolher dialog;
        QCOMPARE(execWith(&dialog, [&] {
                     QTest::mouseClick(dialog.RadioButton3, Qt::LeftButton);
                     QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
                 }),
                 1);
        QCOMPARE(execWith(&dialog, [&] {
                     QVERIFY(dialog.RadioButton3->isChecked());
                     QCOMPARE(QApplication::focusWidget(), dialog.BitBtn1);
                     QTest::keyClick(dialog.BitBtn1, Qt::Key_Space);
                 }),
                 4);
    }

    void titlesLayout()
    {
        THeads dialog;
        // Its labels are fitted when it is first shown.
        dialog.show();
        QCOMPARE(dialog.objectName(), QStringLiteral("Heads"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Títulos para colunas"));
        QCOMPARE(dialog.size(), QSize(214, 162));
        QCOMPARE(dialog.pos(), QPoint(258, 220));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(dialog.GroupBox1->title(), QStringLiteral("Definir títulos"));
        QCOMPARE(dialog.GroupBox1->geometry(), QRect(6, 6, 199, 105));
        QCOMPARE(dialog.Label3->text(), QStringLiteral("Coluna 3:"));
        // Labels and edit boxes lie in the titles frame, so their places count from its corner;
        // those of the frame and of the two buttons count from the dialog's.
        QCOMPARE(dialog.Label2->pos(), QPoint(18, 45));
        // The text must fit the label in the font really in use, and the next check keeps the
        // widened label clear of its edit box.
        QVERIFY(dialog.Label2->width() >= dialog.Label2->fontMetrics().horizontalAdvance(dialog.Label2->text()));
        QVERIFY(dialog.Label2->geometry().right() < dialog.Edit2->x());
        QCOMPARE(dialog.Edit3->geometry(), QRect(66, 60, 121, 21));
        // The limit for typing. A longer title from a file is let in all the same, as
        // longerTitleFromAFileIsKept() shows.
        QCOMPARE(dialog.Edit1->maxLength(), 15);
        QCOMPARE(dialog.BitBtn1->text(), QStringLiteral("OK"));
        QVERIFY(dialog.BitBtn1->isDefault());
        QCOMPARE(dialog.BitBtn1->geometry(), QRect(30, 123, 75, 25));
        QCOMPARE(dialog.BitBtn2->geometry(), QRect(111, 123, 75, 25));
    }

    // Every control of both dialogs: place in the dialog (the radio buttons lie
    // over their frame) or in the titles frame, and caption.
    void controlPlaces_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        // Builds the row's name from dialog and control, such as "Heads Edit1", so a failure names
        // the control at once. The captions hold accented letters and are read as UTF-8.
        const auto row = [](const char *dialog, const char *control, QRect place, const char *caption) {
            QTest::addRow("%s %s", dialog, control) << dialog << control << place << QString::fromUtf8(caption);
        };
        row("Escolher", "RadioGroup1", {6, 7, 123, 115}, "Escolha uma coluna");
        row("Escolher", "RadioButton1", {30, 25, 71, 17}, "Coluna 1");
        row("Escolher", "RadioButton2", {30, 55, 67, 17}, "Coluna 2");
        row("Escolher", "RadioButton3", {30, 87, 69, 17}, "Coluna 3");
        row("Escolher", "BitBtn1", {138, 9, 75, 25}, "Aceitar");
        row("Escolher", "BitBtn2", {138, 36, 75, 25}, "Cancelar");
        row("Heads", "GroupBox1", {6, 6, 199, 105}, "Definir títulos");
        row("Heads", "Label1", {18, 24, 45, 13}, "Coluna 1:");
        row("Heads", "Label2", {18, 45, 45, 13}, "Coluna 2:");
        row("Heads", "Label3", {18, 66, 45, 13}, "Coluna 3:");
        // The edit boxes have no caption, and the empty text says so.
        row("Heads", "Edit1", {66, 18, 121, 21}, "");
        row("Heads", "Edit2", {66, 39, 121, 21}, "");
        row("Heads", "Edit3", {66, 60, 121, 21}, "");
        row("Heads", "BitBtn1", {30, 123, 75, 25}, "OK");
        row("Heads", "BitBtn2", {111, 123, 75, 25}, "Cancelar");
    }
    void controlPlaces()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        std::unique_ptr<QDialog> window;
        if (dialog == QLatin1String("Escolher"))
            window = std::make_unique<TEscolher>();
        else
            window = std::make_unique<THeads>();
        // The labels of the titles dialog get their final size at the first showing, so the places
        // are measured after it.
        window->show();
        // Looked up by object name, so the names in the table of rows must match those that the
        // dialogs give to their controls.
        auto *widget = window->findChild<QWidget *>(control);
        QVERIFY(widget);
        // The titles frame holds its labels and boxes; the Part's places are in it.
        QWidget *origin = control.startsWith(QLatin1String("Label")) || control.startsWith(QLatin1String("Edit"))
            ? window->findChild<QWidget *>(QStringLiteral("GroupBox1"))
            : window.get();
        // Compares the place as seen from the chosen origin, whatever widgets lie between.
        QCOMPARE(QRect(widget->mapTo(origin, QPoint()), widget->size()), place);
        // Stays empty for a control that is neither button, label nor frame, which matches the
        // empty caption of the edit boxes.
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            text = frame->title();
        QCOMPARE(text, caption);
        // A caption is read whole, never cut by the control's edge.
        if (auto *label = qobject_cast<QLabel *>(widget))
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    }

    // After a cancelled dialog the first title is still "Pesos": titles() gives what stands in the
    // boxes, however the dialog ended. A caller has to look at the result before using them.
    void titlesDialog_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("first"); // Edit1 afterwards
        QTest::newRow("typed, OK") << "ok" << int(QDialog::Accepted) << "Pesos";
        QTest::newRow("typed, Enter") << "enter" << int(QDialog::Accepted) << "Pesos";
        QTest::newRow("emptied, OK") << "empty" << int(QDialog::Accepted) << "";
        QTest::newRow("typed, Cancelar") << "cancel" << int(QDialog::Rejected) << "Pesos";
        QTest::newRow("typed, Escape") << "escape" << int(QDialog::Rejected) << "Pesos";
        QTest::newRow("typed, close box") << "close" << int(QDialog::Rejected) << "Pesos";
    }
    void titlesDialog()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(QString, first);
        THeads dialog;
        // The third title is empty on purpose, to check that an empty one comes back empty.
        dialog.setTitles({QStringLiteral("Idade"), QStringLiteral("Altura"), QString()});
        const int got = execWith(&dialog, [&] {
            QCOMPARE(QApplication::focusWidget(), dialog.Edit1);
            // The first title is selected when the dialog opens, so the keys below replace "Idade"
            // and Delete empties the whole box.
            QCOMPARE(dialog.Edit1->selectedText(), QStringLiteral("Idade"));
            QCOMPARE(dialog.Edit2->text(), QStringLiteral("Altura"));
            // Typing replaces the selected title.
            if (how == QLatin1String("empty"))
                QTest::keyClick(dialog.Edit1, Qt::Key_Delete);
            else
                QTest::keyClicks(dialog.Edit1, QStringLiteral("Pesos"));
            if (how == QLatin1String("ok") || how == QLatin1String("empty"))
                QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(dialog.Edit1, Qt::Key_Return);
            else if (how == QLatin1String("cancel"))
                QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
            else
                dialog.close();
        });
        QCOMPARE(got, result);
        // Read after exec() has returned, when the dialog is hidden but its boxes still hold their
        // text.
        const std::array<QString, 3> titles = dialog.titles();
        QCOMPARE(titles[0], first);
        QCOMPARE(titles[1], QStringLiteral("Altura"));
        QCOMPARE(titles[2], QString());
    }

    // The first showing leaves "xyz" typed in the second box and is rejected. The second showing
    // must start from the titles given to setTitles(), with no second call to it.
    void titlesAreRefilledAtEveryShowing()
    {
        THeads dialog;
        dialog.setTitles({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        execWith(&dialog, [&] {
            QTest::keyClicks(dialog.Edit2, QStringLiteral("xyz"));
            dialog.reject();
        });
        execWith(&dialog, [&] {
            QCOMPARE(dialog.Edit2->text(), QStringLiteral("B"));
            dialog.reject();
        });
    }

    void typingStopsAtFifteenCharacters()
    {
        THeads dialog;
        // Twenty letters are typed, a to t, and the box keeps the first fifteen, a to o. No titles
        // were set, so the box is empty at the start.
        execWith(&dialog, [&] {
            QTest::keyClicks(dialog.Edit3, QStringLiteral("abcdefghijklmnopqrst"));
            QCOMPARE(dialog.Edit3->text(), QStringLiteral("abcdefghijklmno"));
            dialog.accept();
        });
    }

    void longerTitleFromAFileIsKept()
    {
        THeads dialog;
        const QString title = QStringLiteral("Um título de vinte e cinco");
        dialog.setTitles({title, QString(), QString()});
        // Accepted without touching the text: just opening and closing the dialog must not cut a
        // title of 26 characters down to 15.
        QCOMPARE(execWith(&dialog, [&] { QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton); }), int(QDialog::Accepted));
        QCOMPARE(dialog.titles()[0], title);
    }

    // Only the title from the file may be longer: what is typed in its place,
    // or after it has been shortened, stops at 15 characters.
    void typingOverALongerTitleStopsAtFifteen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");
        // The whole title is selected at the start, so the first letter replaces it, and the limit
        // of 15 then holds for the rest.
        QTest::newRow("typed over the selected title") << "replace" << "abcdefghijklmno";
        // Fifteen of the 26 characters are deleted, which leaves the 11 of "Um título d". There is
        // room for four more letters, a to d, before the limit of 15 stops the typing.
        QTest::newRow("shortened, then typed") << "shorten" << "Um título dabcd";
        // The text is already longer than 15 characters, so none of the typed letters gets in and
        // none of the old ones is lost.
        QTest::newRow("typed at its end") << "append" << "Um título de vinte e cinco";
    }
    void typingOverALongerTitleStopsAtFifteen()
    {
        QFETCH(QString, how);
        QFETCH(QString, expected);
        THeads dialog;
        dialog.setTitles({QStringLiteral("Um título de vinte e cinco"), QString(), QString()});
        execWith(&dialog, [&] {
            if (how == QLatin1String("shorten")) {
                // End also removes the selection. Otherwise the first Backspace would delete the
                // whole title, and typed letters would replace it.
                QTest::keyClick(dialog.Edit1, Qt::Key_End);
                for (int i = 0; i < 15; ++i)
                    QTest::keyClick(dialog.Edit1, Qt::Key_Backspace);
            } else if (how == QLatin1String("append")) {
                QTest::keyClick(dialog.Edit1, Qt::Key_End);
            }
            QTest::keyClicks(dialog.Edit1, QStringLiteral("abcdefghijklmnopqrst"));
            dialog.accept();
        });
        QCOMPARE(dialog.titles()[0], expected);
    }

    // A title is one line of the data file: a title copied from a spreadsheet
    // loses its line end, a text of several lines is not pasted at all.
    void pastedTitlesStayOnOneLine_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("title");
        QTest::newRow("one line") << "Pesos" << "Pesos";
        QTest::newRow("one line and its CR LF") << "Pesos\r\n" << "Pesos";
        // The title stays empty: neither the first line nor the two lines joined are taken.
        QTest::newRow("two lines") << "Pesos\nAlturas" << "";
    }
    void pastedTitlesStayOnOneLine()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, title);
        THeads dialog;
        // All boxes start empty, so an empty title afterwards means that nothing was pasted.
        dialog.setTitles({QString(), QString(), QString()});
        execWith(&dialog, [&] {
            // Goes through the real clipboard and the paste key, so the box's own handling of
            // pasted text is what is tested.
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(dialog.Edit1, Qt::Key_V, Qt::ControlModifier);
            dialog.accept();
        });
        QCOMPARE(dialog.titles()[0], title);
    }
};

QTEST_MAIN(TestTableDialogs)
#include "tst_tabledialogs.moc"

// The keypad and the keyboard of the main window driving the calculator.
#include "WindowFixture.h"
#include "ui/widgets/Grid.h"
#include <QPlainTextEdit>

// Drives the calculator by two routes, clicks on the on-screen keys and key events sent to the
// window, and reads the outcome from the upper display, the lower display and the operator
// indicator. The table-driven tests pair a key sequence with the texts expected there. init and
// cleanup run around each data row, so a sequence starts on a newly opened window and not on what
// the row before it left behind. Where a sequence is meant to raise an error, the handler that
// closes the modal box is set up before the first key.
class KeypadTest : public QObject {
    Q_OBJECT

    WindowFixture f;

    // Clicks the keys named by their captions (see KeyFor).
    void clickKeys(const QString &keys)
    {
        // One character stands for one key, so keys with longer captions go by a letter: "Z" is
        // the double zero, "S" the sign change and "E" clears the entry. A failed check leaves
        // only this helper; the test counts as failed, but its caller continues with its next
        // statement.
        for (QChar caption : keys) {
            const QString name = KeyFor(caption);
            QVERIFY2(!name.isEmpty(), qPrintable(QString(caption)));
            f.click(name);
        }
    }

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void keyboard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("indicator");
        // The displays carry a decimal comma even for whole numbers, so typing "12" reads "12,".
        QTest::newRow("digits") << "12" << "" << "12," << "";
        QTest::newRow("comma key ignored") << "12," << "" << "12," << "";
        QTest::newRow("full stop is the decimal comma") << "1.5" << "" << "1,5" << "";
        // After equals the result is in the upper display, while the second operand and the
        // operator stay where they were: 5+3 gives "8," above, "3," below and "+".
        QTest::newRow("add and equals") << "5+3=" << "8," << "3," << "+";
        QTest::newRow("Enter is equals") << "5+3\r" << "8," << "3," << "+";
        QTest::newRow("subtract") << "7-10=" << "-3," << "10," << "-";
        QTest::newRow("multiply") << "6*7=" << "42," << "7," << "x";
        QTest::newRow("divide") << "1/4=" << "0,25" << "4," << "÷";
        QTest::newRow("c clears all") << "5+3c" << "" << "0," << "";
        QTest::newRow("C clears all") << "5+3C" << "" << "0," << "";
        // Clearing the entry resets only the lower display; the 5 and the waiting "+" are kept,
        // whereas "c" removes them too.
        QTest::newRow("e clears the entry") << "5+3e" << "5," << "0," << "+";
        QTest::newRow("E clears the entry") << "5+3E" << "5," << "0," << "+";
        // The letter "x" and "%" are captions on the screen but not keyboard commands, so only 1
        // and 2 are taken; multiplication is typed as "*".
        QTest::newRow("letters and blanks ignored") << "1 a2x%" << "" << "12," << "";
    }
    void keyboard()
    {
        QFETCH(QString, typed);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, indicator);
        QTest::keyClicks(f.window.get(), typed);
        QCOMPARE(f.upper(), upper);
        QCOMPARE(f.lower(), lower);
        QCOMPARE(f.indicator(), indicator);
    }

    void editingKeysDoNothing()
    {
        QTest::keyClicks(f.window.get(), "12");
        // A key that edited the entry would change the "12," checked below, as a Backspace that
        // removed a digit would.
        for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Delete})
            QTest::keyClick(f.window.get(), key);
        QCOMPARE(f.lower(), QStringLiteral("12,"));
    }

    void keypadEnterIsEquals()
    {
        QTest::keyClicks(f.window.get(), "2+2");
        // Qt::Key_Enter is the key of the numeric keypad and a different code from Qt::Key_Return,
        // so it needs a check of its own.
        QTest::keyClick(f.window.get(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.upper(), QStringLiteral("4,"));
    }

    // The numeric keypad's keys carry the keypad modifier; they type as the others do.
    void numericKeypad_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("indicator");
        // The keypad's decimal point ends up as a comma: 1, 2, point, 5 reads "12,5".
        QTest::newRow("digits and decimal point")
            << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5} << "" << "12,5" << "";
        QTest::newRow("add, Enter") << QList<int>{Qt::Key_7, Qt::Key_Plus, Qt::Key_8, Qt::Key_Enter} << "15,"
                                    << "8," << "+";
        QTest::newRow("subtract") << QList<int>{Qt::Key_3, Qt::Key_Minus, Qt::Key_9, Qt::Key_Enter} << "-6,"
                                  << "9," << "-";
        QTest::newRow("multiply") << QList<int>{Qt::Key_6, Qt::Key_Asterisk, Qt::Key_4, Qt::Key_Enter} << "24,"
                                  << "4," << "x";
        // Division by zero is shown in the displays themselves, "ERRO," above and the message
        // below, and the indicator is emptied.
        QTest::newRow("divide by zero") << QList<int>{Qt::Key_9, Qt::Key_Slash, Qt::Key_0, Qt::Key_Enter}
                                        << "ERRO," << "Divisão por zero," << "";
    }
    void numericKeypad()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, indicator);
        for (int key : keys)
            QTest::keyClick(f.window.get(), Qt::Key(key), Qt::KeypadModifier);
        QCOMPARE(f.upper(), upper);
        QCOMPARE(f.lower(), lower);
        QCOMPARE(f.indicator(), indicator);
    }

    void graphicModeKeyboard()
    {
        TForm1 &w = *f.window;
        // The 5 entered before the switch is the marker: as long as the lower display reads "5,",
        // later characters have not reached the calculator.
        QTest::keyClicks(&w, "5");
        f.click("SpeedButton19");
        // Right after the switch typed characters are left to the controls.
        QTest::keyClicks(w.focusWidget() ? w.focusWidget() : &w, "3");
        QCOMPARE(f.lower(), QStringLiteral("5,"));

        // Through the grid and out again: the keyboard drives the calculator, operators included.
        QTest::mouseClick(w.Grid->viewport(), Qt::LeftButton, {}, QPoint(150, 60));
        // The click may leave the focus on the grid or on a child inside it, and either will do.
        QTRY_VERIFY(w.Grid->hasFocus() || w.Grid->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), "9");
        QCOMPARE(f.lower(), QStringLiteral("5,"));
        // The panel takes the focus away from the grid, which resets GridHasFocus and gives typed
        // characters back to the calculator.
        QTest::mouseClick(w.RichEdit1->viewport(), Qt::LeftButton);
        QTRY_VERIFY(w.RichEdit1->hasFocus());
        QCOMPARE(int(w.GridHasFocus), 0);
        // The entry still holds the 5, so the 7 makes it 57. Then "+1=" leaves 1 below and 57 + 1
        // = 58 above.
        QTest::keyClicks(w.RichEdit1, "7+1=");
        QCOMPARE(f.lower(), QStringLiteral("1,"));
        QCOMPARE(f.upper(), QStringLiteral("58,"));
        // The characters must reach the calculator only and leave no trace in the panel that has
        // the focus.
        QVERIFY(w.RichEdit1->toPlainText().isEmpty());
    }

    void onScreenKeys_data()
    {
        QTest::addColumn<QString>("keys"); // captions, see KeyFor
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("indicator");
        QTest::newRow("digits") << "7894561230" << "" << "7894561230," << "";
        // Repeated zeros on an empty entry stay a single zero, while the double zero key in the
        // next row does put two zeros into a new entry.
        QTest::newRow("zero on an empty entry") << "000" << "" << "0," << "";
        QTest::newRow("double zero") << "5+Z" << "5," << "00," << "+";
        QTest::newRow("decimal key") << ".5" << "" << "0,5" << "";
        // A second equals repeats the pending operation with the same entry: 5 + 3 = 8, then 8 + 3
        // = 11.
        QTest::newRow("add, equals twice") << "5+3==" << "11," << "3," << "+";
        QTest::newRow("multiply") << "6x7=" << "42," << "7," << "x";
        QTest::newRow("divide") << "9/3=" << "3," << "3," << "÷";
        QTest::newRow("subtract") << "7-10=" << "-3," << "10," << "-";
        // The percentage is taken of the upper value and added to it at once: 10% of 200 is 20,
        // giving 220. The "+" and the entry 10 stay, so the equals in the next row adds 10 more
        // and gives 230.
        QTest::newRow("percent add") << "200+10%" << "220," << "10," << "+";
        QTest::newRow("percent add, equals") << "200+10%=" << "230," << "10," << "+";
        // With an operator other than "+" waiting, the key changes nothing: 200 and 10 remain.
        QTest::newRow("percent without addition") << "200x10%" << "200," << "10," << "x";
        QTest::newRow("sign change") << "5S" << "" << "-5," << "";
        QTest::newRow("sign change twice") << "5SS" << "" << "5," << "";
        // After a sign change the next digit lands behind the comma: 5 becomes "-5," and the 3
        // makes it "-5,3", not "-53,".
        QTest::newRow("sign change then digit") << "5S3" << "" << "-5,3" << "";
        QTest::newRow("sign change of zero") << "S" << "" << "0," << "";
        QTest::newRow("clear entry") << "5+3E" << "5," << "0," << "+";
        QTest::newRow("clear all") << "5+3C" << "" << "0," << "";
        QTest::newRow("division by zero") << "8/0=" << "ERRO," << "Divisão por zero," << "";
        QTest::newRow("equals with nothing pending") << "5=" << "" << "5," << "";
        // The failed division leaves no operator waiting, so the "/" after the 5 does not
        // calculate with "ERRO"; it only becomes the new pending operator. A further operator or
        // equals would use the accumulator, as errorBoxFromKeys shows.
        QTest::newRow("no operator waits after the division by zero") << "8/0=5/" << "ERRO," << "5," << "÷";
    }
    void onScreenKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QString, indicator);
        clickKeys(keys);
        QCOMPARE(f.upper(), upper);
        QCOMPARE(f.lower(), lower);
        QCOMPARE(f.indicator(), indicator);
    }

    void credits_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("upper"); // the additions are done as usual
        // The sequence is 35, 35 and 2, each followed by the on-screen plus; the beep comes with
        // the last plus, and the sum is still formed as usual, 35 + 35 + 2 = 72.
        QTest::newRow("on-screen keys") << "C35+35+2+" << true << 1 << "72,";
        // An added 7 in between neither counts nor starts the sequence over: 35 + 7 + 35 + 2 = 79
        // and still one beep.
        QTest::newRow("other values do not reset") << "C35+7+35+2+" << true << 1 << "79,";
        QTest::newRow("incomplete") << "C35+35+" << true << 0 << "70,";
        // The same additions typed on the keyboard give the same sum, but no beep and no line in
        // the panel.
        QTest::newRow("keyboard plus takes no part") << "c35+35+2+" << false << 0 << "72,";
    }
    void credits()
    {
        QFETCH(QString, keys);
        QFETCH(bool, onScreen);
        QFETCH(int, beeps);
        QFETCH(QString, upper);
        if (onScreen)
            clickKeys(keys);
        else
            QTest::keyClicks(f.window.get(), keys);
        QCOMPARE(f.beeper.count, beeps);
        const QString panel = f.window->RichEdit1->toPlainText();
        // The panel holds the credits line exactly when the beep came and is empty otherwise.
        QCOMPARE(panel, beeps ? numivo::Calculator::CreditsLine() : QString());
        QCOMPARE(f.upper(), upper);
    }

    // The addition fails on "ERRO", yet its press counts for the credits.
    void creditsAfterAFailedAddition()
    {
        SeenBox seen;
        CloseNextBox(seen);
        // The first plus only stores the operator, as no operation waits after the failed
        // division. The second has to add 35 to "ERRO" and raises the error. Both presses still
        // count as the two 35s.
        clickKeys("8/0=35+35+");
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("'ERRO' is not a valid floating point value."));
        QCOMPARE(f.beeper.count, 0);
        // Clearing the calculator does not clear the progress of the sequence, so 2 and plus
        // complete it.
        clickKeys("C2+");
        QCOMPARE(f.beeper.count, 1);
        QCOMPARE(f.window->RichEdit1->toPlainText(), numivo::Calculator::CreditsLine());
    }

    // Every key where the keypad drawing puts it, with its caption.
    void keyPlaces_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        // The height is not in the table because these keys share 25 pixels, added in the loop
        // below. Rows lie 34 pixels apart (68, 102, 136, 170), and keys within a block 30 pixels
        // apart.
        const struct {
            const char *key;
            const char *caption;
            int x, y, width;
        } keys[] = {
            {"SpeedButton1", "7", 14, 68, 25},    {"SpeedButton2", "8", 44, 68, 25},
            {"SpeedButton3", "9", 74, 68, 25},    {"SpeedButton4", "4", 14, 102, 25},
            {"SpeedButton5", "5", 44, 102, 25},   {"SpeedButton6", "6", 74, 102, 25},
            {"SpeedButton7", "1", 14, 136, 25},   {"SpeedButton8", "2", 44, 136, 25},
            {"SpeedButton9", "3", 74, 136, 25},   {"SpeedButton10", "0", 14, 170, 25},
            {"SpeedButton11", "00", 44, 170, 25}, {"SpeedButton12", ".", 74, 170, 25},
            {"SpeedButton13", "x", 116, 68, 25},  {"SpeedButton14", "÷", 146, 68, 25},
            {"SpeedButton16", "-", 116, 102, 25}, {"SpeedButton15", "+", 146, 102, 25},
            {"SpeedButton17", "C", 176, 102, 25}, {"SpeedButton18", "C&E", 176, 136, 25},
            {"SpeedButton20", "=", 116, 136, 25}, {"SpeedButton28", "- +", 146, 136, 25},
            {"SpeedButton21", "%+", 177, 170, 24},
        };
        for (const auto &k : keys)
            QTest::newRow(k.key) << k.key << QString::fromUtf8(k.caption) << QRect(k.x, k.y, k.width, 25);
        // The mode key has a size of its own and an empty caption here, which makes keyPlaces skip
        // the text comparison.
        QTest::newRow("mode key") << "SpeedButton19" << "" << QRect(117, 166, 55, 29);
    }
    void keyPlaces()
    {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QToolButton *button = f.key(key);
        QVERIFY(button);
        // geometry() is relative to the parent, so the places are only comparable when each key
        // sits directly on the central widget.
        QCOMPARE(button->parentWidget(), f.window->centralWidget());
        QCOMPARE(button->geometry(), place);
        if (!caption.isEmpty())
            QCOMPARE(button->text(), caption);
    }

    void errorBoxFromKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        // The plus after the 7 goes through; the equals then needs "ERRO" as a number and fails,
        // which leaves both displays as they were, "ERRO," and "2,".
        QTest::newRow("ERRO in the accumulator") << "8/0=7+2=" << "'ERRO' is not a valid floating point value."
                                                 << "ERRO," << "2,";
        // The point alone enters zero. Zero divided by zero is reported in a box, whereas 8/0 only
        // writes its message into the display.
        QTest::newRow("zero by zero") << "./0=" << "Invalid floating point operation." << "0," << "0,";
        // The sign change reads the whole lower display as a number, so the quoted text includes
        // the comma at its end.
        QTest::newRow("sign change of the error text")
            << "8/0=S" << "'Divisão por zero,' is not a valid floating point value." << "ERRO," << "Divisão por zero,";
    }
    void errorBoxFromKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        SeenBox seen;
        // Must come before the clicks: the box is modal, and the click that raises it does not
        // return until something closes it.
        CloseNextBox(seen);
        clickKeys(keys);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Calculadora"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(f.upper(), upper);
        QCOMPARE(f.lower(), lower);
        // "C" recovers.
        clickKeys("C2+2=");
        QCOMPARE(f.upper(), QStringLiteral("4,"));
    }

    void errorFromTheKeyboardIsSwallowed()
    {
        SeenBox seen;
        CloseNextBox(seen);
        // The same sequence as in errorBoxFromKeys, but typed: an error raised while a key event
        // is handled ends in the same kind of box, and the upper display keeps "ERRO,".
        QTest::keyClicks(f.window.get(), "8/0=7+2=");
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("'ERRO' is not a valid floating point value."));
        QCOMPARE(f.upper(), QStringLiteral("ERRO,"));
    }

    void accessibleNames_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        const char *digits[][2] = {{"SpeedButton1", "7"}, {"SpeedButton2", "8"}, {"SpeedButton3", "9"},
                                   {"SpeedButton4", "4"}, {"SpeedButton5", "5"}, {"SpeedButton6", "6"},
                                   {"SpeedButton7", "1"}, {"SpeedButton8", "2"}, {"SpeedButton9", "3"},
                                   {"SpeedButton10", "0"}};
        // Digit keys are spoken as their caption, so one pair serves as both row name and data;
        // the symbols below need words instead.
        for (const auto &d : digits)
            QTest::newRow(d[0]) << d[0] << d[1];
        QTest::newRow("00") << "SpeedButton11" << "zero zero";
        QTest::newRow(".") << "SpeedButton12" << "vírgula decimal";
        QTest::newRow("x") << "SpeedButton13" << "multiplicar";
        QTest::newRow("÷") << "SpeedButton14" << "dividir";
        QTest::newRow("+") << "SpeedButton15" << "somar";
        QTest::newRow("-") << "SpeedButton16" << "subtrair";
        QTest::newRow("C") << "SpeedButton17" << "limpar tudo";
        QTest::newRow("C&E") << "SpeedButton18" << "limpar a entrada";
        QTest::newRow("mode") << "SpeedButton19" << "Estatísticas e gráficos";
        QTest::newRow("%+") << "SpeedButton21" << "somar percentagem";
        QTest::newRow("- +") << "SpeedButton28" << "trocar o sinal";
    }
    void accessibleNames()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QCOMPARE(f.key(key)->accessibleName(), name);
        // A key that accepted the focus would receive the characters typed after a click on it, in
        // place of the window.
        QCOMPARE(f.key(key)->focusPolicy(), Qt::NoFocus);
    }

    void displayNamesFollowTheText()
    {
        TForm1 &w = *f.window;
        clickKeys("5+3=");
        // The accessible name has to be updated with each change of the text, the operator
        // indicator included, or a screen reader would read an old value.
        for (QLabel *label : {w.Label1, w.Label2, w.Label3})
            QCOMPARE(label->accessibleName(), label->text());
        QCOMPARE(w.Label1->accessibleName(), QStringLiteral("8,"));
        clickKeys("C");
        QCOMPARE(w.Label1->accessibleName(), QString());
        QCOMPARE(w.Label2->accessibleName(), QStringLiteral("0,"));
    }

    void keyCaptions()
    {
        QCOMPARE(f.key("SpeedButton14")->text(), QStringLiteral("÷"));
        // text() returns the raw caption, so the ampersand is part of the comparison here and in
        // keyPlaces.
        QCOMPARE(f.key("SpeedButton18")->text(), QStringLiteral("C&E"));
        QCOMPARE(f.key("SpeedButton21")->text(), QStringLiteral("%+"));
        QCOMPARE(f.key("SpeedButton28")->text(), QStringLiteral("- +"));
        QCOMPARE(f.key("SpeedButton39")->text(), QStringLiteral("Σ"));
        QCOMPARE(f.key("SpeedButton39")->toolTip(), QStringLiteral("Totais das colunas"));
        QCOMPARE(f.key("SpeedButton26")->toolTip(), QStringLiteral("Apagar coluna"));
        QCOMPARE(f.key("SpeedButton17")->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    }
};

QTEST_MAIN(KeypadTest)
#include "tst_keypad.moc"

// The calculator engine driven by key sequences, as the window drives it.
#include "calc/Calculator.h"
#include "core/Errors.h"

#include <QtTest>

using namespace numivo;

namespace {

// Counts the beeps instead of sounding them, so a test can tell a refused sign change or a
// completed credits sequence from a key that is silently ignored.
struct FakeBeeper : Beeper {
    int beeps = 0;
    void beep() override { ++beeps; }
};

// Keeps the lines in order of arrival; the credits tests compare the whole list, so an extra line
// fails them as much as a missing one.
struct FakePanel : InfoPanel {
    QStringList lines;
    void appendLine(const QString &line) override { lines << line; }
};

// One token of a key sequence:
//   digits      the digit keys one by one ("00" alone is the double-zero key)
//   . x ÷ - C CE = %+ +-   the on-screen keys;  +  the on-screen "+" (credits step)
//   k:chars     characters typed on the keyboard
//   R:text      a statistic's result (the number of text) placed on the display
//   L:text      a median written to the lower line
//   #n          ProcessKey(n)
void press(Calculator &calc, const QString &token)
{
    // "00" has to be found here: the digit loop at the end would turn it into two presses of 0.
    // "05" is not in the table and does go to that loop, as 0 and then 5.
    static const QHash<QString, int> codes = {
        {"00", Key::DoubleZero}, {".", Key::Comma},   {"x", Key::Multiply}, {"÷", Key::Divide},
        {"-", Key::Subtract},    {"C", Key::ClearAll}, {"CE", Key::ClearEntry},
    };
    if (codes.contains(token)) {
        calc.ProcessKey(codes[token]);
    } else if (token == "+") {
        calc.PlusKey();
    } else if (token == "=") {
        calc.Equals();
    } else if (token == "%+") {
        calc.PercentAdd();
    } else if (token == "+-") {
        calc.SignChange();
    } else if (token.startsWith("k:")) {
        // Enter is typed as "~" because a carriage return would be hard to see in a row. The
        // result of KeyPress is dropped here; keyboardMapping is the test that counts it.
        for (QChar ch : token.mid(2))
            calc.KeyPress(ch == QLatin1Char('~') ? QChar(u'\r') : ch);
    } else if (token.startsWith("R:")) {
        // The text becomes a number first, so these rows also check how the calculator writes the
        // number back: "R:1E20" shows as "1E20,".
        calc.PlaceResult(StrToFloat(token.mid(2)));
    } else if (token.startsWith("L:")) {
        // Only the lower line is written. The entry keeps what was typed, which is why "5 L:7 #-1"
        // shows "5," again after the redraw.
        calc.SetLowerLine(token.mid(2));
    } else if (token.startsWith("#")) {
        // Passes the code on unchanged, which lets a row send codes that belong to no key, such as
        // -1 and 17.
        calc.ProcessKey(token.mid(1).toInt());
    } else {
        // A mistyped token ends up here and fails on its first character that is not a digit.
        // QVERIFY2 returns from press alone, so the failure is recorded but the caller carries on
        // with its next token.
        for (QChar ch : token) {
            QVERIFY2(ch.isDigit(), qPrintable(token));
            calc.ProcessKey(ch.digitValue());
        }
    }
}

// An Error thrown by one token leaves the rest unpressed. Tests that expect a failure therefore
// press the failing key themselves, inside a try block.
void pressAll(Calculator &calc, const QStringList &tokens)
{
    for (const QString &t : tokens)
        press(calc, t);
}

// Puts the whole state into one string, so a single comparison shows that a failed or refused key
// changed nothing, including fields that no display line reveals. resetKeepsCreditsStep spells out
// such a string, so the order of the fields must stay as it is there.
QString describe(const CalcState &s)
{
    return QStringLiteral("[%1|%2|%3|%4|%5|%6|%7|%8|%9]")
        .arg(s.EntryText, s.AccumulatorText)
        .arg(s.EntryState)
        .arg(s.PendingOperator)
        .arg(s.StartNewEntry)
        .arg(s.CreditsStep)
        .arg(s.UpperLine, s.LowerLine, s.Indicator);
}

} // namespace

// Qt Test calls a slot ending in _data first and then runs the slot of the same name once for each
// row. Every test builds its own calculator, so no state passes from one row to the next.
class CalculatorTest : public QObject {
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void keyboardMapping_data();
    void keyboardMapping();
    void creditsSequence_data();
    void creditsSequence();
    void creditsAroundFailures_data();
    void creditsAroundFailures();
    void signKeyNeverDropsADigit_data();
    void signKeyNeverDropsADigit();
    void resultsFitWithTheirExponent_data();
    void resultsFitWithTheirExponent();
    void resetKeepsCreditsStep();
    void displayedNumber_data();
    void displayedNumber();
};

void CalculatorTest::sequences_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QString>("error"); // thrown by the last key, which then changes nothing

    // The keys and texts hold characters outside ASCII, such as ÷ and ã, hence fromUtf8 on each. A
    // row without the last argument expects no Error at all.
    const auto row = [](const char *name, const char *keys, const char *upper, const char *lower,
                        const char *indicator, const char *error = "") {
        QTest::newRow(name) << QString::fromUtf8(keys) << QString::fromUtf8(upper) << QString::fromUtf8(lower)
                            << QString::fromUtf8(indicator) << QString::fromUtf8(error);
    };
    // With no keys there is no last token either, so this row checks the state the constructor
    // leaves.
    row("start", "", "", "0,", "");
    row("zeros on an empty entry", "0 0 0", "", "0,", "");
    row("leading zeros skipped", "0 0 5", "", "5,", "");
    row("comma at start", ".", "", "0,", "");
    row("comma then digit", ". 5", "", "0,5", "");
    row("second comma ignored", ". 5 .", "", "0,5", "");
    // Leading zeros are dropped in a first entry ("0 0 5" shows "5,") but stay visible after an
    // operator. The value is the same either way: 5 + 05 gives 10.
    row("leading zero after an operator", "5 + 05", "5,", "05,", "+");
    row("... then equals", "5 + 05 =", "10,", "05,", "+");
    row("21st digit ignored", "123456789012345678901", "", "12345678901234567890,", "");
    row("comma on a full entry", "12345678901234567890 .", "", "12345678901234567890,", "");
    // Nineteen digits and the typed comma fill the 20 characters, so the 5 is ignored. A typed
    // comma takes up a place in the entry; the one the display adds to a whole number does not, as
    // the 20-digit rows show.
    row("digit after a full entry with comma", "1234567890123456789 . 5", "", "1234567890123456789,", "");
    row("addition", "5 + 3 =", "8,", "3,", "+");
    // The second = adds the held 3 once more: 5 + 3 = 8, then 8 + 3 = 11.
    row("repeat with equals", "5 + 3 = =", "11,", "3,", "+");
    row("repeat the held entry", "5 + =", "10,", "5,", "+");
    row("same operator completes", "5 + 3 +", "8,", "3,", "+");
    // Pressing x after the 3 only replaces the waiting +, and the 3 is never added: the result is
    // 5 x 2 = 10, not 16. Pressing the same operator again, as in the row above, does complete the
    // addition.
    row("other operator replaces", "5 + 3 x 2 =", "10,", "2,", "x");
    row("subtraction", "7 - 10 =", "-3,", "10,", "-");
    row("a third", "1 ÷ 3 =", "0,333333333333333", "3,", "÷");
    // The accumulator is kept as text with 15 digits, so the third is cut to 0,333333333333333
    // before it is multiplied by 3, and the result falls just short of 1.
    row("stored with 15 digits", "1 ÷ 3 = x 3 =", "0,999999999999999", "3,", "x");
    row("equals with nothing pending", "5 =", "", "5,", "");
    row("division by zero", "8 ÷ 0 =", "ERRO,", "Divisão por zero,", "");
    // ERRO stays in the accumulator while 7, + and 2 are pressed without complaint; only the = has
    // to read it as a number. Were an earlier key to throw, the test would fail, since those keys
    // are pressed outside the try block.
    row("ERRO in the accumulator", "8 ÷ 0 = 7 + 2 =", "ERRO,", "2,", "+",
        "'ERRO' is not a valid floating point value");
    row("C recovers", "8 ÷ 0 = C", "", "0,", "");
    row("no operator waits after the division by zero", "8 ÷ 0 = 5 ÷", "ERRO,", "5,", "÷");
    row("digit after the division text", "8 ÷ 0 = 0", "ERRO,", "0,", "");
    // The lone comma counts as an entry of zero. Zero by zero throws and leaves the state alone,
    // unlike 8 by zero, which writes ERRO and throws nothing.
    row("zero by zero", ". ÷ 0 =", "0,", "0,", "÷", "Invalid floating point operation");
    // The first = gives 9E4000, which Extended can still hold; the second would need 9E8000. The
    // accumulator must then keep the 9E4000.
    row("overflow", "9 x R:1E4000 = =", "9E4000,", "1E4000,", "x", "Floating point overflow");
    row("clear entry keeps the indicator", "5 + 3 CE", "5,", "0,", "+");
    // CE drops the waiting operator as well as the entry, though the indicator still shows +. The
    // 4 is therefore not added, and the next row shows it discarded: 5 + 1 = 6.
    row("nothing pending after clear entry", "5 + 3 CE 4 =", "5,", "4,", "+");
    row("clear entry discards the operand", "5 + 3 CE 4 + 1 =", "6,", "1,", "+");
    row("entry after clear entry", "5 + CE 7 8", "5,", "78,", "+");
    row("double zero after an operator", "5 + 00", "5,", "00,", "+");
    row("... is zero", "5 + 00 =", "5,", "00,", "+");
    row("double zero at start", "00", "", "0,", "");
    row("full clear", "5 + 3 C", "", "0,", "");
    row("result placed at state 0", "R:12,5", "", "12,5", "");
    row("... replaced by a digit", "R:12,5 3", "", "3,", "");
    // A result placed before anything is typed is shown but not taken as an operand, so x sets
    // neither the upper line nor the indicator.
    row("... operators wait for a digit", "R:12,5 x", "", "12,5", "");
    row("result as second operand", "5 + R:2 =", "7,", "2,", "+");
    row("... replaced by the next digit", "5 + R:2 3", "5,", "3,", "+");
    // With an entry already begun, the placed result becomes that entry and the 3 is appended to
    // it. Compare "R:12,5 3", where the digit starts afresh.
    row("result typed on", "5 R:2 3", "", "23,", "");
    row("scientific result shows a comma", "R:1E20", "", "1E20,", "");
    row("median on the lower line", "5 L:7", "", "7", "");
    row("next redraw replaces the median", "5 L:7 #-1", "", "5,", "");
    row("unknown code redraws", "5 L:7 #17", "", "5,", "");
    // Ten percent of 200 is 20, giving 220. The + remains pending with the 10 still held, so = in
    // the next row adds 10 and not another percentage.
    row("percent add", "200 + 10 %+", "220,", "10,", "+");
    row("... stays pending", "200 + 10 %+ =", "230,", "10,", "+");
    row("percent without addition", "200 x 10 %+", "200,", "10,", "x");
    row("percent on ERRO", "8 ÷ 0 = 7 + 5 %+", "ERRO,", "5,", "+", "'ERRO' is not a valid floating point value");
    // The percentage itself overflows: 9E4000 times 1E4000 is out of range even after dividing by
    // 100.
    row("percent overflow", "9 x R:1E4000 = + R:1E4000 %+", "9E4000,", "1E4000,", "+", "Floating point overflow");
    row("sign", "5 +-", "", "-5,", "");
    row("sign back", "5 +- +-", "", "5,", "");
    row("sign on an empty entry", "+-", "", "0,", "");
    row("sign of zero", "0 . 0 +-", "", "0,0", "");
    // The sign change copies the comma of "5," into the entry, so the 3 typed next becomes a
    // decimal.
    row("sign keeps the display comma", "5 +- 3", "", "-5,3", "");
    row("signed entry as operand", "5 x 3 +- =", "-15,", "-3,", "x");
    row("sign on the division text", "8 ÷ 0 = +-", "ERRO,", "Divisão por zero,", "",
        "'Divisão por zero,' is not a valid floating point value");
    // The sign is taken from the lower line and not from the entry: the median 2,5 is negated, not
    // the 5 typed before it. For the same reason the division text above cannot be negated and
    // throws.
    row("sign of a median", "5 L:2,5 +-", "", "-2,5", "");
    row("sign of a scientific result", "5 x R:1E20 +- =", "-5E20,", "-1E20,", "x");
    // Adding 5 to 1E20 changes nothing within 15 digits, so the upper line shows 1E20. The row is
    // about reading "1E20," with its trailing comma.
    row("on-screen plus reads a scientific display", "5 + R:1E20 +", "1E20,", "1E20,", "+");
    row("on-screen plus on the division text", "8 ÷ 0 = +", "ERRO,", "Divisão por zero,", "",
        "'Divisão por zero,' is not a valid floating point value");
}

void CalculatorTest::sequences()
{
    QFETCH(QString, keys);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, indicator);
    QFETCH(QString, error);

    FakeBeeper beeper;
    FakePanel panel;
    Calculator calc(beeper, panel);
    QStringList tokens = keys.split(' ', Qt::SkipEmptyParts);
    // The last key is held back so that only it may throw; an Error from any earlier key escapes
    // the test and fails it.
    const QString last = tokens.isEmpty() ? QString() : tokens.takeLast();
    pressAll(calc, tokens);
    const QString before = describe(calc.state());
    QString thrown;
    try {
        if (!last.isEmpty())
            press(calc, last);
    } catch (const Error &e) {
        thrown = e.message();
    }
    // Checked for every row: where no error is expected, the thrown text must be empty too.
    QCOMPARE(thrown, error);
    if (!error.isEmpty())
        QCOMPARE(describe(calc.state()), before);
    QCOMPARE(calc.state().UpperLine, upper);
    QCOMPARE(calc.state().LowerLine, lower);
    QCOMPARE(calc.state().Indicator, indicator);
    // No row here may beep, not even those whose digit or comma is ignored because the entry is
    // full.
    QCOMPARE(beeper.beeps, 0);
    // Holds after every row, whatever it typed or calculated: neither stored text may outgrow the
    // entry limit.
    QVERIFY(calc.state().EntryText.size() <= MaxEntryLength);
    QVERIFY(calc.state().AccumulatorText.size() <= MaxEntryLength);
}

void CalculatorTest::keyboardMapping_data()
{
    QTest::addColumn<QString>("typed"); // "~" stands for Enter
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<int>("mapped");
    // Only the 1 and the 2 count as mapped; a typed comma is refused, while the point in the next
    // row is accepted and enters a comma.
    QTest::newRow("comma ignored") << "12," << "" << "12," << "" << 3 - 1;
    QTest::newRow("point is the comma") << "1.5" << "" << "1,5" << "" << 3;
    QTest::newRow("equals") << "5+3=" << "8," << "3," << "+" << 4;
    QTest::newRow("enter") << "5+3~" << "8," << "3," << "+" << 4;
    QTest::newRow("multiply") << "5*3=" << "15," << "3," << "x" << 4;
    // The letter is skipped, so the digits on either side join into 53.
    QTest::newRow("x is not multiply") << "5x3" << "" << "53," << "" << 2;
    QTest::newRow("divide") << "8/2=" << "4," << "2," << "÷" << 4;
    QTest::newRow("subtract") << "9-2=" << "7," << "2," << "-" << 4;
    QTest::newRow("c clears all") << "5+3c" << "" << "0," << "" << 4;
    QTest::newRow("C clears all") << "5+3C" << "" << "0," << "" << 4;
    QTest::newRow("e clears the entry") << "5+3e" << "5," << "0," << "+" << 4;
    QTest::newRow("E clears the entry") << "5+3E" << "5," << "0," << "+" << 4;
    QTest::newRow("no backspace, escape, space") << QStringLiteral("12\b\x1b ") << "" << "12," << "" << 2;
    QTest::newRow("letters and percent ignored") << "7a%" << "" << "7," << "" << 1;
}

void CalculatorTest::keyboardMapping()
{
    QFETCH(QString, typed);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(QString, indicator);
    QFETCH(int, mapped);
    FakeBeeper beeper;
    FakePanel panel;
    Calculator calc(beeper, panel);
    int count = 0;
    // KeyPress returns whether the character belongs to a calculator key, and the sum shows that
    // ignored characters are reported as such and not merely without effect.
    for (QChar ch : typed)
        count += calc.KeyPress(ch == QLatin1Char('~') ? QChar(u'\r') : ch) ? 1 : 0;
    QCOMPARE(count, mapped);
    QCOMPARE(calc.state().UpperLine, upper);
    QCOMPARE(calc.state().LowerLine, lower);
    QCOMPARE(calc.state().Indicator, indicator);
}

void CalculatorTest::creditsSequence_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("step");
    // The on-screen + moves the step from 0 to 1 on the first 35, to 2 on the second, and on the 2
    // it beeps, writes the line and returns to 0.
    QTest::newRow("on-screen keys") << "C 35 + 35 + 2 +" << 1 << 0;
    QTest::newRow("keyboard takes no part") << "C k:35+35+2+" << 0 << 0;
    QTest::newRow("two steps") << "35 + 35 +" << 0 << 2;
    // An entry that is still held is read again: the second + finds 35 once more and reaches step
    // 2, and the third leaves it there.
    QTest::newRow("held entry counts") << "35 + + +" << 0 << 2;
    QTest::newRow("mismatch does not reset") << "35 + 7 + 35 + 2 +" << 1 << 0;
    QTest::newRow("2 first does nothing") << "2 + 35 +" << 0 << 1;
    QTest::newRow("35 after the second step") << "35 + 35 + 35 +" << 0 << 2;
    QTest::newRow("twice") << "35 + 35 + 2 + C 35 + 35 + 2 +" << 2 << 0;
    // The display is compared as a number, so "35,0" passes for 35.
    QTest::newRow("decimal 35") << "35 . 0 + 35 + 2 , +" << 1 << 0;
}

void CalculatorTest::creditsSequence()
{
    QFETCH(QString, keys);
    QFETCH(int, beeps);
    QFETCH(int, step);
    FakeBeeper beeper;
    FakePanel panel;
    Calculator calc(beeper, panel);
    QStringList tokens = keys.split(' ', Qt::SkipEmptyParts);
    // A "," is no token that press knows; left in, it would fail the digit check.
    tokens.removeAll(","); // spacing only
    pressAll(calc, tokens);
    QCOMPARE(beeper.beeps, beeps);
    QCOMPARE(panel.lines, QStringList(QList<QString>(beeps, Calculator::CreditsLine())));
    QCOMPARE(int(calc.state().CreditsStep), step);
    // The comparison of the panel's lines has CreditsLine() on its expected side, so only this
    // literal fixes the wording.
    QCOMPARE(Calculator::CreditsLine(), QStringLiteral("Numivo foi escrito por Inês Correia."));
}

// The credits step runs before the addition: an addition that fails still
// counts, a display that cannot be read does not.
void CalculatorTest::creditsAroundFailures_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("step");
    // The first + merely sets the operator, so nothing fails. The second reaches step 2 and then
    // cannot add to ERRO: one failure. C keeps the step, and 2 + completes the sequence.
    QTest::newRow("after a division by zero") << "8 ÷ 0 = 3 5 + 3 5 + C 2 +" << 1 << 1 << 0;
    QTest::newRow("last press fails to add") << "35 + 35 + C 8 ÷ 0 = 1 + 2 +" << 1 << 1 << 0;
    QTest::newRow("failed second step still counts") << "8 ÷ 0 = 35 + 35 +" << 1 << 0 << 2;
    // Here the lower line holds the division text, so + throws before the step is looked at, and
    // it stays at 2.
    QTest::newRow("unreadable display changes nothing") << "35 + 35 + 7 ÷ 0 = +" << 1 << 0 << 2;
    QTest::newRow("... and the sequence goes on") << "35 + 35 + 7 ÷ 0 = + C 2 +" << 1 << 1 << 0;
    QTest::newRow("unreadable display at the start") << "8 ÷ 0 = + + C 35 +" << 2 << 0 << 1;
}

void CalculatorTest::creditsAroundFailures()
{
    QFETCH(QString, keys);
    QFETCH(int, failures);
    QFETCH(int, beeps);
    QFETCH(int, step);
    FakeBeeper beeper;
    FakePanel panel;
    Calculator calc(beeper, panel);
    int failed = 0;
    // The try block encloses a single token, so the keys after a failure are still pressed on the
    // same calculator.
    for (const QString &token : keys.split(' ', Qt::SkipEmptyParts)) {
        try {
            press(calc, token);
        } catch (const Error &) {
            ++failed; // the window reports it and goes on
        }
    }
    QCOMPARE(failed, failures);
    QCOMPARE(beeper.beeps, beeps);
    QCOMPARE(panel.lines, QStringList(QList<QString>(beeps, Calculator::CreditsLine())));
    QCOMPARE(int(calc.state().CreditsStep), step);
}

void CalculatorTest::signKeyNeverDropsADigit_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("beeps");
    QTest::newRow("20 digits would lose one") << "12345678901234567890 +-" << "12345678901234567890,"
                                              << "12345678901234567890" << 1;
    // Digits, comma and minus would make 21 characters. The comma of a whole number carries no
    // value, so it is left out of the entry, which then has exactly 20. Changing the sign back
    // makes room for it again.
    QTest::newRow("19 digits lose only the display comma")
        << "1234567890123456789 +-" << "-1234567890123456789," << "-1234567890123456789" << 0;
    QTest::newRow("... and back") << "1234567890123456789 +- +-" << "1234567890123456789,"
                                  << "1234567890123456789," << 0;
    QTest::newRow("typed trailing comma may go") << "1234567890123456789 ." << "1234567890123456789,"
                                                 << "1234567890123456789," << 0;
    // Eighteen digits, the comma and one decimal already fill the 20 characters. A minus would
    // push out the 9, so the key beeps and changes nothing.
    QTest::newRow("a decimal would be lost") << "123456789012345678 . 9 +-" << "123456789012345678,9"
                                             << "123456789012345678,9" << 1;
    QTest::newRow("a median's digit would be lost") << "L:0,000123456789012345 +-" << "0,000123456789012345"
                                                    << "" << 1;
    // The text has 22 characters, but without the minus and the trailing comma the 20 digits fit.
    QTest::newRow("negative text gets shorter") << "L:-12345678901234567890, +-" << "12345678901234567890,"
                                                << "12345678901234567890" << 0;
}

void CalculatorTest::signKeyNeverDropsADigit()
{
    QFETCH(QString, keys);
    QFETCH(QString, lower);
    QFETCH(QString, entry);
    QFETCH(int, beeps);
    FakeBeeper beeper;
    FakePanel panel;
    Calculator calc(beeper, panel);
    QStringList tokens = keys.split(' ');
    // In rows that end in a refused sign change, the key is pressed apart from the others so that
    // the state just before it can be compared with the state after.
    if (tokens.last() == "+-" && beeps) {
        tokens.removeLast();
        pressAll(calc, tokens);
        const QString before = describe(calc.state());
        calc.SignChange();
        QCOMPARE(describe(calc.state()), before);
    } else {
        pressAll(calc, tokens);
    }
    QCOMPARE(beeper.beeps, beeps);
    QCOMPARE(calc.state().LowerLine, lower);
    QCOMPARE(calc.state().EntryText, entry);
}

void CalculatorTest::resultsFitWithTheirExponent_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    // -1/7E15 is -1,42857142857143E-16 (21 characters); a plain cut would
    // leave the exponent -1.
    QTest::newRow("operator result") << "8 - 9 = ÷ 7000000000000000 =" << "-1,4285714285714E-16"
                                     << "7000000000000000,";
    QTest::newRow("percent result") << "8 - 9 = ÷ 7000000000000000 = + 1 %+" << "-1,4428571428571E-16" << "1,";
    // Two digits too many are rounded away, not cut: the decimals 234567890123451 become
    // 2345678901235, and E-15 stays whole.
    QTest::newRow("placed result") << "R:-1,234567890123451E-15" << "" << "-1,2345678901235E-15";
    QTest::newRow("placed plain result") << "R:-0,000123456789012346" << "" << "-0,00012345678901235";
    QTest::newRow("short results unchanged") << "R:1,5E20" << "" << "1,5E20";
}

void CalculatorTest::resultsFitWithTheirExponent()
{
    QFETCH(QString, keys);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    FakeBeeper beeper;
    FakePanel panel;
    Calculator calc(beeper, panel);
    pressAll(calc, keys.split(' '));
    QCOMPARE(calc.state().UpperLine, upper);
    QCOMPARE(calc.state().LowerLine, lower);
}

void CalculatorTest::resetKeepsCreditsStep()
{
    FakeBeeper beeper;
    FakePanel panel;
    Calculator calc(beeper, panel);
    // The two additions bring the step to 2; the 4 and the x then leave an entry and a pending
    // operator for Reset to clear.
    pressAll(calc, {"35", "+", "35", "+", "4", "x"});
    calc.Reset();
    const CalcState &s = calc.state();
    QCOMPARE(describe(s), QStringLiteral("[||0|0|0|2||0,|]"));
    // The step that survived the reset is still usable: one more 2 + finishes the sequence.
    pressAll(calc, {"2", "+"});
    QCOMPARE(beeper.beeps, 1);
}

// The number on the lower line, as the estimate of y reads it.
void CalculatorTest::displayedNumber_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("number"); // empty: none shown
    QTest::newRow("nothing typed") << "C" << "0";
    QTest::newRow("typed") << "1 . 5" << "1,5";
    QTest::newRow("whole, with the display's comma") << "12" << "12";
    QTest::newRow("sign changed") << "7 +-" << "-7";
    QTest::newRow("a result with an exponent") << "R:1E20" << "1E20";
    // After = the lower line still shows the second operand, so the number read is 3 and not the
    // result 6.
    QTest::newRow("the lower line after =") << "2 x 3 =" << "3";
    QTest::newRow("division by zero") << "1 ÷ 0 =" << "";
}

void CalculatorTest::displayedNumber()
{
    QFETCH(QString, keys);
    QFETCH(QString, number);
    FakeBeeper beeper;
    FakePanel panel;
    Calculator calc(beeper, panel);
    pressAll(calc, keys.split(' '));
    Extended value = 0;
    // The return value tells whether the lower line holds a number; value is compared only when it
    // does.
    QCOMPARE(calc.DisplayedNumber(value), !number.isEmpty());
    if (!number.isEmpty())
        QCOMPARE(FloatToStr(value), number);
}

QTEST_GUILESS_MAIN(CalculatorTest)
#include "tst_calculator.moc"

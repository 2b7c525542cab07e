/*
 * Runs a four-operation pocket calculator as a small state machine. ProcessKey edits the entry
 * text, hands operators to OperatorStep for the arithmetic against the accumulator text, and
 * normally ends by rebuilding both display lines from those texts. An operator stays pending after
 * it is pressed, and pressing it again, or "=", is what calculates. PlusKey, SignChange and
 * DisplayedNumber read the lower display line instead, because it can hold text that is not the
 * entry.
 */
#include "calc/Calculator.h"
#include "core/Errors.h"

namespace numivo {

namespace {

// Typing appends first and cuts afterwards, so extra characters fall off the end: a "00" typed
// after 19 characters leaves one zero.
QString cut(const QString &text) { return text.left(MaxEntryLength); }

// Whole numbers and any text without a comma show a trailing comma.
QString shown(const QString &text)
{
    return text.contains(QLatin1Char(',')) ? text : text + QLatin1Char(',');
}

// The number text of a display: a display comma after an exponent ("1E20,")
// is dropped, since the conversion does not accept it there. Any other text
// is kept whole, so a failure names what the user sees.
QString numberText(const QString &display)
{
    Extended value;
    if (display.endsWith(QLatin1Char(',')) && !TryStrToFloat(display, value)) {
        const QString rest = display.chopped(1);
        // The error text "Divisão por zero" also contains an "e", so finding the letter is not
        // enough and the shortened text must convert as well.
        if (rest.contains(QLatin1Char('E'), Qt::CaseInsensitive) && TryStrToFloat(rest, value))
            return rest;
    }
    return display;
}

QString indicatorFor(int op)
{
    switch (op) {
    case Key::Multiply:
        return QStringLiteral("x");
    case Key::Divide:
        return QStringLiteral("÷");
    case Key::Add:
        return QStringLiteral("+");
    default:
        return QStringLiteral("-");
    }
}

// Relies on the four operator codes being consecutive, 13 to 16; a pending operator of 0 falls
// outside, which is how Equals knows there is nothing to repeat.
bool isOperator(int code) { return code >= Key::Multiply && code <= Key::Subtract; }

} // namespace

Calculator::Calculator(Beeper &beeper, InfoPanel &panel) : m_beeper(beeper), m_panel(panel) {}

QString Calculator::CreditsLine() { return QStringLiteral("Numivo foi escrito por Inês Correia."); }

void Calculator::Reset()
{
    const quint8 credits = m_state.CreditsStep;
    m_state = CalcState();
    m_state.CreditsStep = credits;
}

// Rebuilds both lines from the stored texts, so a lower line written directly by SetLowerLine
// lasts only until the next key that gets here.
void Calculator::Redraw()
{
    m_state.LowerLine = m_state.EntryText.isEmpty() ? QStringLiteral("0,") : shown(m_state.EntryText);
    m_state.UpperLine = m_state.AccumulatorText.isEmpty() ? QString() : shown(m_state.AccumulatorText);
}

void Calculator::ProcessKey(int code)
{
    CalcState &s = m_state;
    // Keeps the accumulator, and returns before Redraw, so the lower line has to be set here.
    if (code == Key::ClearEntry) {
        s.EntryText.clear();
        s.EntryState = 0;
        s.PendingOperator = 0;
        s.LowerLine = QStringLiteral("0,");
        return;
    }
    if (code == 0 && s.EntryText.isEmpty())
        return;

    const bool digit = code >= 0 && code <= 9;
    const auto fullClear = [&s] {
        s.EntryText.clear();
        s.AccumulatorText.clear();
        s.EntryState = 0;
        s.StartNewEntry = 0;
        s.PendingOperator = 0;
        s.Indicator.clear();
    };

    // With no entry started, the operators and "00" are ignored; a digit or the comma begins one.
    if (s.EntryState == 0) {
        if (digit) {
            s.EntryState = 1;
            s.EntryText = QString::number(code);
            s.StartNewEntry = 0;
        } else if (code == Key::Comma) {
            s.EntryText = QStringLiteral("0,");
            s.EntryState = 1;
            s.StartNewEntry = 0;
        } else if (code == Key::ClearAll) {
            fullClear();
        }
    } else {
        if (digit || code == Key::DoubleZero) {
            // After an operator the old entry stays visible, and the first digit replaces it
            // instead of extending it.
            if (s.StartNewEntry == 1) {
                s.EntryText.clear();
                s.StartNewEntry = 0;
            }
            s.EntryText = cut(s.EntryText + (digit ? QString::number(code) : QStringLiteral("00")));
        } else if (code == Key::Comma) {
            if (s.StartNewEntry != 0) {
                s.EntryText = QStringLiteral("0,");
                s.StartNewEntry = 0;
            } else if (!s.EntryText.contains(QLatin1Char(','))) {
                s.EntryText = cut(s.EntryText + QLatin1Char(','));
            }
        } else if (isOperator(code)) {
            OperatorStep(code);
        } else if (code == Key::ClearAll) {
            fullClear();
        }
    }
    Redraw();
}

// Everything that can fail is computed before the state is touched, so a
// failed key leaves the calculator exactly as it was.
void Calculator::OperatorStep(int op)
{
    CalcState &s = m_state;
    QString accumulator = s.AccumulatorText;
    // Only a repeat of the pending operator calculates; a different one keeps the accumulator and
    // just becomes pending. For 2 + 3 = =, the "+" stores 2, the first "=" gives 2 + 3 = 5 and the
    // second 5 + 3 = 8, since the entry stays 3.
    if (!accumulator.isEmpty() && s.PendingOperator == op) {
        const Extended a = StrToFloat(accumulator);
        const Extended e = StrToFloat(s.EntryText);
        Extended r = 0;
        switch (op) {
        case Key::Multiply:
            r = Mul(a, e);
            break;
        case Key::Divide:
            try {
                r = Div(a, e);
            } catch (const FloatError &error) {
                if (error.kind() != FloatError::Kind::ZeroDivide)
                    throw;
                // Division by zero is shown as a result rather than thrown. EntryState 0 then
                // makes the operators do nothing until a digit or comma starts a new entry.
                s.AccumulatorText = QStringLiteral("ERRO");
                s.EntryText = QStringLiteral("Divisão por zero");
                s.EntryState = 0;
                s.PendingOperator = 0;
                s.Indicator.clear();
                return;
            }
            break;
        case Key::Add:
            r = Add(a, e);
            break;
        default:
            r = Sub(a, e);
            break;
        }
        accumulator = FitFloatToStr(r, MaxEntryLength);
    }
    if (accumulator.isEmpty())
        accumulator = cut(s.EntryText);
    s.AccumulatorText = accumulator;
    s.Indicator = indicatorFor(op);
    s.PendingOperator = op;
    s.StartNewEntry = 1;
}

void Calculator::Equals()
{
    if (isOperator(m_state.PendingOperator))
        ProcessKey(m_state.PendingOperator);
}

void Calculator::PlusKey()
{
    // Only a display that is not a number cancels the press; the credits step
    // comes before the addition, which may then fail on its own.
    const Extended v = StrToFloat(numberText(m_state.LowerLine));
    quint8 &step = m_state.CreditsStep;
    // The step advances only when 35, 35 and 2 are displayed in that order at presses of this key;
    // other values in between leave it where it is.
    if (step == 0 && v == 35) {
        step = 1;
    } else if (step == 1 && v == 35) {
        step = 2;
    } else if (step == 2 && v == 2) {
        step = 0;
        m_beeper.beep();
        m_panel.appendLine(CreditsLine());
    }
    ProcessKey(Key::Add);
}

void Calculator::PercentAdd()
{
    if (m_state.PendingOperator != Key::Add)
        return;
    const Extended a = StrToFloat(m_state.AccumulatorText);
    const Extended e = StrToFloat(m_state.EntryText);
    // The entry is a percentage of the accumulator: 200 with an entry of 10 gives 200 + 200 * 0.01
    // * 10 = 220.
    const Extended p = Mul(Mul(a, 0.01L), e);
    m_state.AccumulatorText = FitFloatToStr(Add(a, p), MaxEntryLength);
    // This code matches no key, so ProcessKey does nothing but redraw, and the addition stays
    // pending.
    ProcessKey(Key::PercentRedraw);
}

void Calculator::SignChange()
{
    const QString display = m_state.LowerLine;
    const QString number = numberText(display);
    if (StrToFloat(number) == 0)
        return;
    const auto flip = [](const QString &t) {
        return t.startsWith(QLatin1Char('-')) ? t.mid(1) : QLatin1Char('-') + t;
    };
    // With 19 digits, the sign and the comma make 21 characters and only the comma is cut; with 20
    // digits the last digit would go too, so the press is refused.
    const QString entry = flip(number);
    // Only a trailing comma may be lost to the length limit, never a digit.
    if (entry.size() > MaxEntryLength && entry.mid(MaxEntryLength) != QLatin1String(",")) {
        m_beeper.beep();
        return;
    }
    m_state.LowerLine = flip(display);
    m_state.EntryText = cut(entry);
}

bool Calculator::KeyPress(QChar ch)
{
    static constexpr struct {
        char16_t ch;
        int code;
    } keys[] = {
        {u'*', Key::Multiply}, {u'/', Key::Divide},   {u'+', Key::Add},        {u'-', Key::Subtract},
        {u'.', Key::Comma},    {u'C', Key::ClearAll}, {u'c', Key::ClearAll},   {u'E', Key::ClearEntry},
        {u'e', Key::ClearEntry},
    };
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9') {
        ProcessKey(c - u'0');
        return true;
    }
    if (c == u'\r' || c == u'=') {
        Equals();
        return true;
    }
    for (const auto &key : keys) {
        if (key.ch == c) {
            ProcessKey(key.code);
            return true;
        }
    }
    return false;
}

bool Calculator::DisplayedNumber(Extended &value) const
{
    QString text;
    return DisplayedNumber(value, text);
}

bool Calculator::DisplayedNumber(Extended &value, QString &text) const
{
    // The text is filled in even when the conversion then fails.
    text = numberText(m_state.LowerLine);
    return TryStrToFloat(text, value);
}

void Calculator::PlaceResult(Extended value)
{
    m_state.EntryText = FitFloatToStr(value, MaxEntryLength);
    ProcessKey(Key::Redraw);
}

} // namespace numivo

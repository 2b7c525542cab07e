// The calculator fed any sequence of keys, key codes, typed characters and
// placed results. It never crashes; its texts never exceed 20 characters; its
// integers stay in their ranges; after every key that redraws, the two lines
// follow the display rule; a key that fails leaves every variable as it was.
#include "FuzzCheck.h"

#include "calc/Calculator.h"
#include "core/Errors.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QStringList>

using namespace numivo;

namespace {

struct Quiet : Beeper, InfoPanel {
    void beep() override {}
    void appendLine(const QString &) override {}
};

QString Rule(const QString &text) { return text.contains(u',') ? text : text + u','; }

bool Same(const CalcState &a, const CalcState &b)
{
    return a.EntryText == b.EntryText && a.AccumulatorText == b.AccumulatorText && a.EntryState == b.EntryState
        && a.PendingOperator == b.PendingOperator && a.StartNewEntry == b.StartNewEntry
        && a.CreditsStep == b.CreditsStep && a.UpperLine == b.UpperLine && a.LowerLine == b.LowerLine
        && a.Indicator == b.Indicator;
}

QString Describe(const CalcState &s)
{
    return QStringLiteral("entry '%1' acc '%2' state %3 op %4 new %5 credits %6 upper '%7' lower '%8' ind '%9'")
        .arg(s.EntryText, s.AccumulatorText)
        .arg(s.EntryState)
        .arg(s.PendingOperator)
        .arg(s.StartNewEntry)
        .arg(s.CreditsStep)
        .arg(s.UpperLine, s.LowerLine, s.Indicator);
}

bool Converts(const QString &text)
{
    Extended v;
    return TryStrToFloat(text, v);
}

void CheckInvariants(const CalcState &s, bool lowerFollowsRule)
{
    const QString state = Describe(s);
    FUZZ_CHECK(s.EntryText.size() <= MaxEntryLength, state);
    FUZZ_CHECK(s.AccumulatorText.size() <= MaxEntryLength, state);
    FUZZ_CHECK(s.EntryState == 0 || s.EntryState == 1, state);
    FUZZ_CHECK(s.StartNewEntry == 0 || s.StartNewEntry == 1, state);
    FUZZ_CHECK(s.PendingOperator == 0 || (s.PendingOperator >= Key::Multiply && s.PendingOperator <= Key::Subtract),
               state);
    FUZZ_CHECK(s.CreditsStep <= 2, state);
    static const QStringList indicators{"", "x", "÷", "+", "-"};
    FUZZ_CHECK(indicators.contains(s.Indicator), state);
    // An entry in progress is a number, unless digits or a comma went on
    // after the exponent of a placed result (the first operator copies such
    // a text, the next operation reports it); the accumulator is a number,
    // or empty, or the division-by-zero mark.
    FUZZ_CHECK(s.EntryState == 0 || Converts(s.EntryText) || s.EntryText.contains(u'E'), state);
    FUZZ_CHECK(s.AccumulatorText.isEmpty() || s.AccumulatorText == u"ERRO" || Converts(s.AccumulatorText)
                   || s.AccumulatorText.contains(u'E'),
               state);
    FUZZ_CHECK(s.UpperLine == (s.AccumulatorText.isEmpty() ? QString() : Rule(s.AccumulatorText)), state);
    if (lowerFollowsRule)
        FUZZ_CHECK(s.LowerLine == (s.EntryText.isEmpty() ? QStringLiteral("0,") : Rule(s.EntryText)), state);
}

Extended AnyResult(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        return input.ConsumeIntegralInRange<int>(-1000, 1000);
    case 1:
        return Extended(input.ConsumeFloatingPoint<double>());
    default: {
        const long double value = input.ConsumeFloatingPoint<long double>();
        return value;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    Quiet quiet;
    Calculator calc(quiet, quiet);
    calc.Reset();
    bool lowerFollowsRule = true;
    CheckInvariants(calc.state(), lowerFollowsRule);

    while (input.remaining_bytes() > 0) {
        const CalcState before = calc.state();
        const bool pending = before.PendingOperator != 0;
        const int action = input.ConsumeIntegralInRange<int>(0, 15);
        // Whether the key ends in a redraw: then the lower line follows the
        // rule again, whatever a median wrote there before.
        bool redraws = false;
        int code = Key::Redraw;
        try {
            switch (action) {
            case 10:
                calc.Equals();
                redraws = pending;
                break;
            case 11:
                calc.PlusKey();
                redraws = true;
                break;
            case 12:
                calc.PercentAdd();
                redraws = before.PendingOperator == Key::Add;
                break;
            case 13: // rewrites both the lower line and the entry
                calc.SignChange();
                break;
            case 14: {
                const QChar ch(input.ConsumeIntegral<char16_t>());
                const bool mapped = calc.KeyPress(ch);
                if (ch == u'=' || ch == u'\r')
                    redraws = pending;
                else
                    redraws = mapped && !(ch == u'0' && before.EntryText.isEmpty());
                break;
            }
            case 15:
                if (input.ConsumeBool()) {
                    calc.PlaceResult(AnyResult(input));
                    redraws = true;
                } else { // a median writes the lower line alone
                    calc.SetLowerLine(FloatToStr(AnyResult(input)));
                    lowerFollowsRule = false;
                }
                break;
            default:
                code = input.ConsumeIntegralInRange<int>(-3, 20);
                calc.ProcessKey(code);
                redraws = !(code == 0 && before.EntryText.isEmpty());
                break;
            }
        } catch (const Error &) {
            // Reaches the error report; the key changed nothing, but for the
            // on-screen "+", whose credits step comes before its addition.
            CalcState expected = before;
            if (action == 11)
                expected.CreditsStep = calc.state().CreditsStep;
            FUZZ_CHECK(Same(expected, calc.state()), Describe(before) + u'\n' + Describe(calc.state()));
            continue;
        }
        const CalcState &after = calc.state();
        if (code == Key::ClearEntry) {
            // Stops before the redraw: the upper line and the indicator stay.
            FUZZ_CHECK(after.EntryText.isEmpty() && after.EntryState == 0 && after.PendingOperator == 0,
                       Describe(after));
            FUZZ_CHECK(after.UpperLine == before.UpperLine && after.Indicator == before.Indicator
                           && after.AccumulatorText == before.AccumulatorText
                           && after.StartNewEntry == before.StartNewEntry,
                       Describe(before) + u'\n' + Describe(after));
        } else if (code == 0 && before.EntryText.isEmpty()) {
            FUZZ_CHECK(Same(before, after), Describe(before) + u'\n' + Describe(after));
        }
        if (redraws || code == Key::ClearEntry)
            lowerFollowsRule = true;
        CheckInvariants(after, lowerFollowsRule);
    }
    return 0;
}

#pragma once
// The pocket calculator: its whole state is two short texts and three small
// integers, advanced by ProcessKey and shown as three display texts.
#include "core/Numbers.h"
#include "core/Report.h"
#include <QString>

namespace numivo {

namespace Key {
enum : int {
    DoubleZero = 10,
    Comma = 11,
    ClearEntry = 12,
    Multiply = 13,
    Divide = 14,
    Add = 15,
    Subtract = 16,
    ClearAll = 18,
    Redraw = -1,
    PercentRedraw = -2,
};
}

// Texts never hold more than this many characters.
inline constexpr int MaxEntryLength = 20;

struct CalcState {
    QString EntryText;
    QString AccumulatorText;
    int EntryState = 0;
    int PendingOperator = 0;
    int StartNewEntry = 0;
    quint8 CreditsStep = 0;

    // What the three display labels show.
    QString UpperLine;
    QString LowerLine = QStringLiteral("0,");
    QString Indicator;
};

class Calculator {
public:
    Calculator(Beeper &beeper, InfoPanel &panel);

    // Start-up values (CreditsStep is never reset).
    void Reset();

    void ProcessKey(int code);
    // "=": re-sends the pending operator; nothing at all when none is pending.
    void Equals();
    // On-screen "+": the credits step, then ProcessKey(15).
    void PlusKey();
    // "%+": only while an addition is pending.
    void PercentAdd();
    // "- +": works on the lower line's text.
    void SignChange();
    // A typed character. Returns true when it was mapped to a key.
    bool KeyPress(QChar ch);

    // The number on the lower display line, read as the "+" key reads it;
    // false while the display holds no number ("Divisão por zero").
    bool DisplayedNumber(Extended &value) const;
    // The same with the digits as shown, for what is computed on them.
    bool DisplayedNumber(Extended &value, QString &text) const;

    // A statistic's result becomes the entry and is shown (ProcessKey -1).
    void PlaceResult(Extended value);
    // The medians write the lower line alone.
    void SetLowerLine(const QString &text) { m_state.LowerLine = text; }

    const CalcState &state() const { return m_state; }
    CalcState &state() { return m_state; }

    static QString CreditsLine();

private:
    void Redraw();
    void OperatorStep(int op);

    Beeper &m_beeper;
    InfoPanel &m_panel;
    CalcState m_state;
};

} // namespace numivo

#pragma once
// The window's side of the two reporting interfaces: the system beep, and the
// information panel as a read-only text box that lines are appended to.
#include "core/Report.h"

class QPlainTextEdit;

namespace numivo {

class SystemBeeper : public Beeper {
public:
    void beep() override;
};

class TextBoxPanel : public InfoPanel {
public:
    explicit TextBoxPanel(QPlainTextEdit *edit);
    void appendLine(const QString &line) override;
    void appendSymbolLine(const QString &line, const QList<QPair<int, int>> &symbolRuns) override;
    // Caret at the end of the text, nothing selected, scrolled into view.
    void scrollToEnd();

private:
    QPlainTextEdit *m_edit;
    // The box cannot tell an empty text from one empty line.
    bool m_hasLine = false;
};

} // namespace numivo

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
    // In "Courier New" (Liberation Mono) of the panel's cell height.
    void appendFixedLine(const QString &line) override;
    // Caret at the end of the text, nothing selected, scrolled into view.
    void scrollToEnd();
    // Lines the panel holds (an empty panel none).
    int lineCount() const;
    // Line `line` (from 0) at the top, as far as the end of the text lets it,
    // the caret at its start with nothing selected; nothing when there is no
    // such line.
    void showFromLine(int line);

private:
    QPlainTextEdit *m_edit;
    // The box cannot tell an empty text from one empty line.
    bool m_hasLine = false;
};

} // namespace numivo

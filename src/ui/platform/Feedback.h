#pragma once
// The window's side of the two reporting interfaces: the system beep, and the
// information panel as a read-only text box that lines are appended to.
#include "core/Report.h"
#include <QTextCursor>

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

    // The lines written from beginBatch() to endBatch() reach the text as
    // one change: a screen reader gets one event for them, not several per
    // line (a flood of events makes Orca drop what comes after it). The text
    // holds every line at once; scrolling ends the batch first.
    void beginBatch();
    void endBatch();

private:
    bool m_batching = false;
    QTextCursor m_batch; // holds the open edit block
    QPlainTextEdit *m_edit;
    // The box cannot tell an empty text from one empty line.
    bool m_hasLine = false;
};

} // namespace numivo

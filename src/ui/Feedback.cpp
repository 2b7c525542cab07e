/*
 * Sounds the system beep and writes messages line by line at the end of a text box.
 */
#include "ui/Feedback.h"
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace numivo {

void SystemBeeper::beep() { QApplication::beep(); }

TextBoxPanel::TextBoxPanel(QPlainTextEdit *edit) : m_edit(edit)
{
    // Cleared by anyone: the next line is the first one again.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] {
        if (m_edit->document()->isEmpty())
            m_hasLine = false;
    });
}

void TextBoxPanel::appendLine(const QString &line)
{
    // A cursor of its own appends the text without dropping a selection made in the box.
    QTextCursor cursor(m_edit->document());
    cursor.movePosition(QTextCursor::End);
    // An empty first line leaves the document empty; m_hasLine remembers it, so the next line
    // still starts a new block.
    if (m_hasLine || !m_edit->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    m_hasLine = true;
}

void TextBoxPanel::scrollToEnd()
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_edit->setTextCursor(cursor);
    m_edit->ensureCursorVisible();
}

} // namespace numivo

/*
 * Writes report lines into a plain text box through cursors on its document, leaving the user's
 * caret alone until a scroll is asked for. The symbol and fixed-pitch lines are first appended as
 * plain ones, then given their font in the last block. Inside a batch one kept cursor holds an
 * edit block open around the edits of the other cursors.
 */
#include "ui/platform/Feedback.h"
#include "ui/widgets/Fonts.h"
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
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

void TextBoxPanel::beginBatch() { m_batching = true; }

void TextBoxPanel::endBatch()
{
    m_batching = false;
    // Null when no line was written since the batch began: there is no edit block to close.
    if (!m_batch.isNull()) {
        m_batch.endEditBlock();
        m_batch = QTextCursor();
    }
}

void TextBoxPanel::appendLine(const QString &line)
{
    ApplyFirstPaintFont(m_edit);
    // The edit block opens with the first line, so an empty batch changes nothing.
    if (m_batching && m_batch.isNull()) {
        m_batch = QTextCursor(m_edit->document());
        m_batch.beginEditBlock();
    }
    QTextCursor cursor(m_edit->document());
    cursor.movePosition(QTextCursor::End);
    // In the panel's own font, whatever the line before was set in.
    if (m_hasLine || !m_edit->document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(line, QTextCharFormat());
    m_hasLine = true;
}

void TextBoxPanel::appendSymbolLine(const QString &line, const QList<QPair<int, int>> &symbolRuns)
{
    appendLine(line);
    const int lineStart = m_edit->document()->lastBlock().position();
    const QFontMetrics panelFont(m_edit->font());
    QTextCharFormat symbol;
    symbol.setFont(UiFont(QStringLiteral("Symbol"), panelFont.ascent() + panelFont.descent()));
    for (const auto &[start, length] : symbolRuns) {
        // For a line of 5 characters the run (3, 2) is kept and (4, 2) skipped, as 6 > 5.
        if (start < 0 || length <= 0 || start + length > line.size())
            continue;
        QTextCursor cursor(m_edit->document());
        cursor.setPosition(lineStart + start);
        cursor.setPosition(lineStart + start + length, QTextCursor::KeepAnchor);
        // The offsets are those of the line as given, so SymbolText has to keep the length or
        // later runs would be misplaced.
        cursor.insertText(SymbolText(line.mid(start, length)), symbol);
    }
}

void TextBoxPanel::appendFixedLine(const QString &line)
{
    appendLine(line);
    const QFontMetrics panelFont(m_edit->font());
    QTextCharFormat fixed;
    fixed.setFont(UiFont(QStringLiteral("Courier New"), panelFont.ascent() + panelFont.descent()));
    QTextCursor cursor(m_edit->document()->lastBlock());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.setCharFormat(fixed);
}

void TextBoxPanel::scrollToEnd()
{
    // The layout learns of the batch's lines only when the edit block closes.
    endBatch();
    QTextCursor cursor = m_edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_edit->setTextCursor(cursor);
    m_edit->ensureCursorVisible();
}

int TextBoxPanel::lineCount() const
{
    return m_hasLine || !m_edit->document()->isEmpty() ? m_edit->document()->blockCount() : 0;
}

void TextBoxPanel::showFromLine(int line)
{
    endBatch();
    if (line < 0 || line >= lineCount())
        return;
    const QTextBlock block = m_edit->document()->findBlockByNumber(line);
    // Moving the caret may scroll the box, so the scroll bars are set after it.
    m_edit->setTextCursor(QTextCursor(block));
    // Lines do not wrap: the scroll bar counts lines.
    m_edit->verticalScrollBar()->setValue(block.firstLineNumber());
    m_edit->horizontalScrollBar()->setValue(0);
}

} // namespace numivo

/*
 * Undo steps that reach the table only through TableHistory, one writing a single cell's text, the
 * other handing over a whole state. Both are pushed after their change was made, so m_done
 * swallows the redo() that QUndoStack::push() calls. From then on undo() brings back the before
 * value and redo() the after value.
 */
#include "table/TableUndo.h"
#include "table/TableHistory.h"

namespace numivo {

CellTypingCommand::CellTypingCommand(TableHistory &history, int column, int row, QString before, QString after)
    : m_history(history), m_column(column), m_row(row), m_before(std::move(before)), m_after(std::move(after))
{
    setText(CellTypingText);
}

void CellTypingCommand::undo() { m_history.applyCell(m_column, m_row, m_before); }

void CellTypingCommand::redo()
{
    // Only the first call is skipped: after push, undo and redo, that last redo writes m_after.
    if (m_done) {
        m_done = false;
        return;
    }
    m_history.applyCell(m_column, m_row, m_after);
}

TableChangeCommand::TableChangeCommand(TableHistory &history, const QString &text, TableSnapshot before,
                                       TableSnapshot after, bool changesFile)
    : m_history(history), m_before(std::move(before)), m_after(std::move(after)), m_changesFile(changesFile)
{
    setText(text);
}

void TableChangeCommand::undo() { apply(m_before); }

void TableChangeCommand::redo()
{
    // Pushing the step runs redo once; the table already holds the change.
    if (m_done) {
        m_done = false;
        return;
    }
    apply(m_after);
}

void TableChangeCommand::apply(const TableSnapshot &state)
{
    m_history.applyState(state, m_changesFile);
}

} // namespace numivo

/*
 * Turns table edits into steps of a QUndoStack and compares the live table with one snapshot per
 * file name to tell whether anything is unsaved. Keystrokes reach the table at once and stay in
 * m_typing until endTyping() makes them one step. Whole-table changes go through push(), which
 * ends open typing first so that steps stay in the order they were made. applyCell() and
 * applyState() change the table without recording anything.
 */
#include "table/TableHistory.h"
#include "table/TableUndo.h"

namespace numivo {

TableHistory::TableHistory(DataTable &table, QObject *parent)
    : QObject(parent), m_table(table)
{
    m_saved.insert(QString(), TakeSnapshot(table));
    // Qt accepts a limit only while the stack is empty, so this comes before any push.
    m_stack.setUndoLimit(StepLimit);
    connect(&m_stack, &QUndoStack::indexChanged, this, &TableHistory::stepsChanged);
    connect(&m_stack, &QUndoStack::undoTextChanged, this, &TableHistory::stepsChanged);
    connect(&m_stack, &QUndoStack::redoTextChanged, this, &TableHistory::stepsChanged);
}

void TableHistory::typeCell(int column, int row, const QString &text)
{
    if (column < 0 || column >= m_table.columnCount() || row < 0 || row >= m_table.rowCount())
        return;
    if (m_typing.open && (m_typing.column != column || m_typing.row != row))
        endTyping();
    if (m_table.cell(column, row) == text)
        return;
    const bool wasPending = typingPending();
    // The old text is kept once per editing: typing "1" then "12" over "7" keeps "7", and ending
    // it gives a single step from "7" to "12".
    if (!m_typing.open)
        m_typing = {true, column, row, m_table.cell(column, row)};
    applyCell(column, row, text);
    // Typing back to the original text makes the pending step vanish without touching the stack,
    // so the stack's own signals would not report it.
    if (typingPending() != wasPending)
        emit stepsChanged();
}

void TableHistory::endTyping()
{
    if (!m_typing.open)
        return;
    const bool pending = typingPending();
    // Closed before the push, because the push sends stepsChanged and a listener asking canRedo()
    // or undoText() must no longer see the typing as pending. The pending state is read earlier
    // since it needs the editing open.
    m_typing.open = false;
    if (pending)
        m_stack.push(new CellTypingCommand(*this, m_typing.column, m_typing.row, m_typing.before,
                                           m_table.cell(m_typing.column, m_typing.row)));
    else
        emit stepsChanged();
}

bool TableHistory::typingPending() const
{
    return m_typing.open && m_table.cell(m_typing.column, m_typing.row) != m_typing.before;
}

QString TableHistory::undoText() const { return typingPending() ? CellTypingText : m_stack.undoText(); }

QString TableHistory::redoText() const { return typingPending() ? QString() : m_stack.redoText(); }

bool TableHistory::record(const QString &text, const std::function<void()> &change)
{
    return push(text, change, false, QString());
}

bool TableHistory::replace(const QString &text, const QString &fileName, const std::function<void()> &change)
{
    const bool kept = push(text, change, true, fileName);
    m_saved.insert(fileName, TakeSnapshot(m_table));
    m_holdsRecovered = false;
    return kept;
}

bool TableHistory::restore(const QString &text, const TableSnapshot &state)
{
    const bool kept = push(text, [&] { ApplySnapshot(m_table, state); }, true, state.fileName);
    // Only a recovery that changed something raises the flag, but one that changed nothing leaves
    // an earlier flag raised.
    m_holdsRecovered = m_holdsRecovered || kept;
    return kept;
}

bool TableHistory::push(const QString &text, const std::function<void()> &change, bool withFile,
                        const QString &fileName)
{
    // Ended before the snapshot, so the typed text belongs to its own step and to the state this
    // change starts from.
    endTyping();
    TableSnapshot before = snapshot();
    try {
        change();
    } catch (...) {
        ApplySnapshot(m_table, before);
        throw;
    }
    TableSnapshot after = TakeSnapshot(m_table, withFile ? fileName : m_fileName);
    if (after == before)
        return false;
    // QUndoStack calls redo() on a command as it is pushed, though the change is already in the
    // table; the command's m_done starts true for that reason.
    m_stack.push(new TableChangeCommand(*this, text, std::move(before), after, withFile));
    if (withFile)
        setFileName(fileName);
    emit changed();
    return true;
}

void TableHistory::undo()
{
    endTyping();
    m_stack.undo();
}

void TableHistory::redo()
{
    endTyping();
    m_stack.redo();
}

bool TableHistory::differsFromSaved() const
{
    // Looked up by the current name, which undo can turn back to an earlier file: the table is
    // then compared with what that file held, not with the latest one saved. A name with no
    // snapshot counts as different.
    const auto saved = m_saved.constFind(m_fileName);
    return saved == m_saved.constEnd() || !SameContents(m_table, *saved);
}

void TableHistory::markSaved(const QString &fileName)
{
    m_saved.insert(fileName, TakeSnapshot(m_table));
    m_holdsRecovered = false;
    setFileName(fileName);
}

void TableHistory::markClean()
{
    m_saved.insert(m_fileName, TakeSnapshot(m_table));
    m_holdsRecovered = false;
}

void TableHistory::applyCell(int column, int row, const QString &text)
{
    m_table.setCell(column, row, text);
    emit changed();
}

void TableHistory::applyState(const TableSnapshot &state, bool withFile)
{
    ApplySnapshot(m_table, state);
    if (withFile)
        setFileName(state.fileName);
    emit changed();
}

void TableHistory::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged(fileName);
}

} // namespace numivo

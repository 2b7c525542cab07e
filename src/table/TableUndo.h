#pragma once
// The steps of the table's undo history: the typing in one cell, and a command
// that changes the table as a whole (with, for "Novo" and "Abrir", its file).
#include "table/TableSnapshot.h"
#include <QUndoCommand>

namespace numivo {

class TableHistory;

inline const QString CellTypingText = QStringLiteral("escrita na célula");

// The typing of one editing of a cell, pushed when the editing ends, with the
// text already in the cell.
class CellTypingCommand : public QUndoCommand {
public:
    CellTypingCommand(TableHistory &history, int column, int row, QString before, QString after);

    void undo() override;
    void redo() override;

    int column() const { return m_column; }
    int row() const { return m_row; }

private:
    TableHistory &m_history;
    int m_column;
    int m_row;
    QString m_before;
    QString m_after;
    bool m_done = true;
};

// Any change of the table as a whole, kept as the states before and after.
// The file name goes back and forth only with a step that changed it.
class TableChangeCommand : public QUndoCommand {
public:
    TableChangeCommand(TableHistory &history, const QString &text, TableSnapshot before, TableSnapshot after,
                       bool changesFile);

    void undo() override;
    void redo() override;

private:
    void apply(const TableSnapshot &state);

    TableHistory &m_history;
    TableSnapshot m_before;
    TableSnapshot m_after;
    bool m_changesFile;
    bool m_done = true; // the change was made before the step was pushed
};

} // namespace numivo

#pragma once
// The table's undo history and what counts as unsaved: every change to the
// table goes through here as one step of a QUndoStack, and the table has
// unsaved changes when it differs from what its file held when last opened or
// saved (a table of no file: from what "Novo" or the start left), or while it
// holds a recovered table not yet saved.
#include "table/TableSnapshot.h"
#include <QHash>
#include <QObject>
#include <QUndoStack>
#include <functional>

namespace numivo {

class TableHistory : public QObject {
    Q_OBJECT
public:
    // Far more than a session needs, and still a bounded memory.
    static constexpr int StepLimit = 500;

    explicit TableHistory(DataTable &table, QObject *parent = nullptr);

    DataTable &table() { return m_table; }
    const QUndoStack &stack() const { return m_stack; }

    // Typing into a cell, keystroke by keystroke: each reaches the cell at
    // once, and the editing of one cell becomes one step when it ends
    // (endTyping(), typing in another cell, any other step, undo or redo). An
    // editing that ends on the text it began with leaves no step.
    void typeCell(int column, int row, const QString &text);
    void endTyping();

    // Runs a change of the table and keeps it as one step named `text` when it
    // changed anything. A change that throws leaves the table as it was and no
    // step; the error goes on to the caller. True when a step was kept.
    bool record(const QString &text, const std::function<void()> &change);
    // The same for "Novo" and "Abrir": the table then belongs to `fileName`
    // (empty for none) and counts as saved as it stands.
    bool replace(const QString &text, const QString &fileName, const std::function<void()> &change);

    // A whole state brought back (a recovered table): one step named `text`,
    // file name included. What counts as saved stays as it was, and the table
    // counts as unsaved, the recovery undone too, until it is saved or given
    // up for another (markSaved(), replace(), markClean()).
    bool restore(const QString &text, const TableSnapshot &state);

    // What undo and redo would do now, the typing not yet ended included.

    bool canUndo() const { return typingPending() || m_stack.canUndo(); }
    bool canRedo() const { return !typingPending() && m_stack.canRedo(); }
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();

    // The table was written to `fileName`: as it stands, it is saved.
    void markSaved(const QString &fileName);
    // The table as it stands is the one nothing needs saving of (start-up).
    void markClean();
    bool hasUnsavedChanges() const { return m_holdsRecovered || differsFromSaved(); }
    // The table as it stands is not what its file held when last opened or saved.
    bool differsFromSaved() const;

    QString fileName() const { return m_fileName; }
    TableSnapshot snapshot() const { return TakeSnapshot(m_table, m_fileName); }

    // Used by the steps themselves.
    void applyCell(int column, int row, const QString &text);
    void applyState(const TableSnapshot &state, bool withFile);

signals:
    // The table or its file changed by a step, an undo or a redo.
    void changed();
    void fileNameChanged(const QString &fileName);
    // What undo and redo would do now.
    void stepsChanged();

private:
    bool push(const QString &text, const std::function<void()> &change, bool withFile, const QString &fileName);
    void setFileName(const QString &fileName);

    DataTable &m_table;
    QUndoStack m_stack;
    // What each file held when this program last opened or saved it, by name;
    // the empty name for a table of no file.
    QHash<QString, TableSnapshot> m_saved;
    QString m_fileName;
    bool m_holdsRecovered = false; // see restore()
    bool typingPending() const;

    struct Typing {
        bool open = false;
        int column = 0;
        int row = 0;
        QString before;
    } m_typing;
};

} // namespace numivo

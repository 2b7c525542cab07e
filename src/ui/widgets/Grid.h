#pragma once
// The data table control `Grid`: a view over the DataTable with column 0 and
// row 0 drawn as fixed headings.
#include "table/DataTable.h"
#include <QFileDialog>
#include <QTableView>
#include <QVector>
#include <functional>

class TDataGridModel;

class TDataGrid : public QTableView {
    Q_OBJECT
public:
    TDataGrid(numivo::DataTable &table, QWidget *parent = nullptr);

    numivo::DataTable &table() { return m_table; }

    // Current cell and selection in table coordinates (column, row from 0,
    // headings included, so data cells start at 1, 1).
    int currentColumn() const;
    int currentRow() const;
    void setCurrentCell(int column, int row);
    // The selected rectangle, or the current cell alone.
    void selection(int &left, int &top, int &right, int &bottom) const;

    // Where typed text goes; by default straight into the table.
    using CellWriter = std::function<void(int column, int row, const QString &text)>;
    void setCellWriter(CellWriter writer);
    // Closes an open cell editor, its text kept in the cell.
    void finishEditing();
    // A cell as a screen reader names it: its column's title and its row
    // ("Notas, linha 3"), the default title for a blank one.
    QString cellName(int column, int row) const;

    // A key the cell editor hands back after it has closed: Tab and Backtab
    // leave the grid, Enter becomes Down, the row keys move the current cell.
    void keyFromEditor(int key, Qt::KeyboardModifiers modifiers);

signals:
    void entered();                              // GridEnter
    void exited();                               // GridExit
    void rightButtonReleased(const QPoint &pos); // GridMouseUp, pos relative to the grid
    void menuKeyPressed();                       // the Menu key or Shift+F10 on the grid itself
    void copyKeyPressed();                       // Ctrl+C on the grid itself
    void pasteKeyPressed();                      // Ctrl+V on the grid itself
    void editingEnded();                         // a cell editor closed
    // The grid has the focus on this cell, come with Tab, Enter, a dialog
    // closed or a move: what a screen reader is told.
    void cellReached(int column, int row);

protected:
    void keyPressEvent(QKeyEvent *event) override; // GridKeyDown
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void reportCurrentCell();
    void tableReset();
    void applyColumnWidths();
    void columnResized(int column, int width);
    void enterAsDown(QKeyEvent *event);
    void focusMoved(QWidget *now);
    void paintCorner();
    bool sizeRowNumbers(QMouseEvent *event);

    numivo::DataTable &m_table;
    TDataGridModel *m_model;
    QWidget *m_corner = nullptr; // the top-left heading, cell (0, 0)
    QVector<int> m_widths; // data column widths, kept across new table dimensions
    int m_column = 1;      // current cell, kept across resets of the model
    int m_row = 1;
    bool m_inside = false; // the grid or its cell editor holds the window's focus
    bool m_resetting = false;
    int m_sizingFrom = -1; // while the row numbers' line is dragged: where it started, screen x
    int m_sizingWidth = 0; // and the width they had then
    bool m_gripCursor = false; // the heading row shows the sizing cursor for that line
};

namespace numivo::ui {

// The file dialogs of "&Gravar" (AcceptSave) and "&Abrir" (AcceptOpen): filter
// "imp (*.imp)" shown as "imp", the last chosen name preset, any name may be
// typed; the save dialog adds "imp" to a name without extension and leaves the
// question before replacing a file to the save command.
QFileDialog *NewDataFileDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &lastName);

// Asks for a data file name; an empty text means cancelled. Shows the dialog
// above by default; window tests replace it to give a path without a dialog.
using DataFileNameChooser = std::function<QString(QWidget *parent, QFileDialog::AcceptMode mode, const QString &lastName)>;
extern DataFileNameChooser ChooseDataFileName;

} // namespace numivo::ui

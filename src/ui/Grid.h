#pragma once
// The data table control `Grid`: a view over the DataTable with column 0 and
// row 0 drawn as fixed headings.
#include "table/DataTable.h"
#include <QTableView>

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

signals:
    void entered();                              // GridEnter
    void exited();                               // GridExit
    void rightButtonReleased(const QPoint &pos); // GridMouseUp, pos relative to the grid

private:
    numivo::DataTable &m_table;
};

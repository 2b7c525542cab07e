// Placeholder until the data grid lands.
#include "ui/Grid.h"

// A table view bound to its caller's DataTable by reference: table() hands out that same object,
// which the grid does not own.
TDataGrid::TDataGrid(numivo::DataTable &table, QWidget *parent) : QTableView(parent), m_table(table) {}
int TDataGrid::currentColumn() const { return 1; }
int TDataGrid::currentRow() const { return 1; }
void TDataGrid::setCurrentCell(int, int) {}
void TDataGrid::selection(int &left, int &top, int &right, int &bottom) const { left = right = top = bottom = 1; }

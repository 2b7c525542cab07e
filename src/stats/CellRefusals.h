#pragma once
// The column checks of the analysis commands: the first cell that keeps a
// command from reading its columns, named by its column's title and its row,
// in one line with one beep ("'Notas', linha 4: falta o valor.").
#include "core/Report.h"
#include "table/DataTable.h"
#include <QString>
#include <QVector>

namespace numivo {

enum class CellsRead {
    Numbers,
    // Categories when some entry of rows 1 to n is not a number.
    NumbersOrCategories,
    // Whole numbers, not below zero.
    Frequencies,
};

struct ColumnRead {
    int column = 0;
    CellsRead cells = CellsRead::Numbers;
};

// The title a refusal names a column by: its heading, "Coluna 2" when blank.
QString ColumnName(const DataTable &table, int column);

// The entries of rows 1 to n (n = CountColumnEntries) are not all numbers.
bool ReadsAsCategories(const DataTable &table, int column);

// Each column must have an entry; then rows 1 to the longest column's n are
// read row by row, the columns in the order given, and the first cell that is
// empty, blank or not what the column holds is told. Empty when usable.
QString FirstCellProblem(const DataTable &table, const QVector<ColumnRead> &columns);

// The same, told with one beep and its line; true when usable.
bool CellsUsable(const DataTable &table, const QVector<ColumnRead> &columns, Beeper &beeper, InfoPanel &panel);

} // namespace numivo

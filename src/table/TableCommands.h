#pragma once
// Commands that change the data table as a whole. Dialog results arrive as the
// dialogs report them.
#include "table/DataTable.h"
#include <array>

namespace numivo {

// Empties rows 1 to 200 of the value columns and restores the default titles.
void NewTable(DataTable &grid);

// "Apagar coluna" with the column choice dialog's result (2, 3 or 4; 1 or less
// cancels). Backs the whole grid up first. Returns the cleared column, or 0.
int ClearColumn(DataTable &grid, DataTable &backup, int choiceResult);

// Puts back every cell of the backup.
void RestoreBackup(DataTable &grid, const DataTable &backup);

// Clipboard text of a selection: titles line first, a tab after every cell,
// a line feed after every line.
QString SelectionText(const DataTable &grid, int left, int top, int right, int bottom);

// The titles dialog's OK: all three texts, empty ones included.
void SetTitles(DataTable &grid, const std::array<QString, 3> &titles);

} // namespace numivo

#pragma once
// A block of cells pasted into the table from the clipboard, as spreadsheets
// copy cells: tab-separated text, one line a row. Numbers come in the table's
// form (decimal comma, no thousands separators), their convention decided
// for the whole block; other text is kept as it is.
#include "table/DataTable.h"
#include <QString>
#include <QVector>

namespace numivo {

struct PasteBlock {
    int rows = 0;
    int columns = 0;
    QVector<QString> cells; // row by row: cells[row * columns + column]
    // Not empty when the block cannot go into the table at all: the panel line.
    QString refusal;
    QString cell(int column, int row) const { return cells[row * columns + column]; }
};

// One value without tabs or line breaks, a line end after it aside: it goes
// into the cell editor, as typing would.
bool IsSingleValue(const QString &clipboardText);

// `skipFirstLine` leaves out a titles line (the table's own copy starts with one).
PasteBlock ParsePasteBlock(const QString &clipboardText, bool skipFirstLine = false);

// The panel line refusing the block at the current cell (column 1 to 3, row 1
// to 200) when it does not fit in the three columns and 200 rows, saying how
// much room there is; empty when it fits.
QString PasteRefusal(const PasteBlock &block, int column, int row);

// Writes the block with its top-left cell at (column, row), all in one change;
// does nothing unless PasteRefusal is empty.
void ApplyPasteBlock(DataTable &grid, const PasteBlock &block, int column, int row);

} // namespace numivo

#include "table/TableCommands.h"

#include <utility>

namespace numivo {

namespace {

// Cells of the fixed 4 x 201 layout the commands work on, read from grid;
// cells the grid lacks read as empty.
QVector<QString> DefaultLayoutCells(const DataTable &grid)
{
    QVector<QString> cells(DefaultColumns * DefaultRows);
    for (int c = 0; c < DefaultColumns; ++c)
        for (int r = 0; r < DefaultRows; ++r)
            cells[c * DefaultRows + r] = grid.cell(c, r);
    return cells;
}

// Writes a changed copy back in one go, so a view redraws once.
template <typename Change>
void ChangeCells(DataTable &grid, Change change)
{
    QVector<QString> cells = grid.cells();
    const int rows = grid.rowCount();
    auto put = [&](int column, int row, const QString &text) {
        if (column >= 0 && column < grid.columnCount() && row >= 0 && row < rows)
            cells[column * rows + row] = text;
    };
    change(put);
    grid.assign(grid.columnCount(), rows, cells);
}

} // namespace

void NewTable(DataTable &grid)
{
    ChangeCells(grid, [](auto put) {
        for (int c = 1; c <= 3; ++c) {
            put(c, 0, DefaultTitle(c));
            for (int r = 1; r <= DataRows; ++r)
                put(c, r, QString());
        }
    });
}

int ClearColumn(DataTable &grid, DataTable &backup, int choiceResult)
{
    // The dialog gives 2 to 4; anything else is a cancel and keeps the backup.
    if (choiceResult < 2 || choiceResult > 4)
        return 0;
    const int column = choiceResult - 1;
    backup.assign(DefaultColumns, DefaultRows, DefaultLayoutCells(grid));
    ChangeCells(grid, [column](auto put) {
        for (int r = 1; r <= DataRows; ++r)
            put(column, r, QString());
    });
    return column;
}

void RestoreBackup(DataTable &grid, const DataTable &backup)
{
    ChangeCells(grid, [&backup](auto put) {
        for (int c = 0; c < DefaultColumns; ++c)
            for (int r = 0; r < DefaultRows; ++r)
                put(c, r, backup.cell(c, r));
    });
}

QString SelectionText(const DataTable &grid, int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    QString text;
    for (int c = left; c <= right; ++c)
        text += grid.cell(c, 0) + u'\t';
    text += u'\n';
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c)
            text += grid.cell(c, r) + u'\t';
        text += u'\n';
    }
    return text;
}

void SetTitles(DataTable &grid, const std::array<QString, 3> &titles)
{
    for (int c = 1; c <= 3; ++c)
        grid.setCell(c, 0, titles[c - 1]);
}

} // namespace numivo

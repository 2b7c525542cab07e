/*
 * Copies a table's size and cells into a value, puts them back and compares them; the file name
 * only travels along, and counts in operator== but not in SameContents().
 */
#include "table/TableSnapshot.h"

namespace numivo {

TableSnapshot TakeSnapshot(const DataTable &table, const QString &fileName)
{
    // The cells are shared with the table until either changes.
    return {table.columnCount(), table.rowCount(), table.cells(), fileName};
}

void ApplySnapshot(DataTable &table, const TableSnapshot &snapshot)
{
    if (SameContents(table, snapshot))
        return;
    table.assign(snapshot.columns, snapshot.rows, snapshot.cells);
}

bool SameContents(const TableSnapshot &a, const TableSnapshot &b)
{
    // The size counts too: a 2 x 3 and a 3 x 2 table of empty cells hold equal lists of six.
    return a.columns == b.columns && a.rows == b.rows && a.cells == b.cells;
}

bool SameContents(const DataTable &table, const TableSnapshot &snapshot)
{
    return table.columnCount() == snapshot.columns && table.rowCount() == snapshot.rows
        && table.cells() == snapshot.cells;
}

bool operator==(const TableSnapshot &a, const TableSnapshot &b)
{
    return SameContents(a, b) && a.fileName == b.fileName;
}

} // namespace numivo

#pragma once
// The whole state of the table at one moment: its size, every cell (titles and
// row numbers included) and the data file it came from.
#include "table/DataTable.h"

namespace numivo {

struct TableSnapshot {
    int columns = 0;
    int rows = 0;
    QVector<QString> cells; // column-major, columns x rows
    QString fileName;       // full path; empty for a table of no file
};

TableSnapshot TakeSnapshot(const DataTable &table, const QString &fileName = QString());
// Size and cells; the file name is the caller's to keep.
void ApplySnapshot(DataTable &table, const TableSnapshot &snapshot);

// The same size and cells, whatever file each came from: what "unsaved
// changes" compares.
bool SameContents(const TableSnapshot &a, const TableSnapshot &b);
bool SameContents(const DataTable &table, const TableSnapshot &snapshot);

bool operator==(const TableSnapshot &a, const TableSnapshot &b);
inline bool operator!=(const TableSnapshot &a, const TableSnapshot &b) { return !(a == b); }

} // namespace numivo

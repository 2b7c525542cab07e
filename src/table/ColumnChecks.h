#pragma once
// The checks every statistic and chart runs before it reads a column.
#include "core/Report.h"
#include "table/DataTable.h"

namespace numivo {

// Three characters: "1" empty, "2" invalid values, "3" negative values; "0" fine.
QString ValidateColumn(const DataTable &grid, int column);
// Beeps and panel lines for what is wrong; mode 1 lets negative values pass.
// Returns the code of the last applicable test, 0 when the column is usable.
int ReportColumnStatus(int mode, const QString &status, Beeper &beeper, InfoPanel &panel);
// Non-empty cells among rows 1 to 200 (a blank counts).
int CountColumnEntries(const DataTable &grid, int column);

} // namespace numivo

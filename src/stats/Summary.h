#pragma once
// "Resumo estatístico": the figures of one numeric variable, one a line, and
// how its quartiles were found.
#include "core/Report.h"
#include "stats/Distribution.h"
#include "stats/Quartiles.h"
#include "stats/Statistics.h"
#include <QStringList>

namespace numivo {

// With `showWorking` ("Mostrar os cálculos"), the table and the formulas of
// the mean and the deviations follow (MeanWorkingLines).
QStringList SummaryLines(const Distribution &distribution, QuartileRule rule, bool showWorking = false);

// With the code of "Seleccione": one column, or a value/frequency table.
// Categories are refused as invalid values.
StatResult SummaryCommand(const DataTable &table, int code, QuartileRule rule, Beeper &beeper, InfoPanel &panel,
                          bool showWorking = false);

} // namespace numivo

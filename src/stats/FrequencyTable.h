#pragma once
// The frequency table of one variable: each distinct value (or category) with
// its absolute frequency ni, relative frequency fi, cumulative Ni and
// cumulative Fi, the percentages to one decimal.
#include "core/Report.h"
#include "stats/Distribution.h"
#include "stats/Statistics.h"
#include <QStringList>
#include <QVector>

namespace numivo {

struct FrequencyRow {
    QString label;
    qint64 ni = 0, cumulative = 0;
    // Tenths of a percent, each rounded half up from the exact ratio: the
    // last cumulative is exactly 1000 (100,0 %).
    qint64 fiTenths = 0, cumulativeTenths = 0;
};
QVector<FrequencyRow> FrequencyRows(const Distribution &distribution);

// count/total of `whole` in tenths, rounded half up, exactly: 1 of 3 of 1000 gives 333.
qint64 RoundedTenths(qint64 count, qint64 total, qint64 whole);
// "33,3", "100,0".
QString TenthsText(qint64 tenths);

// The table's lines for the panel: the columns are separated by tabs, so the
// lines pasted into a spreadsheet fill its columns. Headings, the columns'
// titles, n, the table and the mode.
QStringList FrequencyTableLines(const Distribution &distribution);

// "Tabela de frequências" with the code of "Seleccione": one column (numbers
// or categories) or a value/frequency table.
StatResult FrequencyTableCommand(const DataTable &table, int code, Beeper &beeper, InfoPanel &panel);

// Of categories: a line for each group that differs only in capitals or
// accents (LookAlikeCategoryLines); none for numbers.
QStringList LookAlikeLines(const Distribution &distribution);

// "Coluna 1", or "valores: Coluna 1" and "frequências: Coluna 2".
QStringList DistributionColumnLines(const Distribution &distribution);

} // namespace numivo

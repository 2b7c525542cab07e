#pragma once
// One variable as the one-variable commands read it: the distinct values (or
// categories) of a column, or of a value/frequency table, each with how often
// it occurs, in increasing (or dictionary) order.
#include "core/Numbers.h"
#include "core/Report.h"
#include "stats/Statistics.h"
#include "table/DataTable.h"
#include <QString>
#include <QVector>

namespace numivo {

struct Tally {
    QString label;      // the general number text of the value, or the category
    Extended value = 0; // numbers only
    qint64 count = 0;
};

struct Distribution {
    bool categories = false;
    QVector<Tally> rows;  // distinct; a frequency of 0 keeps its row
    qint64 total = 0;     // n, the counts added up (above 0)
    QStringList columns;  // the column titles, for the panel and the pictures
};

// n is at most this: counts and positions stay exact in 64 bits.
inline constexpr qint64 MaxTotalCount = 2147483647;

// The checks alone: the values column (numbers, or categories when allowed
// and its entries are not all numbers: `categories`) and the frequency column
// (whole numbers, not negative), row by row; the first problem is told, with
// its row and its column's title (CellsUsable).
bool DistributionColumnsUsable(const DataTable &table, int values, int frequencies, bool categoriesAllowed,
                               Beeper &beeper, InfoPanel &panel, bool &categories);

// Column `values`, weighted by column `frequencies` (0 for none): numbers,
// or categories when `categoriesAllowed` and the column's entries are not all
// numbers. A refusal is told with one beep and one line; false then.
bool ReadDistribution(const DataTable &table, int values, int frequencies, bool categoriesAllowed,
                      Beeper &beeper, InfoPanel &panel, Distribution &distribution);

// The columns a code of "Seleccione" names: one column of values, or values
// and their frequencies (0 for none); false for three columns, a cancelled or
// a closed dialog.
bool SelectedColumns(int code, int &values, int &frequencies);

// SelectedColumns, three columns refused with a beep and one line (`ending`
// then scrolls the panel); false for them and, saying nothing, for a
// cancelled or closed dialog.
bool SelectedColumnsUsable(int code, Beeper &beeper, InfoPanel &panel, int &values, int &frequencies,
                           StatResult &ending);

// ReadDistribution from the code of "Seleccione": one column, or values and
// frequencies for two; three are refused in one line (the panel is then
// scrolled: `ending`), a cancelled or closed dialog does nothing.
bool ReadSelectedDistribution(const DataTable &table, int code, bool categoriesAllowed, Beeper &beeper,
                              InfoPanel &panel, Distribution &distribution, StatResult &ending);

// The same data as distances from the first row's value, taken on the decimal
// digits where the number text gives the value back: 10000000,1 and
// 10000000,3 lie exactly 0,2 apart, as their binary forms do not. Spreads and
// deviations found from them keep every digit.
Distribution DistancesFromFirstRow(const Distribution &distribution);

// Σ xi·ni, added row by row.
Extended WeightedSum(const Distribution &distribution);

// x(i) of the ordered list of all n data, i from 1 to n.
Extended OrderedValue(const Distribution &distribution, qint64 i);

} // namespace numivo

#pragma once
// The statistics commands over the data table: mean, median, standard
// deviation (of a column or of a value/frequency table), column sort and
// column totals. Each runs the column checks first; problems with the data go
// to the beeper and the panel, arithmetic without a result raises FloatError.
#include "core/Numbers.h"
#include "core/Report.h"
#include "table/DataTable.h"

namespace numivo {

// Codes of the column selection dialogs: 100 x column 1 + 20 x column 2 +
// 3 x column 3 ticked; 4 cancelled; 2 closed by the window system.
namespace Selection {
enum : int { Cancelled = 4, Closed = 2, AllThree = 123 };
}
int SelectionCode(bool column1, bool column2, bool column3);

// 1 sample (divisor n - 1), 2 population (divisor n).
namespace Deviation {
enum : int { Sample = 1, Population = 2 };
}

// What a command leaves for the window to show.
struct StatResult {
    enum class Show {
        Nothing,          // refused or cancelled; any lines are already written
        Entry,            // value becomes the calculator's entry
        LowerLine,        // value is written on the lower display line only
        InsufficientData, // the message box "Dados Insuficientes..."
    };
    Show show = Show::Nothing;
    Extended value = 0;
    bool scrollPanel = false; // the panel is scrolled to its end afterwards
};

// The mean and median buttons with the "Seleccione" code: one column, a
// frequency table for two, refused for three.
StatResult MeanCommand(const DataTable &grid, int code, Beeper &beeper, InfoPanel &panel);
StatResult MedianCommand(const DataTable &grid, int code, Beeper &beeper, InfoPanel &panel);

// One column c (1 to 3). The mean refuses negative values.
StatResult ColumnMean(const DataTable &grid, int column, Beeper &beeper, InfoPanel &panel);
StatResult ColumnMedian(const DataTable &grid, int column, Beeper &beeper, InfoPanel &panel);

// Frequency tables: code 120, 103 or 23 (values in the lower ticked column,
// frequencies in the higher); other codes as the dialog reports them.
StatResult FrequencyMean(const DataTable &grid, int code, Beeper &beeper, InfoPanel &panel);
StatResult FrequencyMedian(const DataTable &grid, int code, Beeper &beeper, InfoPanel &panel);

// The standard deviation button with the "Desvio padrão" code and kind. On
// success the kind's line has been appended to the panel.
StatResult DeviationCommand(const DataTable &grid, int code, int kind, Beeper &beeper, InfoPanel &panel);
StatResult ColumnStdDev(const DataTable &grid, int column, int kind, Beeper &beeper, InfoPanel &panel);
StatResult FrequencyWeightedStdDev(const DataTable &grid, int code, int kind, Beeper &beeper, InfoPanel &panel);

// The sort with the column choice result (2, 3 or 4; anything else cancels):
// the key column ascending, the others moving along when they have as many
// valid entries. Returns the key column, or 0 when nothing was sorted.
int SortColumns(DataTable &grid, int choiceResult, Beeper &beeper, InfoPanel &panel);

// The text a column's total shows: "0" for a column that fails its check,
// else the sum rounded to one decimal with `separator` between thousands.
QString ColumnTotal(const DataTable &grid, int column, const QString &separator, Beeper &beeper, InfoPanel &panel);
// The thousands separator of the totals: the system's, "." where that is ",".
QString TotalsSeparator();
// The "#,##0.0" text of a general number text (rounded half away from zero).
QString TotalText(const QString &generalText, const QString &separator);
// The same total as a general number text: no separators, and the scientific
// notation from 16 integer digits on, where all past the 15th are zeros. The
// short form of a total too long to show grouped.
QString TotalGeneralText(const QString &totalText);

} // namespace numivo

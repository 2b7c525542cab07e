/*
 * Reads one variable from the table into sorted, distinct rows with counts, and computes basic
 * figures from them. The path runs from a selection code to column numbers, through the cell
 * checks, to one Read per table row, which Collapse sorts and merges into the rows of a
 * Distribution. The conversions rely on the checks having passed, so they must stay behind them.
 * The functions at the end take a finished Distribution and leave it unchanged.
 */
#include "stats/Distribution.h"
#include "core/DecimalDifference.h"
#include "stats/Categories.h"
#include "stats/CellRefusals.h"
#include "table/ColumnChecks.h"

#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

// One table row before merging. Depending on the kind of column, either the label or the value is
// filled; the other stays empty or 0.
struct Read {
    QString label;
    Extended value;
    qint64 count;
};

// Equal values (or texts) next to each other once sorted become one row.
QVector<Tally> Collapse(QVector<Read> &read, bool categories)
{
    if (categories)
        std::stable_sort(read.begin(), read.end(), [](const Read &a, const Read &b) { return CategoryLess(a.label, b.label); });
    else
        std::stable_sort(read.begin(), read.end(), [](const Read &a, const Read &b) { return a.value < b.value; });
    QVector<Tally> rows;
    for (const Read &r : read) {
        // Comparing with the last row alone is enough because sorting has put equal entries side
        // by side. Values 2, 5, 2 with counts 1, 3, 4 become 2 with 5 and 5 with 3.
        const bool same = !rows.isEmpty() && (categories ? rows.last().label == r.label : rows.last().value == r.value);
        if (same)
            rows.last().count += r.count;
        else
            rows.append({categories ? r.label : FloatToStr(r.value), r.value, r.count});
    }
    return rows;
}

void Refuse(Beeper &beeper, InfoPanel &panel, const QString &line)
{
    beeper.beep();
    panel.appendLine(line);
}

} // namespace

bool DistributionColumnsUsable(const DataTable &table, int values, int frequencies, bool categoriesAllowed,
                               Beeper &beeper, InfoPanel &panel, bool &categories)
{
    // Set even when the checks below then refuse the columns, so it tells the kind of column and
    // not that it is usable.
    categories = categoriesAllowed && ReadsAsCategories(table, values);
    QVector<ColumnRead> read{{values, categoriesAllowed ? CellsRead::NumbersOrCategories : CellsRead::Numbers}};
    if (frequencies)
        read.append({frequencies, CellsRead::Frequencies});
    return CellsUsable(table, read, beeper, panel);
}

bool ReadDistribution(const DataTable &table, int values, int frequencies, bool categoriesAllowed,
                      Beeper &beeper, InfoPanel &panel, Distribution &distribution)
{
    distribution = {};
    if (!DistributionColumnsUsable(table, values, frequencies, categoriesAllowed, beeper, panel, distribution.categories))
        return false;

    // The checks went down to the longer column's last row and refused empty cells, so the length
    // of the values column serves for the frequencies too.
    const int n = CountColumnEntries(table, values);
    QVector<Read> read;
    read.reserve(n);
    qint64 total = 0;
    for (int r = 1; r <= n; ++r) {
        qint64 count = 1;
        if (frequencies) {
            // Whole and not negative: the checks above.
            const Extended f = StrToFloat(table.cell(frequencies, r));
            // Compared with the room left before converting, so neither the conversion nor the sum
            // can overflow. With a total of 2147483640, a frequency of 7 is accepted and 8
            // refused.
            if (f > Extended(MaxTotalCount) - Extended(total)) {
                Refuse(beeper, panel, QStringLiteral("As frequências são demasiado grandes."));
                return false;
            }
            count = qint64(f);
        }
        total += count;
        const QString cell = table.cell(values, r);
        if (distribution.categories)
            read.append({CategoryText(cell), 0, count});
        else
            read.append({QString(), StrToFloat(cell), count});
    }
    // Reachable only with a frequency column, since without one each row counts 1. Past this point
    // a successful read has n of at least 1.
    if (total == 0) {
        Refuse(beeper, panel, QStringLiteral("As frequências somam 0: não há dados."));
        return false;
    }
    distribution.rows = Collapse(read, distribution.categories);
    distribution.total = total;
    distribution.columns = {table.cell(values, 0)};
    if (frequencies)
        distribution.columns << table.cell(frequencies, 0);
    return true;
}

bool SelectedColumns(int code, int &values, int &frequencies)
{
    frequencies = 0;
    // Column 1 adds 100, column 2 adds 20 and column 3 adds 3; of two columns, the one further
    // left holds the values.
    switch (code) {
    case 100: values = 1; return true;
    case 20: values = 2; return true;
    case 3: values = 3; return true;
    case 120: values = 1, frequencies = 2; return true;
    case 103: values = 1, frequencies = 3; return true;
    case 23: values = 2, frequencies = 3; return true;
    default: values = 0; return false;
    }
}

bool SelectedColumnsUsable(int code, Beeper &beeper, InfoPanel &panel, int &values, int &frequencies,
                           StatResult &ending)
{
    ending = {};
    // No early return: the call below finds no such pair of columns and gives false, so three
    // columns and a cancelled dialog end alike for the caller.
    if (code == Selection::AllThree) {
        Refuse(beeper, panel, QStringLiteral("Selecione no máximo duas colunas."));
        ending.scrollPanel = true;
    }
    return SelectedColumns(code, values, frequencies); // false too when cancelled or closed
}

bool ReadSelectedDistribution(const DataTable &table, int code, bool categoriesAllowed, Beeper &beeper,
                              InfoPanel &panel, Distribution &distribution, StatResult &ending)
{
    int values = 0, frequencies = 0;
    // Columns of different lengths: the first row where one has no value is told.
    return SelectedColumnsUsable(code, beeper, panel, values, frequencies, ending)
        && ReadDistribution(table, values, frequencies, categoriesAllowed, beeper, panel, distribution);
}

Distribution DistancesFromFirstRow(const Distribution &distribution)
{
    Distribution shifted = distribution;
    // Refers to the source and not to the copy, whose first value becomes 0 in the first pass of
    // the loop. There must be at least one row, and the labels must be numbers.
    const Tally &first = distribution.rows.front();
    const bool firstExact = StrToFloat(first.label) == first.value;
    for (Tally &row : shifted.rows) {
        Extended offset = 0;
        // The digits are used only when both labels read back as exactly their values: 0,1 and 0,3
        // then give 0,2. If a label was rounded, or DecimalDifference fails, the stored values are
        // subtracted instead.
        if (!firstExact || StrToFloat(row.label) != row.value || !DecimalDifference(row.label, first.label, offset))
            offset = Sub(row.value, first.value);
        row.value = offset;
    }
    return shifted;
}

Extended WeightedSum(const Distribution &distribution)
{
    Extended sum = 0;
    for (const Tally &row : distribution.rows)
        sum = Add(sum, Mul(row.value, Extended(row.count)));
    return sum;
}

Extended OrderedValue(const Distribution &distribution, qint64 i)
{
    for (const Tally &row : distribution.rows) {
        // With counts 2 and 3, i = 4 passes the first row, becomes 2 and stops in the second. Rows
        // with count 0 are never chosen for i from 1 up.
        if (i <= row.count)
            return row.value;
        i -= row.count;
    }
    // Reached when i is beyond n, which gives the largest value, or when there are no rows, which
    // gives 0.
    return distribution.rows.isEmpty() ? 0 : distribution.rows.last().value;
}

} // namespace numivo

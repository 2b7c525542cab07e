// The statistics commands on random tables with random dialog results. Only
// FloatError may escape (a sum beyond the range); a result shown lies where
// it must: a mean or median between the column's smallest and largest value,
// a deviation at or above zero. The sort leaves the key column ascending with
// the same values, and rows below the entries untouched.
#include "FuzzCheck.h"
#include "FuzzTable.h"

#include "core/Errors.h"
#include "stats/Statistics.h"
#include "table/ColumnChecks.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

using namespace numivo;
using fuzztable::Quiet;

namespace {

// The values of rows 1 to n of a usable column, or none.
QVector<Extended> Values(const DataTable &table, int column)
{
    // One entry that does not convert empties the whole result, so callers read an empty list as a
    // column without usable numbers.
    QVector<Extended> values;
    const int n = CountColumnEntries(table, column);
    for (int r = 1; r <= n; ++r) {
        Extended v;
        if (!TryStrToFloat(table.cell(column, r), v))
            return {};
        values << v;
    }
    return values;
}

// The list must not be empty, since both iterators are dereferenced. The slack allows for rounding
// and grows with the larger magnitude: for values from 1000 to 2000 it is 2e-9.
bool Within(Extended value, const QVector<Extended> &values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const Extended slack = 1e-12L * std::max(std::fabs(*low), std::fabs(*high));
    return value >= *low - slack && value <= *high + slack;
}

// One draw in eight of the selector gives an arbitrary integer, so the commands also meet codes
// that no combination of the three flags need produce.
int AnyCode(FuzzedDataProvider &input)
{
    if (input.ConsumeIntegralInRange<int>(0, 7) == 0)
        return input.ConsumeIntegral<int>();
    return SelectionCode(input.ConsumeBool(), input.ConsumeBool(), input.ConsumeBool());
}

// Absorbs FloatError and lets other exceptions through. When the command throws, the checks after
// it in the same lambda are skipped.
template <typename Command>
void Guarded(Command command)
{
    try {
        command();
    } catch (const FloatError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    DataTable table;
    fuzztable::Fill(table, input);
    Quiet quiet;
    const int column = input.ConsumeIntegralInRange<int>(1, 3);
    const QVector<Extended> values = Values(table, column);

    Guarded([&] {
        const StatResult mean = ColumnMean(table, column, quiet, quiet);
        if (mean.show == StatResult::Show::Entry) {
            FUZZ_CHECK(!values.isEmpty() && std::isfinite(mean.value) && Within(mean.value, values),
                       FloatToStr(mean.value));
        }
    });
    Guarded([&] {
        const StatResult median = ColumnMedian(table, column, quiet, quiet);
        // The median is checked for every kind of result except Nothing, while the mean above is
        // checked only when it is shown as an entry.
        if (median.show != StatResult::Show::Nothing) {
            FUZZ_CHECK(!values.isEmpty() && Within(median.value, values), FloatToStr(median.value));
        }
    });
    for (int kind : {int(Deviation::Sample), int(Deviation::Population)}) {
        Guarded([&] {
            const StatResult deviation = ColumnStdDev(table, column, kind, quiet, quiet);
            // The comparison with zero also rejects a NaN, for which it is false.
            if (deviation.show == StatResult::Show::Entry)
                FUZZ_CHECK(deviation.value >= 0 && std::isfinite(deviation.value), FloatToStr(deviation.value));
        });
    }
    const int code = AnyCode(input);
    Guarded([&] { MeanCommand(table, code, quiet, quiet); });
    Guarded([&] { MedianCommand(table, code, quiet, quiet); });
    // The kind is drawn before the command starts, so an exception inside it does not change which
    // bytes the later draws receive.
    Guarded([&] { DeviationCommand(table, code, input.ConsumeIntegralInRange<int>(0, 3), quiet, quiet); });
    Guarded([&] {
        const StatResult mean = FrequencyMean(table, code, quiet, quiet);
        // Reads as an implication: a result shown as an entry must be finite, and other results
        // pass unchecked.
        FUZZ_CHECK(mean.show != StatResult::Show::Entry || std::isfinite(mean.value), FloatToStr(mean.value));
    });
    Guarded([&] { FrequencyMedian(table, code, quiet, quiet); });
    Guarded([&] { FrequencyWeightedStdDev(table, code, Deviation::Sample, quiet, quiet); });
    for (int c = 1; c <= 3; ++c)
        Guarded([&] { FUZZ_CHECK(!ColumnTotal(table, c, QStringLiteral(" "), quiet, quiet).isEmpty(), ""); });

    // The sort, by the chosen column.
    DataTable sorted;
    // The sort works on a copy, so the unsorted table stays available for the comparisons below.
    sorted.assign(table);
    const int choice = input.ConsumeIntegralInRange<int>(0, 5);
    const int key = SortColumns(sorted, choice, quiet, quiet);
    // A key of 0 means that nothing was sorted, and then every cell must be as it was.
    if (key == 0) {
        FUZZ_CHECK(sorted.cells() == table.cells(), QStringLiteral("a refused sort changed the table"));
        return 0;
    }
    // The choice is one above the column it sorts by: choice 2 must report column 1, and choice 4
    // column 3.
    FUZZ_CHECK(key == choice - 1, QString::number(key));
    const QVector<Extended> before = Values(table, key);
    const QVector<Extended> after = Values(sorted, key);
    // A sort that was carried out needs a key column in which every entry is a number; otherwise
    // Values gives an empty list and this fails.
    FUZZ_CHECK(!before.isEmpty() && after.size() == before.size(), QString::number(after.size()));
    FUZZ_CHECK(std::is_sorted(after.begin(), after.end()), QStringLiteral("key column not ascending"));
    QVector<Extended> expected = before;
    std::sort(expected.begin(), expected.end());
    // Sorting the old values separately gives the expected order. Comparing the number texts
    // ignores differences too small to appear in them.
    for (qsizetype i = 0; i < expected.size(); ++i)
        FUZZ_CHECK(FloatToStr(after[i]) == FloatToStr(expected[i]), FloatToStr(after[i]));
    // Valid because the list is not empty here, so its size equals the entry count and the next
    // row is the first one below the entries.
    for (int c = 1; c <= 3; ++c)
        for (int r = int(before.size()) + 1; r <= DataRows; ++r)
            FUZZ_CHECK(sorted.cell(c, r) == table.cell(c, r), QStringLiteral("row %1 below the entries").arg(r));
    return 0;
}

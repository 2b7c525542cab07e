#pragma once
// A data table drawn from fuzz input: for each value column a number of rows
// and cells that are mostly numbers (small, huge, tiny, negative, in any
// number text) with some empty, blank or arbitrary texts among them.
#include "core/Numbers.h"
#include "core/Report.h"
#include "table/DataTable.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace fuzztable {

struct Quiet : numivo::Beeper, numivo::InfoPanel {
    int beeps = 0;
    int lines = 0;
    void beep() override { ++beeps; }
    void appendLine(const QString &) override { ++lines; }
};

inline QString Cell(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange<int>(0, 9)) {
    case 0:
        return QString();
    case 1: {
        const std::string text = input.ConsumeRandomLengthString(24);
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    }
    case 2:
        return numivo::FloatToStr(numivo::Extended(input.ConsumeFloatingPoint<double>()));
    case 3:
        return numivo::FloatToStr(input.ConsumeFloatingPoint<long double>());
    case 4: // a value of everyday size with a few decimals
        return numivo::FloatToStr(input.ConsumeIntegralInRange<int>(-100000, 100000) / 100.0L);
    default: // small whole numbers: repeated values, frequencies
        return QString::number(input.ConsumeIntegralInRange<int>(input.ConsumeBool() ? -3 : 0, 12));
    }
}

inline void Fill(numivo::DataTable &table, FuzzedDataProvider &input)
{
    table.writeHeadings();
    for (int c = 1; c <= 3; ++c) {
        const int rows = input.ConsumeIntegralInRange<int>(0, numivo::DataRows);
        for (int r = 1; r <= rows && input.remaining_bytes() > 0; ++r)
            table.setCell(c, r, Cell(input));
    }
}

} // namespace fuzztable

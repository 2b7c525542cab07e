#pragma once
// Tables the command and file tests start from.
#include "core/Errors.h"
#include "table/DataTable.h"

namespace numivo::samples {

// Headings as at start-up and a few values in every column.
inline void FillNormalTable(DataTable &grid)
{
    grid.writeHeadings();
    const QString values[3][3] = {{"1,5", "2", "-3"}, {"10", "abc", " "}, {"1E3", "", "7"}};
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            grid.setCell(c, r, values[c - 1][r - 1]);
    grid.setCell(2, 200, QStringLiteral("último"));
}

// The message of the FileError that call throws, or a note that none came.
template <typename Call>
QString FileErrorOf(Call call)
{
    try {
        call();
    } catch (const FileError &error) {
        return error.message();
    }
    return QStringLiteral("(no FileError)");
}

} // namespace numivo::samples

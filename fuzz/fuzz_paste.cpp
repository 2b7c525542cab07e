// The block paste on any clipboard text at any current cell: refused with a
// line and the table unchanged, or the block in place, every cell of it one
// the data file can hold, and nothing else touched; the table then exports
// and imports back unchanged.
#include "FuzzCheck.h"

#include "core/Errors.h"
#include "table/CsvFile.h"
#include "table/PasteBlock.h"
#include "table/SavableText.h"

#include <cstdint>

using namespace numivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int column = 1 + data[0] % 3, row = 1 + data[1] % DataRows;
    const bool skipFirst = data[2] & 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));

    DataTable grid;
    grid.writeHeadings();
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= DataRows; r += 7)
            grid.setCell(c, r, QString::number(c * 1000 + r));
    const QVector<QString> before = grid.cells();

    const PasteBlock block = ParsePasteBlock(text, skipFirst);
    FUZZ_CHECK(block.cells.size() == qsizetype(block.rows) * block.columns, QStringLiteral("block size"));
    const QString refusal = PasteRefusal(block, column, row);
    ApplyPasteBlock(grid, block, column, row);
    if (!refusal.isEmpty()) {
        FUZZ_CHECK(refusal.startsWith(u"O texto a colar") || refusal.startsWith(u"A célula da linha"), refusal);
        FUZZ_CHECK(refusal.endsWith(u'.'), refusal);
        FUZZ_CHECK(grid.cells() == before, QStringLiteral("a refused paste changed the table"));
        return 0;
    }
    FUZZ_CHECK(column + block.columns - 1 <= 3 && row + block.rows - 1 <= DataRows, QStringLiteral("outside"));
    for (int c = 0; c < DefaultColumns; ++c)
        for (int r = 0; r < DefaultRows; ++r) {
            const bool inside = c >= column && c < column + block.columns && r >= row && r < row + block.rows;
            const QString want = inside ? block.cell(c - column, r - row) : before[c * DefaultRows + r];
            FUZZ_CHECK(grid.cell(c, r) == want, QStringLiteral("(%1, %2)").arg(c).arg(r));
            // Nothing that "Gravar" would refuse, nor a tab that the table's
            // own copy would take for two cells.
            FUZZ_CHECK(FirstUnsavableChar(grid.cell(c, r)) < 0 && !grid.cell(c, r).contains(u'\t'), grid.cell(c, r));
        }

    const DataFileContents back = DecodeCsv(EncodeCsv(grid));
    for (int c = 1; c < DefaultColumns; ++c)
        for (int r = 0; r < DefaultRows; ++r)
            FUZZ_CHECK(back.cells[c * DefaultRows + r] == grid.cell(c, r),
                       QStringLiteral("(%1, %2): [%3] came back as [%4]")
                           .arg(c)
                           .arg(r)
                           .arg(grid.cell(c, r), back.cells[c * DefaultRows + r]));
    return 0;
}

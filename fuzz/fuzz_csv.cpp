// The CSV reader on any bytes: it refuses with a message of its own or gives
// the normal table, every cell of which the data file can hold, and which
// exports (split by ";" or by tabs) and imports back unchanged. Input starting with byte 1 draws a
// table instead, which must survive the same trip unless a cell holds what
// the data file cannot.
#include "FuzzCheck.h"
#include "FuzzTable.h"

#include "core/Errors.h"
#include "table/CsvFile.h"
#include "table/SavableText.h"

#include <cstdint>

using namespace numivo;

namespace {

// Sends the grid through one encoder and back through DecodeCsv. The encoder is a parameter so
// that both separators meet the same rules; a refusal on either side passes only if a cell in the
// grid accounts for it.
void CheckRoundTrip(const DataTable &grid, QByteArray (*encode)(const DataTable &))
{
    QByteArray exported;
    try {
        exported = encode(grid);
    } catch (const FileError &error) {
        // A refused export is accepted only if some cell, column 0 included, holds a CR, an LF or
        // a NUL.
        bool lineBreak = false;
        for (const QString &cell : grid.cells())
            lineBreak = lineBreak || cell.contains(u'\r') || cell.contains(u'\n') || cell.contains(QChar(0));
        FUZZ_CHECK(lineBreak, error.message());
        return;
    }
    DataFileContents back;
    try {
        back = DecodeCsv(exported);
    } catch (const FileError &error) {
        // The export worked but the import refused: that needs both a cell the data file cannot
        // hold and the message that says so. Column 0 is not searched, just as it is not compared
        // below.
        bool unsavable = false;
        for (int c = 1; c < DefaultColumns; ++c)
            for (int r = 0; r < DefaultRows; ++r)
                unsavable = unsavable || FirstUnsavableChar(grid.cell(c, r)) >= 0;
        FUZZ_CHECK(unsavable && error.message().endsWith(u"não pode guardar"),
                   error.message() + u'\n' + QString::fromUtf8(exported));
        return;
    }
    FUZZ_CHECK(back.columns == DefaultColumns && back.rows == DefaultRows, QStringLiteral("dimensions"));
    for (int c = 1; c < DefaultColumns; ++c)
        for (int r = 0; r < DefaultRows; ++r) {
            // Decoded cells lie column after column, so (2, 3) is at 2 * DefaultRows + 3. The
            // dimensions are checked first because this index relies on them.
            const QString before = grid.cell(c, r), after = back.cells[c * DefaultRows + r];
            FUZZ_CHECK(before == after, QStringLiteral("(%1, %2): [%3] came back as [%4]\n%5")
                                            .arg(c)
                                            .arg(r)
                                            .arg(before, after, QString::fromUtf8(exported)));
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The marker byte is dropped before the table is drawn from the rest.
    if (size > 0 && data[0] == 1) {
        FuzzedDataProvider input(data + 1, size - 1);
        DataTable grid;
        fuzztable::Fill(grid, input);
        for (int c = 1; c <= 3; ++c) {
            // Latin-1 turns each byte into one character, so the title keeps within
            // MaxTitleLength. It can hold line breaks and NUL, which lead to the refusals
            // CheckRoundTrip allows.
            const std::string title = input.ConsumeRandomLengthString(MaxTitleLength);
            grid.setCell(c, 0, QString::fromLatin1(title.data(), qsizetype(title.size())));
        }
        CheckRoundTrip(grid, EncodeCsv);
        CheckRoundTrip(grid, EncodeTabText);
        return 0;
    }
    // The array refers to the input without copying it, which is enough as it is used only within
    // this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    DataFileContents contents;
    try {
        contents = DecodeCsv(bytes);
    } catch (const FileError &error) {
        FUZZ_CHECK(error.message().startsWith(QStringLiteral("O ficheiro ")), error.message());
        return 0;
    }
    // Both size checks come before the title loop, which indexes by DefaultRows.
    FUZZ_CHECK(contents.columns == DefaultColumns && contents.rows == DefaultRows, QStringLiteral("dimensions"));
    FUZZ_CHECK(contents.cells.size() == qsizetype(DefaultColumns) * DefaultRows, QStringLiteral("cells"));
    for (const QString &cell : contents.cells)
        FUZZ_CHECK(FirstUnsavableChar(cell) < 0, cell);
    // Row 0 of a column is its title; column 0 is left out.
    for (int c = 1; c < DefaultColumns; ++c)
        FUZZ_CHECK(contents.cells[c * DefaultRows].size() <= MaxTitleLength, contents.cells[c * DefaultRows]);
    DataTable grid;
    grid.assign(contents.columns, contents.rows, contents.cells);
    // The cells have passed the savable check above, so a refused import can no longer be excused
    // by one of them.
    CheckRoundTrip(grid, EncodeCsv);
    CheckRoundTrip(grid, EncodeTabText);
    return 0;
}

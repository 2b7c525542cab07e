// The data file reader on any bytes: it refuses with a message of its own or
// gives a table that saves and reads back unchanged; the column checks then
// run on whatever the table holds.
#include "FuzzCheck.h"

#include "core/Errors.h"
#include "table/ColumnChecks.h"
#include "table/DataFile.h"

#include <cstdint>

using namespace numivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    DataFileContents contents;
    try {
        contents = DecodeDataFile(bytes);
    } catch (const FileError &error) {
        FUZZ_CHECK(error.message().startsWith(QStringLiteral("O ficheiro ")), error.message());
        return 0;
    }
    FUZZ_CHECK(contents.columns >= 1 && contents.columns <= DefaultColumns, QString::number(contents.columns));
    FUZZ_CHECK(contents.rows >= 1 && contents.rows <= DefaultRows, QString::number(contents.rows));
    FUZZ_CHECK(contents.cells.size() == qsizetype(contents.columns) * contents.rows,
               QString::number(contents.cells.size()));
    for (const QString &cell : contents.cells)
        FUZZ_CHECK(!cell.contains(u'\r') && !cell.contains(u'\n') && !cell.contains(QChar(26)), cell);

    DataTable grid;
    grid.assign(contents.columns, contents.rows, contents.cells);
    FUZZ_CHECK(grid.cells() == contents.cells, QStringLiteral("assign changed the cells"));

    // Whatever was read can be written again (the bound aside: CR LF may be
    // longer than the line ends read) and reads back as it was.
    QByteArray again;
    try {
        again = EncodeDataFile(grid);
    } catch (const FileError &error) {
        FUZZ_CHECK(bytes.size() > MaxDataFileBytes - 2 * (qsizetype(contents.cells.size()) + 2), error.message());
        return 0;
    }
    const DataFileContents reread = DecodeDataFile(again);
    FUZZ_CHECK(reread.columns == contents.columns && reread.rows == contents.rows, QStringLiteral("dimensions"));
    FUZZ_CHECK(reread.cells == contents.cells, QStringLiteral("cells differ after a save"));

    for (int column = 1; column <= 3; ++column) {
        const QString status = ValidateColumn(grid, column);
        const int count = CountColumnEntries(grid, column);
        FUZZ_CHECK(status.size() == 3, status);
        FUZZ_CHECK(count >= 0 && count <= DataRows, QString::number(count));
        FUZZ_CHECK((status[0] == u'1') == (count == 0), status + QString::number(count));
    }
    return 0;
}

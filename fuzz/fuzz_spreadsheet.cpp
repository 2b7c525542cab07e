// The .xlsx and .ods reader on any bytes: it refuses with a message of its
// own, or lists at least one sheet and reads each as the normal table, every
// cell of which the data file can hold, with titles of 15 characters at
// most, and which exports (as CSV, .xlsx and .ods) and imports back
// unchanged. As a zip part's
// checksum stops most changes to a whole file at the container, input
// starting with byte 1, 2 or 3 is the XML of one part of a workbook written
// here: an .xlsx sheet, its shared strings, an .ods content.
#include "FuzzCheck.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "table/CsvFile.h"
#include "table/SavableText.h"
#include "table/SpreadsheetExport.h"
#include "table/SpreadsheetFile.h"
#include "table/ZipArchive.h"

#include <cstdint>

using namespace numivo;

namespace {

const QByteArray Workbook =
    "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
    "<sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"B\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>";
const QByteArray Relationships =
    "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
    "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "</Relationships>";
const QByteArray Styles =
    "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts><numFmt numFmtId=\"170\" formatCode=\"dd/mm/yyyy hh:mm:ss\"/></numFmts>"
    "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"170\"/><xf numFmtId=\"10\"/></cellXfs></styleSheet>";
const QByteArray Strings =
    "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<si><t>Nome</t></si><si><r><t>No</t></r><r><t>ta</t></r></si><si><t>Ana</t></si></sst>";
const QByteArray Sheet =
    "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"B2\" s=\"1\"><v>12.5</v></c></row></sheetData></worksheet>";

QByteArray Xlsx(const QByteArray &sheet, const QByteArray &strings)
{
    ZipWriter zip;
    zip.add(QStringLiteral("xl/workbook.xml"), Workbook);
    zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"), Relationships);
    zip.add(QStringLiteral("xl/styles.xml"), Styles);
    zip.add(QStringLiteral("xl/sharedStrings.xml"), strings);
    zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), sheet);
    zip.add(QStringLiteral("xl/worksheets/sheet2.xml"), Sheet);
    return zip.finish();
}

QByteArray Ods(const QByteArray &content)
{
    ZipWriter zip;
    zip.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet", false);
    zip.add(QStringLiteral("content.xml"), content);
    return zip.finish();
}

// A workbook's number cell is read back by its value: a text the table reads
// as a number ("07", "-3,50") comes back in the number's own form ("7", "-3,5").
bool SameNumber(const QString &back, const QString &text)
{
    Extended a = 0, b = 0;
    return TryStrToFloat(back, a) && TryStrToFloat(text, b) && double(a) == double(b);
}

void CheckTable(const DataFileContents &contents)
{
    FUZZ_CHECK(contents.columns == DefaultColumns && contents.rows == DefaultRows, QStringLiteral("dimensions"));
    FUZZ_CHECK(contents.cells.size() == qsizetype(DefaultColumns) * DefaultRows, QStringLiteral("cells"));
    for (const QString &cell : contents.cells)
        FUZZ_CHECK(FirstUnsavableChar(cell) < 0, cell);
    for (int r = 1; r < DefaultRows; ++r)
        FUZZ_CHECK(contents.cells[r] == QString::number(r), QStringLiteral("row number %1").arg(r));
    for (int c = 1; c < DefaultColumns; ++c)
        FUZZ_CHECK(contents.cells[c * DefaultRows].size() <= MaxTitleLength, contents.cells[c * DefaultRows]);
    DataTable grid;
    grid.assign(contents.columns, contents.rows, contents.cells);
    const DataFileContents back = DecodeCsv(EncodeCsv(grid));
    FUZZ_CHECK(back.cells == contents.cells, QStringLiteral("CSV round trip"));

    // As a workbook again, the same table: the same texts, and the same
    // numbers (a number read from a text cell comes back in its own form).
    for (const bool ods : {false, true}) {
        QByteArray exported;
        try {
            exported = ods ? EncodeOds(grid) : EncodeXlsx(grid);
        } catch (const FileError &error) {
            bool control = false;
            for (const QString &cell : contents.cells)
                for (QChar ch : cell)
                    control = control || (ch.unicode() < 0x20 && ch != u'\t');
            FUZZ_CHECK(ods && control, error.message());
            continue;
        }
        DataFileContents again;
        try {
            again = Spreadsheet(exported, QStringLiteral("O ficheiro")).sheet(0);
        } catch (const FileError &error) {
            FUZZ_CHECK(false, error.message());
        }
        for (qsizetype i = 0; i < contents.cells.size(); ++i)
            FUZZ_CHECK(again.cells[i] == contents.cells[i] || SameNumber(again.cells[i], contents.cells[i]),
                       QStringLiteral("%1 round trip, cell %2: [%3] came back as [%4]")
                                                                .arg(ods ? QStringLiteral("ods") : QStringLiteral("xlsx"))
                                                                .arg(i)
                                                                .arg(contents.cells[i], again.cells[i]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray bytes = input;
    if (size > 0 && data[0] >= 1 && data[0] <= 3) {
        const QByteArray xml = input.mid(1);
        try {
            bytes = data[0] == 1 ? Xlsx(xml, Strings) : data[0] == 2 ? Xlsx(Sheet, xml) : Ods(xml);
        } catch (const FileError &) {
            return 0;
        }
    }
    try {
        const Spreadsheet book(bytes, QStringLiteral("O ficheiro"));
        const QStringList sheets = book.sheetNames();
        FUZZ_CHECK(!sheets.isEmpty(), QStringLiteral("no sheets listed"));
        for (int i = 0; i < sheets.size() && i < 4; ++i) {
            try {
                CheckTable(book.sheet(i));
            } catch (const FileError &error) {
                FUZZ_CHECK(error.message().startsWith(QStringLiteral("O ficheiro ")), error.message());
            }
        }
    } catch (const FileError &error) {
        FUZZ_CHECK(error.message().startsWith(QStringLiteral("O ficheiro ")), error.message());
    }
    return 0;
}

// Spreadsheets read straight from .xlsx and .ods files: the files LibreOffice
// Calc and Gnumeric wrote (fixtures/README.md), every cell as the table keeps
// it; the sheets listed; and the refusals, each with its own line.
#include "table/SpreadsheetFile.h"

#include "table/SpreadsheetExport.h"

#include "core/Errors.h"
#include "table/ZipArchive.h"

#include "Samples.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numivo;
using samples::FileErrorOf;

namespace {

// An unopenable fixture gives empty bytes rather than a failure here, so a wrong path shows up in
// the comparison or refusal of the calling test. NUMIVO_FIXTURES has to be a string literal,
// because it is joined to the slash when the file is compiled.
QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(NUMIVO_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Titles, then rows from row 1, of the three value columns.
QString Differences(const DataFileContents &contents, const QStringList &titles, const QList<QStringList> &rows)
{
    // The contents go through a DataTable so that the comparison uses cell(column, row), where
    // columns count from 1 and row 0 is the title. The cell array's own layout stays out of the
    // tests that call this.
    DataTable table;
    table.assign(contents.columns, contents.rows, contents.cells);
    QStringList out;
    // value() gives an empty string past the end of the list, so a title left out of the expected
    // list is expected to be empty. A default such as "Coluna 3" therefore has to be written out
    // by the caller.
    for (int c = 1; c <= 3; ++c)
        if (table.cell(c, 0) != titles.value(c - 1))
            out << QStringLiteral("title %1: [%2]").arg(c).arg(table.cell(c, 0));
    // The loop covers the table's DataRows rows, not just the rows listed. A row or cell missing
    // from the list is expected to be empty, so a stray value in row 150 is reported even when the
    // caller lists two rows.
    for (int r = 1; r <= DataRows; ++r)
        for (int c = 1; c <= 3; ++c) {
            const QString want = rows.value(r - 1).value(c - 1);
            if (table.cell(c, r) != want)
                out << QStringLiteral("(%1, %2): [%3] instead of [%4]").arg(c).arg(r).arg(table.cell(c, r), want);
        }
    // An empty result means no difference. Callers compare it with QString(), so a failing test
    // prints the differing cells together instead of stopping at the first.
    return out.join(u"; ");
}

const QStringList Titles = {QStringLiteral("Aluno"), QStringLiteral("Nota"), QStringLiteral("Diferença")};

// The class list of fixtures/turma.fods as the table keeps it: numbers from
// their typed values (the percentage as 0,25), the date, the boolean and
// the texts as the sheet shows them.
QList<QStringList> ClassList(const QString &truth)
{
    // The position in the list is the table row, less one: "Ana Sofia" is row 1 and the boolean is
    // in row 7. The parameter carries the word that the true value is expected to show as, and
    // "Inês" has an empty mark to check that a gap does not shift the cells after it.
    return {{"Ana Sofia", "12,5", "-3,5"}, {"João", "9,75", "-3,25"}, {"Zé Dinis", "17", "0,25"},
            {"Inês", "", "1234,5"},        {"Rui", "14", "15/03/2024"}, {"Eva", "0,3", "faltou"},
            {"Teresa", "-0,001", truth}};
}

// A workbook of parts, written here.
QByteArray Zip(const QList<QPair<QString, QByteArray>> &parts, bool compress = true)
{
    // The parts are written in the order of the list, and the compress choice applies to the whole
    // archive.
    ZipWriter writer;
    for (const auto &part : parts)
        writer.add(part.first, part.second, compress);
    return writer.finish();
}

// This part declares nothing. The 1904 workbook and the size tests leave it out altogether, so the
// expected results don't rest on it.
const QByteArray ContentTypes = "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
// The one sheet is tied to its part through r:id "rId1", which WorkbookRels resolves. The name
// "Folha1" comes back in the refusals that point at a cell, so changing it here means changing
// those messages too.
const QByteArray Workbook = "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                            "<sheet name=\"Folha1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
// The target is relative to the folder of the workbook, so "worksheets/sheet1.xml" means the part
// "xl/worksheets/sheet1.xml" that the archives below add under that full name.
const QByteArray WorkbookRels =
    "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/></Relationships>";

// An .xlsx of one sheet with these rows of inline texts and numbers.
QByteArray Xlsx(const QByteArray &sheetData)
{
    // The rows are spliced in as given, without checking or escaping, which lets a test pass
    // malformed XML on purpose. There is no shared strings or styles part here: a cell of type "s"
    // has nothing to point to, and dates by style need an archive built by hand.
    const QByteArray sheet = "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                             "<sheetData>" + sheetData + "</sheetData></worksheet>";
    return Zip({{"[Content_Types].xml", ContentTypes},
                {"xl/workbook.xml", Workbook},
                {"xl/_rels/workbook.xml.rels", WorkbookRels},
                {"xl/worksheets/sheet1.xml", sheet}});
}

// The text goes into the XML unescaped. A test can thus pass OOXML escapes such as _x000D_ through
// to the reader, but a plain text with & or < would have to be escaped by the caller.
QByteArray Text(const char *reference, const char *text)
{
    return QByteArray("<c r=\"") + reference + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// A cell without a t attribute is numeric in OOXML, and the value is written with a decimal point
// whatever the language of the table.
QByteArray Number(const char *reference, const char *value)
{
    return QByteArray("<c r=\"") + reference + "\"><v>" + value + "</v></c>";
}

// An .ods of one sheet with this content inside its table.
QByteArray Ods(const QByteArray &rows, const QByteArray &manifest = QByteArray())
{
    // The namespace prefixes used by the callers' fragments (office, table and text) are declared
    // here on the root, so a fragment with another prefix would not be well-formed. As in Xlsx(),
    // the rows are inserted unchecked.
    const QByteArray content =
        "<?xml version=\"1.0\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"Folha1\">" + rows + "</table:table></office:spreadsheet></office:body></office:document-content>";
    // OpenDocument wants the mimetype entry first in the package, so the order of this list
    // matters.
    QList<QPair<QString, QByteArray>> parts = {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                                {"content.xml", content}};
    // The manifest is added just when a test gives one. The other .ods tests thereby also show
    // that a package without it is read.
    if (!manifest.isEmpty())
        parts << QPair<QString, QByteArray>{"META-INF/manifest.xml", manifest};
    return Zip(parts);
}

// The same description is passed for .xlsx and .ods bytes, so the expected refusals begin with
// 'f.xlsx' in both cases and the format has to be told from the bytes. A FileError may come from
// opening the book or from reading the sheet; callers see no difference.
DataFileContents FirstSheet(const QByteArray &bytes)
{
    return Spreadsheet(bytes, QStringLiteral("O ficheiro 'f.xlsx'")).sheet(0);
}

// Opening and reading happen inside the lambda, so a refusal at either stage gives its message.
// When nothing is refused the result is a marker text, "(no FileError)", which
// bombThatLiesAboutItsSize() tests for.
QString RefusalOf(const QByteArray &bytes)
{
    return FileErrorOf([&] { FirstSheet(bytes); });
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name before it. The class has no fields, so the tests share no state but the
// constants above and can run alone or in any order. Valid books are compared through
// Differences(), and unreadable ones through the exact text of their FileError.
class TestSpreadsheetFile : public QObject {
    Q_OBJECT
private slots:
    void readsRealClientsFiles_data()
    {
        // The same class list was saved by two programs in two formats, and the four files must
        // give the same table. The truth column keeps the boolean's word separate for each file,
        // though the four rows now agree on it.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("truth");
        QTest::newRow("LibreOffice .ods") << "libreoffice-7.4/turma.ods" << "VERDADEIRO";
        QTest::newRow("LibreOffice .xlsx") << "libreoffice-7.4/turma.xlsx" << "VERDADEIRO";
        QTest::newRow("Gnumeric .ods") << "gnumeric-1.12/turma.ods" << "VERDADEIRO";
        QTest::newRow("Gnumeric .xlsx") << "gnumeric-1.12/turma.xlsx" << "VERDADEIRO";
    }
    void readsRealClientsFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, truth);
        try {
            // The book is opened inside the try so that a refusal is reported with its own message
            // by QFAIL rather than as an uncaught exception.
            const Spreadsheet book(Fixture(file), QStringLiteral("O ficheiro"));
            QCOMPARE(book.sheetNames(), (QStringList{QStringLiteral("Turma"), QStringLiteral("Notas finais")}));
            QCOMPARE(Differences(book.sheet(0), Titles, ClassList(truth)), QString());
            // The second sheet has two titles, and the third column gets the table's own "Coluna
            // 3". Just one row is listed, so the remaining rows must come out empty.
            QCOMPARE(Differences(book.sheet(1), {"Nome", "Média", "Coluna 3"}, {{"Ana Sofia", "15,25"}}), QString());
        } catch (const FileError &error) {
            QFAIL(qPrintable(error.message()));
        }
    }

    // Cells as the writers put them: shared strings with runs and phonetic
    // guides, OOXML's _xHHHH_ escapes, cells without references, booleans,
    // errors, formulas' values, dates in either system, hidden sheets.
    void readsXlsxForms()
    {
        // Cells point to these entries by position from 0. Entry 1 is made of two runs, "No" and
        // "ta ", which give "Nota " with its final blank kept, while the phonetic text in rPh must
        // be left out. In entry 2 the escape _x0026_ stands for the character with hexadecimal
        // code 26, so the title becomes "A&B".
        const QByteArray strings =
            "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<si><t>Aluno</t></si><si><r><rPr><b/></rPr><t>No</t></r><r><t xml:space=\"preserve\">ta </t></r>"
            "<rPh sb=\"0\" eb=\"1\"><t>ignorado</t></rPh></si><si><t>A_x0026_B</t></si></sst>";
        // A cell's s attribute is a position in cellXfs, not a format number. So s="1" leads to
        // the built-in date format 14, s="2" to the custom date and time 170, s="3" to 171 and
        // s="4" to the built-in time 21. Format 171 has a "d" inside quotes: it is literal text,
        // and 2.5 with that style must stay a number instead of turning into a date.
        const QByteArray styles =
            "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<numFmts><numFmt numFmtId=\"170\" formatCode=\"[$-816]dd/mm/yyyy\\ hh:mm\"/>"
            "<numFmt numFmtId=\"171\" formatCode=\"0.00&quot;d&quot;\"/></numFmts>"
            "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"170\"/><xf numFmtId=\"171\"/>"
            "<xf numFmtId=\"21\"/></cellXfs></styleSheet>";
        // The first two rows and their cells have no references and are placed by counting. The
        // next row says r="4", so sheet row 3 is a gap and becomes the empty table row 2. Cell A6
        // has a date style but no value and must stay empty, not become day zero.
        const QByteArray sheet =
            "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
            "<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c t=\"s\"><v>2</v></c></row>"
            "<row><c><v>0.30000000000000004</v></c><c t=\"b\"><v>1</v></c><c t=\"e\"><v>#DIV/0!</v></c></row>"
            "<row r=\"4\"><c r=\"A4\" s=\"1\"><v>45366</v></c><c r=\"B4\" s=\"2\"><v>45366.5</v></c>"
            "<c r=\"C4\" s=\"3\"><v>2.5</v></c></row>"
            "<row r=\"5\"><c r=\"A5\" t=\"str\"><f>A1&amp;\"!\"</f><v>Aluno!</v></c>"
            "<c r=\"B5\"><f>1/3</f><v>0.33333333333333331</v></c><c r=\"C5\" s=\"4\"><v>0.5</v></c></row>"
            "<row r=\"6\"><c r=\"A6\" s=\"1\"/><c r=\"B6\"><v>-1.5E-7</v></c></row>"
            "</sheetData></worksheet>";
        // The hidden sheet is put first on purpose: if it were counted, sheet(0) would read it
        // instead of "Notas".
        const QByteArray workbook =
            "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
            "<sheet name=\"Escondida\" sheetId=\"2\" state=\"hidden\" r:id=\"rId2\"/>"
            "<sheet name=\"Notas\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
        // The two sheets use the two forms of target: rId1 is relative to the workbook's folder,
        // and rId2 starts with a slash and counts from the root of the package. The shared strings
        // and styles are found through their relationship types.
        const QByteArray rels =
            "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
            "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"/xl/worksheets/sheet2.xml\"/>"
            "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
            "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
            "</Relationships>";
        const QByteArray bytes = Zip({{"[Content_Types].xml", ContentTypes},
                                      {"xl/workbook.xml", workbook},
                                      {"xl/_rels/workbook.xml.rels", rels},
                                      {"xl/worksheets/sheet1.xml", sheet},
                                      {"xl/worksheets/sheet2.xml", "<worksheet/>"},
                                      {"xl/sharedStrings.xml", strings},
                                      {"xl/styles.xml", styles}});
        try {
            const Spreadsheet book(bytes, QStringLiteral("O ficheiro"));
            QCOMPARE(book.sheetNames(), QStringList{QStringLiteral("Notas")});
            // Serial 45366 is 15 March 2024 in the 1900 system, and the .5 added to it in the next
            // cell is 12:00. Numbers are shown with 15 significant digits, so 0.30000000000000004
            // becomes "0,3" and the stored third ends after fifteen threes. A formula gives its
            // stored value, and an error stays as the text the sheet shows.
            QCOMPARE(Differences(book.sheet(0), {"Aluno", "Nota ", "A&B"},
                                 {{"0,3", "VERDADEIRO", "#DIV/0!"},
                                  {},
                                  {"15/03/2024", "15/03/2024 12:00", "2,5"},
                                  {"Aluno!", "0,333333333333333", "12:00:00"},
                                  {"", "-1,5E-7"}}),
                     QString());
        } catch (const FileError &error) {
            QFAIL(qPrintable(error.message()));
        }

        // The 1904 system counts from 1 January 1904.
        QByteArray book1904 = Workbook;
        // QByteArray copies are independent once changed, so this edit leaves the shared Workbook
        // constant as it was for the other tests.
        book1904.replace("<sheets>", "<workbookPr date1904=\"1\"/><sheets>");
        // Style 1 is again the date format 14 of the styles above. With 1 January 1904 as day 0,
        // the value 1 is 02/01/1904; read in the 1900 system it would land in 1900.
        const QByteArray sheet1904 =
            "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Dia</t></is></c></row>"
            "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>1</v></c></row></sheetData></worksheet>";
        // The styles part has to be reached through a relationship, so one is spliced in before
        // the closing tag of a copy of WorkbookRels. Without it the cell would have no date format
        // and come back as the number 1.
        const QByteArray dates = Zip({{"xl/workbook.xml", book1904},
                                      {"xl/_rels/workbook.xml.rels", QByteArray(WorkbookRels).replace("</Relationships>",
                                          "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/></Relationships>")},
                                      {"xl/worksheets/sheet1.xml", sheet1904},
                                      {"xl/styles.xml", styles}});
        QCOMPARE(Differences(FirstSheet(dates), {"Dia", "Coluna 2", "Coluna 3"}, {{"02/01/1904"}}), QString());
    }

    // OpenDocument's own forms: repeated cells and rows (a sheet ends with a
    // million empty rows), spaces, tabs, notes, merged cells; a first row of
    // numbers, which is data.
    void readsOdsForms()
    {
        // The first row fills 2 + 1 + 16381 = 16384 columns and the sheet 1 + 2 + 1048573 =
        // 1048576 rows, so a reader that refused by position alone would reject it: repeated cells
        // beyond the table count just when they hold something. The annotation's text must stay
        // out of its cell, and the "x" covered by a merged cell must be dropped. The currency
        // comes from office:value, 1.5, not from "1,50 €", while the time keeps its shown text.
        const QByteArray rows =
            "<table:table-column table:number-columns-repeated=\"3\"/>"
            "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"5\" "
            "table:number-columns-repeated=\"2\"><text:p>5</text:p></table:table-cell>"
            "<table:table-cell office:value-type=\"string\"><text:p>a<text:s text:c=\"3\"/>b<text:tab/>c"
            "<text:span> d</text:span></text:p><office:annotation><text:p>nota</text:p></office:annotation>"
            "</table:table-cell><table:table-cell table:number-columns-repeated=\"16381\"/></table:table-row>"
            "<table:table-row-group><table:table-row table:number-rows-repeated=\"2\">"
            "<table:table-cell office:value-type=\"currency\" office:value=\"1.5\"><text:p>1,50 €</text:p>"
            "</table:table-cell><table:covered-table-cell office:value-type=\"string\"><text:p>x</text:p>"
            "</table:covered-table-cell><table:table-cell office:value-type=\"time\" office:time-value=\"PT08H30M00S\">"
            "<text:p>08:30</text:p></table:table-cell></table:table-row></table:table-row-group>"
            "<table:table-row table:number-rows-repeated=\"1048573\"><table:table-cell table:number-columns-repeated=\"16384\"/>"
            "</table:table-row>";
        // The first row has a text among its numbers, so it becomes the titles, and the numbers 5
        // and 5 become titles too. The row inside the group is repeated twice and fills table rows
        // 1 and 2.
        QCOMPARE(Differences(FirstSheet(Ods(rows)), {"5", "5", "a   b\tc d"}, {{"1,5", "", "08:30"}, {"1,5", "", "08:30"}}),
                 QString());
        // Dates without their shown text, as some writers leave them, in the
        // Portuguese form; a boolean in Portuguese whatever its text.
        QCOMPARE(Differences(FirstSheet(Ods("<table:table-row><table:table-cell office:value-type=\"date\" "
                                            "office:date-value=\"2024-03-15\"/><table:table-cell office:value-type=\"date\" "
                                            "office:date-value=\"2024-03-15T08:30:00\"/><table:table-cell "
                                            "office:value-type=\"boolean\" office:boolean-value=\"false\"><text:p>FALSE"
                                            "</text:p></table:table-cell></table:table-row>")),
                             {"15/03/2024", "15/03/2024 08:3", "FALSO"}, {}), // titles: 15 characters
                 QString());
        // A cell of type "d" holds an ISO date as text and needs no style. Being a date and not a
        // plain number, it makes the first row a title row, unlike the row of numbers tested next.
        QCOMPARE(Differences(FirstSheet(Xlsx("<row r=\"1\"><c r=\"A1\" t=\"d\"><v>2024-03-15</v></c></row>")),
                             {"15/03/2024", "Coluna 2", "Coluna 3"}, {}),
                 QString());
        // A first row of numbers only is data.
        QCOMPARE(Differences(FirstSheet(Ods("<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                                            "<table:table-cell office:value-type=\"percentage\" office:value=\"0.25\"/>"
                                            "</table:table-row>")),
                             {"Coluna 1", "Coluna 2", "Coluna 3"}, {{"1", "0,25"}}),
                 QString());
    }

    // Each refusal says what is wrong, naming the cell; nothing is kept.
    void refusals_data()
    {
        // Each row pairs the bytes of a file with the whole sentence expected, so a change of
        // wording, cell reference or sheet name in the reader has to be made here as well.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString not_ = QStringLiteral("O ficheiro 'f.xlsx' não é uma folha de cálculo que a Numivo leia (.xlsx ou .ods)");
        QTest::newRow("text") << QByteArray("Nome;Nota\r\n") << not_;
        // Being a zip archive is not enough: this one has neither a workbook nor an OpenDocument
        // content part.
        QTest::newRow("a zip of something else") << Zip({{"word/document.xml", "<document/>"}}) << not_;
        // This archive does have a content.xml, but its body holds office:text instead of a
        // spreadsheet, so the reader has to look inside the part before accepting it.
        QTest::newRow("a text document") << Zip({{"content.xml", "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"><office:body><office:text/></office:body></office:document-content>"}})
                                         << not_;
        // The eight leading bytes are the signature of the compound file container used by the old
        // Office formats; with 504 zeros they make a block of 512 bytes. The refusal tells the
        // user what to do instead of saying that the file is unknown.
        QTest::newRow("old Excel") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + QByteArray(504, '\0'))
                                   << "O ficheiro 'f.xlsx' está no formato antigo do Excel (.xls), que a Numivo não lê: grave-o como .xlsx ou .ods";
        const QString encrypted = QStringLiteral("O ficheiro 'f.xlsx' está protegido por uma palavra-passe: grave-o sem palavra-passe na folha de cálculo e importe-o de novo");
        // Office keeps an encrypted .xlsx as an "EncryptedPackage" stream.
        const QString stream = QStringLiteral("EncryptedPackage");
        // These bytes begin exactly like the old Excel row above, and what sets them apart is the
        // stream name that follows. It is written as UTF-16, two bytes for each of its 16
        // characters, hence size() * 2. The expected answer is about the password, so the name has
        // to be looked for before the file is called an old .xls.
        QTest::newRow("encrypted Office file")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + QByteArray(504, '\0')
                          + QByteArray(reinterpret_cast<const char *>(stream.utf16()), stream.size() * 2))
            << encrypted;
        // The content here is readable XML, and just the manifest says that content.xml is
        // encrypted. The refusal therefore has to come from the encryption-data entry and not from
        // failing to read the part.
        QTest::newRow("encrypted OpenDocument")
            << Ods("<table:table-row/>", "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                                         "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
                                         "</manifest:file-entry></manifest:manifest>")
            << encrypted;
        // The general purpose flag's first bit marks an encrypted part, in the
        // part's own header and in the archive's directory.
        QByteArray zipCrypto = Zip({{"xl/workbook.xml", Workbook}}, false);
        // The signature bytes are followed by different layouts: the flags are at offset 6 in a
        // part's own header and at offset 8 in the directory entry. The third signature byte, 3 or
        // 1, tells which one is being patched.
        for (const char *signature : {"PK\x03\x04", "PK\x01\x02"}) {
            // The length 4 is given explicitly so that exactly the signature is searched for. The
            // archive has a single part, so the first match of each signature is the one wanted.
            const qsizetype at = zipCrypto.indexOf(QByteArray(signature, 4));
            // The bit is set with an OR so that the other flags written by ZipWriter keep their
            // values.
            zipCrypto[at + (signature[2] == 3 ? 6 : 8)] = char(zipCrypto[at + (signature[2] == 3 ? 6 : 8)] | 1);
        }
        QTest::newRow("encrypted part") << zipCrypto << encrypted;
        // A zip bomb: 20 MB of zeros in a few kilobytes, refused before it is
        // unpacked.
        const QByteArray bomb = Zip({{"xl/workbook.xml", Workbook},
                                     {"xl/_rels/workbook.xml.rels", WorkbookRels},
                                     {"xl/worksheets/sheet1.xml", QByteArray(20 * 1024 * 1024, ' ')}});
        // This keeps the next row meaningful: the packed file must be small, so that it is refused
        // for its 20 MB unpacked, over the 16 MB bound for a part, and not for the size of the
        // file itself.
        QVERIFY(bomb.size() < 100 * 1024);
        QTest::newRow("zip bomb") << bomb
                                  << "O ficheiro 'f.xlsx' é demasiado grande para caber na tabela: descomprimida, a parte 'xl/worksheets/sheet1.xml' passa de 16 MB";
        // With the four signature bytes the file is exactly four bytes over
        // MaxSpreadsheetFileBytes. What follows the signature is no archive, yet the expected
        // message is about size, so the length has to be checked before the contents are examined.
        QTest::newRow("past the bound") << QByteArray("PK\x03\x04") + QByteArray(MaxSpreadsheetFileBytes, 'x')
                                        << "O ficheiro 'f.xlsx' é demasiado grande para caber na tabela";
        // A value in column D is refused and not dropped in silence, because the user would
        // otherwise lose data without knowing. The message names the first cell that does not fit.
        QTest::newRow("a fourth column")
            << Xlsx("<row r=\"1\">" + Text("A1", "Nome") + "</row><row r=\"2\">" + Text("A2", "Ana") + Number("D2", "7") + "</row>")
            << "O ficheiro 'f.xlsx' não cabe na tabela: a célula D2 da folha 'Folha1' tem um valor e a tabela tem 3 colunas";
        // XFD is the last column of a sheet: 24 * 676 + 6 * 26 + 4 = 16384. The three-letter
        // reference must be decoded without overflow and named unchanged in the message.
        QTest::newRow("far to the right")
            << Xlsx("<row r=\"3\">" + Number("XFD3", "1") + "</row>")
            << "O ficheiro 'f.xlsx' não cabe na tabela: a célula XFD3 da folha 'Folha1' tem um valor e a tabela tem 3 colunas";
        // Sheet row 1 is the title, so the 200 table rows take sheet rows 2 to 201 and A202 is the
        // first one too many. The million repeats hold a value, unlike the empty tail in
        // readsOdsForms(), and must be refused at that row without being stored one by one.
        QTest::newRow("a 201st row")
            << Ods("<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Nota</text:p></table:table-cell></table:table-row>"
                   "<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                   "</table:table-row>")
            << "O ficheiro 'f.xlsx' não cabe na tabela: a célula A202 da folha 'Folha1' passa das 200 linhas da tabela";
        // Column B fits the table, so this row singles out the limit on rows, with the largest row
        // number a sheet can have.
        QTest::newRow("the last row of a sheet")
            << Xlsx("<row r=\"1048576\">" + Number("B1048576", "1") + "</row>")
            << "O ficheiro 'f.xlsx' não cabe na tabela: a célula B1048576 da folha 'Folha1' passa das 200 linhas da tabela";
        // Two text:p elements in one cell are two lines. The empty cell before it checks that the
        // reference counts cells without a value, giving B1 and not A1.
        QTest::newRow("two lines in a cell")
            << Ods("<table:table-row><table:table-cell/><table:table-cell office:value-type=\"string\"><text:p>um</text:p>"
                   "<text:p>dois</text:p></table:table-cell></table:table-row>")
            << "O ficheiro 'f.xlsx' não cabe na tabela: a célula B1 da folha 'Folha1' tem mais de uma linha de texto";
        // The two escapes decode to a carriage return and a line feed, so the test for several
        // lines has to come after the decoding. The raw XML has no line break at all.
        QTest::newRow("a line break escaped")
            << Xlsx("<row r=\"2\">" + Text("C2", "um_x000D__x000A_dois") + "</row>")
            << "O ficheiro 'f.xlsx' não cabe na tabela: a célula C2 da folha 'Folha1' tem mais de uma linha de texto";
        // The bytes CE B1 are the UTF-8 form of U+03B1. The character is refused while importing
        // because the table could show it but its data file could not store it.
        QTest::newRow("what the data file cannot hold")
            << Xlsx("<row r=\"1\">" + Text("A1", "Nota") + "</row><row r=\"2\">" + Text("A2", "\xCE\xB1 = 0,05") + "</row>")
            << QString::fromUtf8("O ficheiro 'f.xlsx' não cabe na tabela: a célula A2 da folha 'Folha1' tem o carácter \"\u03B1\" (U+03B1), que o ficheiro de dados (.imp) não pode guardar");
        // The cell has a formula but no v element. The value is not worked out here, and reading
        // the cell as blank would hide the missing result, so it is refused with advice.
        QTest::newRow("a formula never computed")
            << Xlsx("<row r=\"2\"><c r=\"B2\"><f>1+1</f></c></row>")
            << "O ficheiro 'f.xlsx' não cabe na tabela: a célula B2 da folha 'Folha1' tem uma fórmula sem o valor calculado; abra e grave a folha no seu programa";
        // A sheet without a single value is refused by name, where a blank table would look like a
        // successful import.
        QTest::newRow("empty sheet") << Xlsx("") << "O ficheiro 'f.xlsx' tem a folha 'Folha1' vazia";
        const QString damaged = QStringLiteral("O ficheiro 'f.xlsx' está danificado: a parte 'xl/worksheets/sheet1.xml' não se lê");
        // The c element is left open when its row closes, so the part is not well-formed.
        QTest::newRow("broken XML") << Xlsx("<row><c><v>1</v></row>") << damaged;
        // Entities of a document type declaration are never expanded.
        QByteArray laughs = Xlsx("<row>" + Text("A1", "&lol9;") + "</row>");
        // Entity lol2 would stand for four copies of lol. The part has to be refused as damaged,
        // and not read with the entity expanded or silently dropped.
        QTest::newRow("entities") << Zip({{"xl/workbook.xml", Workbook},
                                          {"xl/_rels/workbook.xml.rels", WorkbookRels},
                                          {"xl/worksheets/sheet1.xml",
                                           "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;&lol;\">]>"
                                           "<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>&lol2;</t></is></c></row></sheetData></worksheet>"}})
                                  << damaged;
        // Xlsx() writes no shared strings part, so index 3 leads nowhere. The message blames the
        // sheet's part, which holds the unusable index.
        QTest::newRow("a shared string missing")
            << Xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>3</v></c></row>") << damaged;
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // A file accepted by mistake also fails here, because the marker text of FileErrorOf
        // differs from each expected message.
        QCOMPARE(RefusalOf(bytes), message);
    }

    // A bomb whose parts claim to be small is stopped at the bound all the
    // same, as damaged or as too large.
    void bombThatLiesAboutItsSize()
    {
        // The 40 MB of blanks are well over the 16 MB bound, so trusting the declared size would
        // mean unpacking far more than is allowed.
        QByteArray bomb = Zip({{"xl/workbook.xml", Workbook},
                               {"xl/_rels/workbook.xml.rels", WorkbookRels},
                               {"xl/worksheets/sheet1.xml", QByteArray(40 * 1024 * 1024, ' ')}});
        // The declared unpacked size, in the part's header and in the directory.
        const QByteArray name("xl/worksheets/sheet1.xml");
        for (const char *signature : {"PK\x03\x04", "PK\x01\x02"}) {
            // Starting from -1 makes the first search begin at 0, and each later one begins a byte
            // after the last match. There are three parts, so several headers have to be walked to
            // find the right one.
            qsizetype at = -1;
            while ((at = bomb.indexOf(QByteArray(signature, 4), at + 1)) >= 0) {
                // The part's name starts 30 bytes into its own header and 46 bytes into the
                // directory entry. Comparing it skips the other parts, and also a chance match of
                // the signature inside packed data.
                const int nameAt = signature[2] == 3 ? 30 : 46;
                if (bomb.mid(at + nameAt, name.size()) != name)
                    continue;
                // The unpacked size is a four-byte little-endian number at offset 22 of the header
                // or 24 of the directory entry. Setting the low byte to 100 and the rest to 0
                // makes the sheet claim 100 bytes.
                const int sizeAt = at + (signature[2] == 3 ? 22 : 24);
                bomb[sizeAt] = 100;
                bomb[sizeAt + 1] = bomb[sizeAt + 2] = bomb[sizeAt + 3] = 0;
            }
        }
        const QString refusal = RefusalOf(bomb);
        // The wording is left open between the two refusals, but it must be a FileError about this
        // file. Reading the sheet without complaint would fail the test.
        QVERIFY2(refusal.startsWith(QStringLiteral("O ficheiro 'f.xlsx' ")) && refusal != QStringLiteral("(no FileError)"),
                 qPrintable(refusal));
    }

    // The exports read back: texts exactly as they were (blanks, tabs,
    // quotes, markup, what looks like an OOXML escape or a formula), numbers
    // as number cells, which come back in the table's 15-digit form.
    void exportsReadBack_data()
    {
        QTest::addColumn<bool>("ods");
        QTest::newRow("xlsx") << false;
        QTest::newRow("ods") << true;
    }
    void exportsReadBack()
    {
        QFETCH(bool, ods);
        DataTable grid;
        grid.writeHeadings();
        const QStringList titles = {QStringLiteral(" Nota  final "), QString(), QStringLiteral("2024")};
        // The first column mixes the forms of number. "1,50" and "007" lose their extra zeros on
        // the way back, while 1E400 is beyond the range of a double and must return as the text it
        // was. "1.5" in the last column has a point, not the table's comma, and stays text;
        // "_x0041_" must not come back as "A".
        const QList<QStringList> rows = {
            {"12,5", "Ana  Sofia", "=SOMA(A1:A3)"},
            {"1,50", "a\tb", "<b>&amp;</b> \"x\""},
            {"007", " espaço ", "_x0041_"},
            {"1E400", "-3", "€ ç ©"},
            {},
            {"0,30000000000000004", "-0,001", "1.5"},
            {"'x", "\u0001", "  "},
        };
        // These titles replace the ones writeHeadings() gave, the empty second one included, which
        // would otherwise stay "Coluna 2".
        for (int c = 1; c <= 3; ++c)
            grid.setCell(c, 0, titles[c - 1]);
        // Row 0 of the table is the title row, hence the shift by one. The empty list in the
        // middle writes nothing and leaves a blank row that must survive the round trip.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid.setCell(c + 1, r + 1, rows[r][c]);
        // The value in the last table row checks that the export reaches row 200 and that reading
        // it back does not take it for a row too many.
        grid.setCell(3, 200, QStringLiteral("último"));
        // The .ods export has to refuse the whole grid and name the cell by table column and row.
        // The cell is then replaced so that the rest of the test can run; the .xlsx export keeps
        // the control character, and the expected rows leave it in place for that case.
        if (ods) {
            // XML has no way to write a control character.
            QCOMPARE(FileErrorOf([&] { EncodeOds(grid); }),
                     QStringLiteral("A célula da coluna 2, linha 7 tem um carácter de controlo (U+0001), que um ficheiro "
                                    "OpenDocument não guarda"));
            grid.setCell(2, 7, QStringLiteral("x"));
        }
        const QByteArray bytes = ods ? EncodeOds(grid) : EncodeXlsx(grid);
        QVERIFY(LooksLikeSpreadsheet(bytes));
        // What is expected starts as the rows written, and just the cells that come back in
        // another form are changed. The entry 1E400 is left alone because it returns as written.
        QList<QStringList> expected = rows;
        expected[0][0] = QStringLiteral("12,5");
        expected[1][0] = QStringLiteral("1,5");
        expected[2][0] = QStringLiteral("7");
        expected[5][0] = QStringLiteral("0,3");
        if (ods)
            expected[6][1] = QStringLiteral("x");
        // Filling up to 199 rows makes the next one appended the 200th, at index 199, which is
        // where "último" was written.
        while (expected.size() < 199)
            expected << QStringList();
        expected << QStringList{"", "", "último"};
        try {
            const Spreadsheet book(bytes, QStringLiteral("O ficheiro"));
            QCOMPARE(book.sheetNames(), QStringList{ExportedSheetName});
            // An empty title stays empty; the table's own fill the others.
            QCOMPARE(Differences(book.sheet(0), {" Nota  final ", "", "2024"}, expected), QString());
        } catch (const FileError &error) {
            QFAIL(qPrintable(error.message()));
        }
    }

    void readsTheFileByName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notas.ods"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Fixture(QStringLiteral("libreoffice-7.4/turma.ods")));
        // Closing the file writes out what is buffered, so that OpenSpreadsheetFile() finds the
        // whole content when it opens the path by itself.
        file.close();
        // The cell array is read directly here, without Differences(). Index 1 * DefaultRows + 1
        // holds column 1, row 1, the first name of the class list.
        QCOMPARE(OpenSpreadsheetFile(path).sheet(0).cells.value(1 * DefaultRows + 1), QStringLiteral("Ana Sofia"));
        // The message has the file's name without its folder, so the expected text does not depend
        // on where the temporary folder is.
        QCOMPARE(FileErrorOf([&] { OpenSpreadsheetFile(dir.filePath(QStringLiteral("falta.xlsx"))); }),
                 QStringLiteral("O ficheiro 'falta.xlsx' não existe"));
    }
};

// The guiless main starts the tests without a window system. The .moc file has to be included
// after the class, because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSpreadsheetFile)
#include "tst_spreadsheetfile.moc"

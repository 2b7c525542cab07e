/*
 * Turns the table's grid into the bytes of an .xlsx or .ods file, in memory. CellsOf() flattens
 * the grid into a list of its non-empty cells, by row and then column, with their text and, below
 * the titles, the number it reads as. EncodeXlsx() and EncodeOds() walk that list once and open or
 * close rows as the line changes, so both depend on its order. They then wrap the sheet in the XML
 * parts of their format and pack these with ZipWriter. Characters that XML cannot hold are coded
 * by XlsxText() and refused by OdsParagraph().
 */
#include "table/SpreadsheetExport.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "table/ImportedTable.h"
#include "table/ZipArchive.h"

#include <QHash>
#include <QLocale>
#include <QVector>

#include <cmath>
#include <optional>

namespace numivo {

namespace {

// Columns are counted from 1 up to this, so column 0 of the grid is not exported and grid column 1
// becomes the sheet's first.
constexpr int ValueColumns = DefaultColumns - 1;

struct Cell {
    int line, column; // from 1, as the sheet counts
    QString text;
    // When empty, the encoders write a text cell; they choose the cell's type by this alone.
    std::optional<double> number;
};

// A value the table reads as a number, in the double precision of the
// sheets; past their range (1E400) it goes as the text it is.
std::optional<double> NumberOf(const QString &text)
{
    Extended value = 0;
    if (!TryStrToFloat(text, value))
        return std::nullopt;
    // Narrowing can lose the value at both ends: one too large becomes infinity, one too small
    // becomes 0 though the original is not 0. Both stay text, so the sheet does not get a wrong
    // number. A typed 0 has the value 0 and passes.
    const double number = double(value);
    if (!std::isfinite(number) || (number == 0 && value != 0))
        return std::nullopt;
    return number;
}

// The titles, then the rows up to the last one holding a value.
QVector<Cell> CellsOf(const DataTable &grid)
{
    // With titles alone `last` stays 0 and the second loop still visits row 0; an empty grid gives
    // an empty list. Gaps between rows are not filled here, the encoders deal with them.
    int last = 0;
    for (int r = 1; r <= DataRows; ++r)
        for (int c = 1; c <= ValueColumns; ++c)
            if (!grid.cell(c, r).isEmpty())
                last = r;
    QVector<Cell> cells;
    for (int r = 0; r <= last; ++r)
        for (int c = 1; c <= ValueColumns; ++c) {
            // A title is text even when it reads as a number, so a column called "2024" keeps a
            // text title.
            const QString text = grid.cell(c, r);
            if (!text.isEmpty())
                cells.append({r + 1, c, text, r > 0 ? NumberOf(text) : std::nullopt});
        }
    return cells;
}

// The shortest form that reads back as the same double ("12.5", "1e+20").
QString ValueText(double number) { return QString::number(number, 'g', QLocale::FloatingPointShortest); }

// The entities this writes for <, >, & and the double quote are among those XML predefines, so
// they need no declaration.
QString Escaped(const QString &text) { return text.toHtmlEscaped(); }

// Whether XML 1.0 can carry this code unit as it is. Surrogate halves pass here, so callers must
// look for a missing partner themselves; a carriage return does not pass.
bool XmlHolds(char16_t ch)
{
    return ch == u'\t' || ch == u'\n' || (ch >= 0x20 && ch != 0xFFFE && ch != 0xFFFF);
}

// OOXML writes what XML cannot hold (and a carriage return, which XML
// turns into a line feed) as _xHHHH_, and the "_" of a text that looks like
// one as _x005F_.
QString XlsxText(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const bool pair = ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            // Both halves are copied together and `i++` steps over the second one, which on its
            // own would be coded as a broken surrogate below.
            out += text.mid(i++, 2);
        } else if (ch == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            // Four hex digits between "_x" and "_" make a code. "_x0041_" goes out as
            // "_x005F_x0041_" and so reads back as typed, while "_xyzzz_" is left as it is.
            bool hex = false;
            (void)QStringView(text).mid(i + 2, 4).toUInt(&hex, 16);
            out += hex ? QStringLiteral("_x005F_") : QStringLiteral("_");
        } else if (!XmlHolds(ch.unicode()) || ch == u'\r' || ch.isSurrogate()) {
            // A form feed becomes "_x000C_", and a high surrogate D800 without its partner becomes
            // "_xD800_".
            out += QStringLiteral("_x%1_").arg(QStringLiteral("%1").arg(uint(ch.unicode()), 4, 16, QLatin1Char('0')).toUpper());
        } else {
            out += ch;
        }
    }
    // The XML escape comes last, over the whole text; the codes written above hold no character
    // that it would change.
    return Escaped(out);
}

QString CellName(const Cell &cell)
{
    if (cell.line == 1)
        return QStringLiteral("O título da coluna %1").arg(cell.column);
    return QStringLiteral("A célula da coluna %1, linha %2").arg(cell.column).arg(cell.line - 1);
}

// A paragraph's content as OpenDocument keeps spaces: a reader collapses
// runs of blanks, so every space but a single one between words is written
// as text:s, tabs and line ends as elements of their own.
QString OdsParagraph(const Cell &cell)
{
    const QString &text = cell.text;
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text[i];
        if (ch == u' ') {
            qsizetype run = 0;
            while (i + run < text.size() && text[i + run] == u' ')
                ++run;
            // A blank between other characters can stay a plain space. "a   b" has a run of 3: one
            // space is written and `coded` is 2, giving text:c="2". At the start or the end the
            // whole run is coded, since a reader would drop it.
            const bool inside = i > 0 && i + run < text.size();
            const qsizetype coded = inside ? run - 1 : run;
            if (inside)
                out += u' ';
            if (coded == 1)
                out += QStringLiteral("<text:s/>");
            else if (coded > 1)
                out += QStringLiteral("<text:s text:c=\"%1\"/>").arg(coded);
            i += run;
            continue;
        }
        // The text is taken one code unit at a time. A surrogate with its partner beside it falls
        // through to the last branch, and the two halves meet again in `out`. One without a
        // partner is refused, because UTF-8 has no form for it.
        if (ch == u'\t')
            out += QStringLiteral("<text:tab/>");
        else if (ch == u'\n' || ch == u'\r')
            out += QStringLiteral("<text:line-break/>");
        else if (ch.isSurrogate() && !(ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                 && !(ch.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            throw FileError(QStringLiteral("%1 tem um carácter incompleto, que um ficheiro OpenDocument não guarda")
                                .arg(CellName(cell)));
        else if (!XmlHolds(ch.unicode()))
            throw FileError(QStringLiteral("%1 tem um carácter de controlo (U+%2), que um ficheiro OpenDocument "
                                           "não guarda")
                                .arg(CellName(cell))
                                .arg(uint(ch.unicode()), 4, 16, QLatin1Char('0')));
        else
            out += Escaped(QString(ch));
        ++i;
    }
    return out;
}

// `body` must be escaped already; this adds the declaration and encodes the text in the UTF-8 that
// it states.
QByteArray Xml(const QString &body)
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") + body.toUtf8();
}

} // namespace

// Text cells hold an index into the shared strings, so the rows are built first and the string
// part is written from what they collected.
QByteArray EncodeXlsx(const DataTable &grid)
{
    const QVector<Cell> cells = CellsOf(grid);
    // `strings` keeps the texts in the order of their first use and `stringIndex` their places in
    // it. The texts "a", "b", "a" store two strings and give their cells 0, 1 and 0.
    QStringList strings;
    QHash<QString, int> stringIndex;
    QString sheet;
    // 0 while no row is open; cells count from 1, so the first one opens a row. Rows without
    // values are left out, as the r attribute tells where a row belongs.
    int line = 0;
    for (const Cell &cell : cells) {
        if (cell.line != line) {
            if (line)
                sheet += QStringLiteral("</row>");
            line = cell.line;
            sheet += QStringLiteral("<row r=\"%1\">").arg(line);
        }
        const QString reference = CellReference(cell.line, cell.column);
        if (cell.number) {
            sheet += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(reference, ValueText(*cell.number));
            continue;
        }
        auto found = stringIndex.find(cell.text);
        if (found == stringIndex.end()) {
            found = stringIndex.insert(cell.text, int(strings.size()));
            strings << cell.text;
        }
        // The titles in bold.
        sheet += QStringLiteral("<c r=\"%1\" t=\"s\"%2><v>%3</v></c>")
                     .arg(reference, cell.line == 1 ? QStringLiteral(" s=\"1\"") : QString())
                     .arg(*found);
    }
    if (line)
        sheet += QStringLiteral("</row>");

    const QString main = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    const QString relationships = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    QString shared = QStringLiteral("<sst xmlns=\"%1\" count=\"%2\" uniqueCount=\"%2\">").arg(main).arg(strings.size());
    // Without xml:space="preserve" a reader may drop the blanks at the ends of a text.
    for (const QString &text : strings)
        shared += QStringLiteral("<si><t xml:space=\"preserve\">%1</t></si>").arg(XlsxText(text));
    shared += QStringLiteral("</sst>");

    // The parts name one another by path and id, so a path changed here must change in the content
    // types and the relationships as well. The string part is written even when there are no
    // texts, because both of those name it.
    ZipWriter zip;
    zip.add(QStringLiteral("[Content_Types].xml"),
            Xml(QStringLiteral(
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/xl/workbook.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                "<Override PartName=\"/xl/worksheets/sheet1.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
                "<Override PartName=\"/xl/styles.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
                "<Override PartName=\"/xl/sharedStrings.xml\" "
                "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
                "</Types>")));
    zip.add(QStringLiteral("_rels/.rels"),
            Xml(QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                               "<Relationship Id=\"rId1\" Type=\"%1/officeDocument\" Target=\"xl/workbook.xml\"/>"
                               "</Relationships>")
                    .arg(relationships)));
    // "rId1" is looked up in the workbook's own relationships, the next part added, and leads to
    // sheet1.xml there.
    zip.add(QStringLiteral("xl/workbook.xml"),
            Xml(QStringLiteral("<workbook xmlns=\"%1\" xmlns:r=\"%2\"><sheets>"
                               "<sheet name=\"%3\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
                    .arg(main, relationships, ExportedSheetName)));
    zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"),
            Xml(QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                               "<Relationship Id=\"rId1\" Type=\"%1/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                               "<Relationship Id=\"rId2\" Type=\"%1/styles\" Target=\"styles.xml\"/>"
                               "<Relationship Id=\"rId3\" Type=\"%1/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                               "</Relationships>")
                    .arg(relationships)));
    // Cells point into cellXfs by position: 0 is the plain style and 1 the bold one, which the
    // titles ask for with s="1". A style put in front of them would shift both. The two fills are
    // there because Excel reserves the first two places of that list.
    zip.add(QStringLiteral("xl/styles.xml"),
            Xml(QStringLiteral("<styleSheet xmlns=\"%1\">"
                               "<fonts count=\"2\"><font><sz val=\"10\"/><name val=\"Arial\"/></font>"
                               "<font><b/><sz val=\"10\"/><name val=\"Arial\"/></font></fonts>"
                               "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
                               "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
                               "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
                               "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
                               "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
                               "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/></cellXfs>"
                               "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
                               "</styleSheet>")
                    .arg(main)));
    zip.add(QStringLiteral("xl/sharedStrings.xml"), Xml(shared));
    zip.add(QStringLiteral("xl/worksheets/sheet1.xml"),
            Xml(QStringLiteral("<worksheet xmlns=\"%1\" xmlns:r=\"%2\"><sheetData>%3</sheetData></worksheet>")
                    .arg(main, relationships, sheet)));
    return zip.finish();
}

// The cells written here carry no reference: a cell's place follows from what stands before it, so
// empty cells and rows in between have to be written out.
QByteArray EncodeOds(const DataTable &grid)
{
    const QVector<Cell> cells = CellsOf(grid);
    QString rows;
    int line = 0, column = ValueColumns;
    // Fills the open row up to the last column, so that rows are equally wide, and closes it.
    // Before the first row `line` is 0 and there is nothing to close.
    auto endRow = [&] {
        if (!line)
            return;
        for (; column < ValueColumns; ++column)
            rows += QStringLiteral("<table:table-cell/>");
        rows += QStringLiteral("</table:table-row>");
    };
    for (const Cell &cell : cells) {
        if (cell.line != line) {
            endRow();
            // Rows with no value in between are empty rows.
            const int gap = cell.line - line - 1;
            if (gap > 0)
                rows += QStringLiteral("<table:table-row table:number-rows-repeated=\"%1\"><table:table-cell "
                                       "table:number-columns-repeated=\"%2\"/></table:table-row>")
                            .arg(gap)
                            .arg(ValueColumns);
            line = cell.line;
            column = 0;
            rows += QStringLiteral("<table:table-row>");
        }
        // `column` is the number of columns written so far. After a cell in column 1, one in
        // column 4 gets two empty cells in front of it, for columns 2 and 3.
        for (; column < cell.column - 1; ++column)
            rows += QStringLiteral("<table:table-cell/>");
        const QString style = cell.line == 1 ? QStringLiteral(" table:style-name=\"ce1\"") : QString();
        // A number goes in twice: office:value has it with a point ("12.5"), the paragraph has the
        // table's own text ("12,5"). The values go in through one arg() call, so a "%1" in a
        // cell's text is not taken for a place to fill.
        if (cell.number)
            rows += QStringLiteral("<table:table-cell%1 office:value-type=\"float\" office:value=\"%2\"><text:p>%3</text:p>"
                                   "</table:table-cell>")
                        .arg(style, ValueText(*cell.number), OdsParagraph(cell));
        else
            rows += QStringLiteral("<table:table-cell%1 office:value-type=\"string\"><text:p>%2</text:p></table:table-cell>")
                        .arg(style, OdsParagraph(cell));
        column = cell.column;
    }
    // Closes the last row, which no later cell does. With no cells at all this writes nothing and
    // the table has no rows.
    endRow();

    // `rows` must be the last value put in: an arg() call after it would replace a "%1" typed in a
    // cell.
    const QString content = QStringLiteral(
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" office:version=\"1.2\">"
        "<office:automatic-styles><style:style style:name=\"ce1\" style:family=\"table-cell\">"
        "<style:text-properties fo:font-weight=\"bold\" style:font-weight-asian=\"bold\" "
        "style:font-weight-complex=\"bold\"/></style:style></office:automatic-styles>"
        "<office:body><office:spreadsheet><table:table table:name=\"%1\">"
        "<table:table-column table:number-columns-repeated=\"%2\"/>%3</table:table></office:spreadsheet>"
        "</office:body></office:document-content>")
                                .arg(ExportedSheetName)
                                .arg(ValueColumns)
                                .arg(rows);
    ZipWriter zip;
    // First and stored as it is, so that the file's first bytes name its type.
    zip.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet", false);
    // The manifest lists the package itself and content.xml. The bold style of the titles is
    // defined inside content.xml, so no separate styles part has to be listed.
    zip.add(QStringLiteral("META-INF/manifest.xml"),
            Xml(QStringLiteral(
                "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                "manifest:version=\"1.2\">"
                "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
                "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>"
                "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
                "</manifest:manifest>")));
    zip.add(QStringLiteral("content.xml"), Xml(content));
    return zip.finish();
}

} // namespace numivo

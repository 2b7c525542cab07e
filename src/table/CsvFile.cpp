#include "table/CsvFile.h"

#include "core/Errors.h"
#include "table/DelimitedText.h"
#include "table/FileReading.h"
#include "table/FileWriting.h"
#include "table/ForeignNumbers.h"
#include "table/ImportedTable.h"

#include <QStringDecoder>

#include <algorithm>

namespace numivo {

namespace {

constexpr int ValueColumns = DefaultColumns - 1;
const QString TooLargeText = QStringLiteral("%1 é demasiado grande para caber na tabela");

// A byte-order mark names the encoding; without one, text that is valid
// UTF-8 is UTF-8 and anything else the Windows code page.
QString DecodeText(const QByteArray &bytes, const QString &subject)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QStringDecoder(QStringDecoder::Utf8).decode(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = decoder.decode(bytes.mid(2));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(bytes);
        if (utf8.hasError()) {
            QStringDecoder codePage("windows-1252");
            if (!codePage.isValid())
                throw FileError(QStringLiteral("Esta instalação não converte texto de Windows-1252"));
            text = codePage.decode(bytes);
        }
    }
    // A broken UTF-16 pair becomes the replacement character, as broken
    // UTF-8 does.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    if (text.contains(QChar(0)))
        throw FileError(QStringLiteral("%1 não é um ficheiro de texto").arg(subject));
    return text;
}

qsizetype SplitRecords(const DelimitedText &split)
{
    return std::count_if(split.records.begin(), split.records.end(),
                         [](const DelimitedRecord &record) { return record.size() > 1; });
}

bool HasSplitRecord(const DelimitedText &split) { return SplitRecords(split) > 0; }

// Every line but perhaps the first (titles) a number with a decimal comma:
// one column of marks, whose commas separate no fields.
bool IsCommaColumn(const DelimitedText &lines)
{
    bool anyNumber = false;
    for (qsizetype i = 0; i < lines.records.size(); ++i) {
        const QString &text = lines.records[i].first().text;
        if (text.isEmpty())
            continue;
        if (ToTableNumber(text, DecimalMark::Comma).isNull()) {
            if (i > 0)
                return false;
        } else {
            anyNumber = true;
        }
    }
    return anyNumber;
}

struct Layout {
    QChar separator;
    DecimalMark mark = DecimalMark::Unknown;
    DelimitedText split;
    // The writer quotes numbers too, so quotes do not mark text.
    bool quotesNumbers = false;
};

// Tab and ";" are taken as soon as they split a line: a decimal comma never
// does; when both do, the one that splits more lines. "," splits fields only
// where the lines are not one column of decimal-comma numbers. Excel's
// "sep=X" first line says it outright.
Layout FindLayout(QString &text)
{
    Layout layout;
    if (text.startsWith(u"sep=") && text.size() >= 5) {
        const qsizetype end = text.indexOf(u'\n');
        // The line ends where it ends: trimmed, "sep=x" and two empty
        // tab-separated cells would read as it too.
        QString line = text.left(end < 0 ? text.size() : end);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.size() == 5) {
            layout.separator = line[4];
            text.remove(0, end < 0 ? text.size() : end + 1);
        }
    }
    if (layout.separator.isNull()) {
        // Both may split lines when quoted fields hold the other one: the
        // separator is then the one that leaves the quotes where they belong.
        DelimitedText tabs = SplitDelimited(text, u'\t', true), semicolons = SplitDelimited(text, u';', true);
        const bool byTab = HasSplitRecord(tabs), bySemicolon = HasSplitRecord(semicolons);
        auto worse = [](const DelimitedText &a, const DelimitedText &b) {
            const bool aUnclosed = a.unclosedRecord >= 0, bUnclosed = b.unclosedRecord >= 0;
            if (aUnclosed != bUnclosed)
                return aUnclosed;
            if (a.strayQuotes != b.strayQuotes)
                return a.strayQuotes > b.strayQuotes;
            return SplitRecords(a) < SplitRecords(b);
        };
        if (byTab && (!bySemicolon || !worse(tabs, semicolons))) {
            layout.separator = u'\t';
            layout.split = std::move(tabs);
        } else if (bySemicolon) {
            layout.separator = u';';
            layout.split = std::move(semicolons);
        }
    }
    if (layout.separator.isNull()) {
        DelimitedText lines = SplitDelimited(text, QChar(), true);
        DelimitedText commas = SplitDelimited(text, u',', true);
        if (HasSplitRecord(commas) && !IsCommaColumn(lines)) {
            layout.separator = u',';
            layout.split = std::move(commas);
        } else {
            layout.split = std::move(lines);
        }
    } else if (layout.split.records.isEmpty()) {
        layout.split = SplitDelimited(text, layout.separator, true);
    }
    return layout;
}

// A quoted field is text as written, unless it holds the separator "," (a
// number with thousands separators is quoted in a file split by ","), or
// the file quotes its numbers. Tabs and ";" are never part of a number.
bool MayBeNumber(const DelimitedField &field, const Layout &layout)
{
    return !field.quoted || layout.quotesNumbers || (layout.separator == u',' && field.text.contains(u','));
}

// Decided for the whole file. Split by ",", a file quotes its numbers
// with commas: "12,5" where the decimal mark is a comma, "1,234.5" where
// commas group thousands, as they mostly do there.
void DecideMark(const QVector<DelimitedRecord> &records, Layout &layout)
{
    QStringList numbers;
    for (const DelimitedRecord &record : records)
        for (const DelimitedField &field : record)
            if (MayBeNumber(field, layout))
                numbers << field.text;
    layout.mark = DecideDecimalMark(numbers);
    if (layout.separator == u',' && layout.mark == DecimalMark::Unknown)
        layout.mark = DecimalMark::Point;
    // ";" separates fields where "," is the decimal mark: "544.851" is a
    // count with its thousands grouped, as a spreadsheet here shows it.
    if (layout.separator == u';' && layout.mark == DecimalMark::Unknown)
        layout.mark = DecimalMark::Comma;
}

// A text a spreadsheet would run as a formula: "=", "+", "-" or "@" first,
// after any apostrophes and blanks (the full-width signs and the minus sign
// U+2212 count too: some spreadsheets take them for the plain ones). Written
// with one apostrophe more, which shows it as text there (a cell from
// someone else's file never runs as a formula), and read back with that one
// apostrophe taken away.
bool StartsLikeFormula(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'')
        ++i;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == QChar(0x00A0)))
        ++i;
    return i < text.size() && QStringView(u"=+-@\u2212\uFF1D\uFF0B\uFF0D\uFF20").contains(text[i]);
}

// Also taken away before another apostrophe, which the export adds where a
// reader would take the first one away (Gnumeric takes it from any text).
QString WithoutFormulaGuard(const QString &text)
{
    return text.startsWith(u'\'') && (StartsLikeFormula(text) || text.startsWith(u"''")) ? text.mid(1) : text;
}

QString CellText(const DelimitedField &field, const Layout &layout)
{
    if (MayBeNumber(field, layout)) {
        const QString number = ToTableNumber(field.text, layout.mark);
        if (!number.isNull())
            return number;
    }
    return WithoutFormulaGuard(field.text);
}

bool IsNumber(const DelimitedField &field, const Layout &layout)
{
    return MayBeNumber(field, layout) && !ToTableNumber(field.text, layout.mark).isNull();
}

bool IsEmpty(const DelimitedRecord &record)
{
    for (const DelimitedField &field : record)
        if (!field.text.isEmpty())
            return false;
    return true;
}

QString Place(int line, int column)
{
    return QStringLiteral("linha %1, coluna %2").arg(line).arg(column);
}

QString SeparatorName(QChar separator)
{
    return separator == u'\t' ? QStringLiteral("tabulações") : QStringLiteral("\"%1\"").arg(separator);
}

// A line without the file's separator that another one splits, as "Rui,9.5"
// in a file split by ";": read as one text, its values would be lost in it.
void RefuseOtherSeparator(const DelimitedRecord &record, const Layout &layout, const QString &subject, int line)
{
    if (layout.separator.isNull() || record.size() != 1 || record.first().quoted || IsNumber(record.first(), layout))
        return;
    for (QChar other : {QChar(u'\t'), QChar(u';'), QChar(u',')}) {
        if (other != layout.separator && record.first().text.contains(other))
            throw FileError(QStringLiteral("%1 não é um ficheiro CSV válido: a linha %2 separa as colunas com %3 e "
                                           "o resto do ficheiro com %4")
                                .arg(subject)
                                .arg(line)
                                .arg(SeparatorName(other), SeparatorName(layout.separator)));
    }
}

DataFileContents Decode(const QByteArray &bytes, const QString &subject)
{
    if (bytes.size() > MaxCsvFileBytes)
        throw FileError(TooLargeText.arg(subject));
    QString text = DecodeText(bytes, subject);
    Layout layout = FindLayout(text);
    QVector<DelimitedRecord> &records = layout.split.records;
    if (layout.split.unclosedRecord >= 0)
        throw FileError(QStringLiteral("%1 não é um ficheiro CSV válido: as aspas abertas na %2 não se fecham")
                            .arg(subject, Place(layout.split.unclosedRecord + 1, layout.split.unclosedField + 1)));
    if (records.isEmpty())
        throw FileError(QStringLiteral("%1 está vazio").arg(subject));
    // Empty lines at the end hold nothing; a first line of empty titles stays.
    while (records.size() > 1 && IsEmpty(records.last()))
        records.removeLast();

    DecideMark(records, layout);
    // Some writers quote numbers (Gnumeric: "12,5" where ";" separates).
    // Below the titles line, which quotes its numbers to keep them titles.
    for (qsizetype i = 1; i < records.size() && !layout.quotesNumbers; ++i)
        for (const DelimitedField &field : records[i])
            if (field.quoted && !MayBeNumber(field, layout) && ShowsQuotedNumbers(field.text, layout.mark))
                layout.quotesNumbers = true;
    if (layout.quotesNumbers)
        DecideMark(records, layout);

    for (qsizetype i = 0; i < records.size(); ++i)
        RefuseOtherSeparator(records[i], layout, subject, int(i) + 1);
    ImportedCells imported;
    imported.titleFields = int(records.first().size());
    for (qsizetype i = 0; i < records.size(); ++i)
        for (qsizetype j = 0; j < records[i].size(); ++j) {
            const DelimitedField &field = records[i][j];
            if (!field.text.isEmpty())
                imported.cells.append({int(i) + 1, int(j) + 1, CellText(field, layout), WithoutFormulaGuard(field.text),
                                       IsNumber(field, layout)});
        }
    return TableFromImportedCells(imported, subject);
}

bool Changes(const QString &cell, DecimalMark mark)
{
    const QString number = ToTableNumber(cell, mark);
    return !number.isNull() && number != cell;
}

// Quotes where the field would not read back as it is: separators, quotes and
// line ends, and texts that a reader would take for a number in another form
// ("1.5" typed into a cell stays "1.5"). Titles that are numbers are quoted so
// that the titles line reads as titles.
QString Field(const QString &text, bool title, QChar separator)
{
    // Numbers in the table's own form ("-3", "+7") read back as numbers.
    // Gnumeric, which reads the tab-separated text, shows a first apostrophe
    // as the mark of a text, so one more keeps it there.
    const bool guard = (StartsLikeFormula(text) && ToTableNumber(text, DecimalMark::Comma) != text)
        || text.startsWith(separator == u'\t' ? u"'" : u"''");
    const QString cell = guard ? u'\'' + text : text;
    static const QString Special = QStringLiteral(";\"\t\r\n");
    bool quote = std::any_of(cell.begin(), cell.end(), [](QChar ch) { return Special.contains(ch); })
        || DecimalMarkOf(cell) == DecimalMark::Point || Changes(cell, DecimalMark::Comma)
        || Changes(cell, DecimalMark::Unknown);
    if (title && !quote)
        quote = !ToTableNumber(cell, DecimalMark::Comma).isNull() || !ToTableNumber(cell, DecimalMark::Unknown).isNull();
    if (!quote)
        return cell;
    QString doubled = cell;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString CellName(int column, int row)
{
    if (row == 0)
        return QStringLiteral("O título da coluna %1").arg(column);
    return QStringLiteral("A célula da coluna %1, linha %2").arg(column).arg(row);
}

} // namespace

namespace {

QByteArray Encode(const DataTable &grid, QChar separator)
{
    int last = 0;
    for (int r = 1; r <= DataRows; ++r)
        for (int c = 1; c <= ValueColumns; ++c)
            if (!grid.cell(c, r).isEmpty())
                last = r;
    QString text;
    for (int r = 0; r <= last; ++r) {
        for (int c = 1; c <= ValueColumns; ++c) {
            const QString cell = grid.cell(c, r);
            if (cell.contains(u'\r') || cell.contains(u'\n'))
                throw FileError(QStringLiteral("%1 tem uma mudança de linha, que uma folha de cálculo leria "
                                               "como outra linha")
                                    .arg(CellName(c, r)));
            // A file with a NUL byte reads as a binary file, not as text.
            if (cell.contains(QChar(0)))
                throw FileError(QStringLiteral("%1 tem o carácter nulo, que um ficheiro de texto não leva")
                                    .arg(CellName(c, r)));
            if (c > 1)
                text += separator;
            text += Field(cell, r == 0, separator);
        }
        text += QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace

QByteArray EncodeCsv(const DataTable &grid)
{
    return Encode(grid, u';');
}

QByteArray EncodeTabText(const DataTable &grid)
{
    return Encode(grid, u'\t');
}

void ExportCsvFile(const DataTable &grid, const QString &path)
{
    WriteWholeFile(path, EncodeCsv(grid));
}

void ExportTabTextFile(const DataTable &grid, const QString &path)
{
    WriteWholeFile(path, EncodeTabText(grid));
}

DataFileContents DecodeCsv(const QByteArray &bytes)
{
    return Decode(bytes, QStringLiteral("O ficheiro"));
}

DataFileContents ReadCsvFile(const QString &path)
{
    return DecodeCsvFile(ReadWholeFile(path, MaxCsvFileBytes, TooLargeText), path);
}

DataFileContents DecodeCsvFile(const QByteArray &bytes, const QString &path)
{
    return Decode(bytes, QStringLiteral("O ficheiro '%1'").arg(FileShortName(path)));
}

} // namespace numivo

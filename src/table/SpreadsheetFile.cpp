/*
 * Reads a sheet of an .xlsx or .ods file into the form the table imports. The Spreadsheet
 * constructor tells the format from the first bytes and the archive's names, then openXlsx() or
 * openOds() lists the visible sheets in Book; sheet() parses the chosen one at each call.
 * PartReader walks the XML and throws on damage, with errors worded by Refusals. Both sheet
 * readers turn values into the text a Portuguese table shows and pass them in the sheet's order to
 * Gathered, which stops at the first cell past the table; TableFromImportedCells() makes the
 * result.
 */
#include "table/SpreadsheetFile.h"

#include "core/Errors.h"
#include "core/Numbers.h"
#include "table/FileReading.h"
#include "table/ImportedTable.h"
#include "table/ZipArchive.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <optional>

namespace numivo {

namespace {

constexpr int ValueColumns = DefaultColumns - 1;
// Cells from this row on are never kept: the first one found is refused.
constexpr int LastLine = DataRows + 2;

// A ZIP archive with entries starts with a file header, one without entries with its end record.
// Both are recognised, so that the constructor gives the refusal for an empty one.
const QByteArray ZipMagic("PK\x03\x04", 4), EmptyZipMagic("PK\x05\x06", 4);
const QByteArray CompoundMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

const QString TooLargeText = QStringLiteral("%1 é demasiado grande para caber na tabela");

// Chosen once by the constructor; sheet() picks the reading method by it.
enum class Kind { Xlsx, Ods };

// What the sheet readers gather: the cells the table can hold and the first
// one past it, in the sheet's order (rows, then columns).
class Gathered {
public:
    explicit Gathered(const QString &sheet) { m_cells.sheet = sheet; }

    // False once a cell past the table has been taken: reading can stop.
    bool wants() const { return !m_done; }
    // Both positions count from 1. Empty texts are dropped first, so a cell with nothing to show
    // does not count as past the table, wherever it stands.
    void add(qint64 line, qint64 column, const QString &text, bool number)
    {
        if (m_done || text.isEmpty())
            return;
        // A file can state positions larger than an int holds; the cut at 1 << 30 keeps the
        // conversion in range.
        const int l = int(std::min<qint64>(line, 1 << 30)), c = int(std::min<qint64>(column, 1 << 30));
        m_cells.cells.append({l, c, text, text, number});
        // The last column with a title, capped at the table's width: titles in columns 1 and 3
        // give 3.
        if (l == 1)
            m_cells.titleFields = std::max(m_cells.titleFields, std::min(c, ValueColumns));
        // The cell past the table is stored before reading stops, so it is the last one in the
        // list and the step that builds the table can see what did not fit.
        m_done = c > ValueColumns || l >= LastLine;
    }
    ImportedCells &cells() { return m_cells; }

private:
    ImportedCells m_cells;
    bool m_done = false;
};

// The table's form of a value a sheet typed as a number: 15 significant
// digits, decimal comma ("0.30000000000000004" gives 0,3).
std::optional<QString> NumberText(QStringView value)
{
    // The file has "12.5", while TryStrToFloat() is given "12,5". An empty or unreadable value
    // gives nullopt, and the callers then fall back to text.
    QString text = value.trimmed().toString();
    text.replace(u'.', u',');
    Extended number = 0;
    if (text.isEmpty() || !TryStrToFloat(text, number))
        return std::nullopt;
    return FloatToStr(number);
}

QString BooleanText(bool value) { return value ? QStringLiteral("VERDADEIRO") : QStringLiteral("FALSO"); }

// An ISO 8601 date ("2024-03-15", "2024-03-15T08:30:00") as a sheet in
// Portugal shows it; as it is when it is none.
QString IsoDateText(const QString &iso)
{
    // A time of exactly midnight is taken as a date alone, and seconds are left out:
    // "2024-03-15T08:30:45" gives 15/03/2024 08:30.
    const QDateTime when = QDateTime::fromString(iso.trimmed(), Qt::ISODate);
    if (!when.isValid())
        return iso;
    return when.time() == QTime(0, 0) ? when.date().toString(QStringLiteral("dd/MM/yyyy"))
                                      : when.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

// The reader's refusals, each starting with the file's name.
class Refusals {
public:
    explicit Refusals(QString subject) : m_subject(std::move(subject)) {}

    // These functions build the error and return it; the caller throws, so that the end of the
    // flow shows where it happens.
    FileError notSpreadsheet() const
    {
        return FileError(
            QStringLiteral("%1 não é uma folha de cálculo que a Numivo leia (.xlsx ou .ods)").arg(m_subject));
    }
    FileError damaged(const QString &part) const
    {
        return FileError(QStringLiteral("%1 está danificado: a parte '%2' não se lê").arg(m_subject, part));
    }
    FileError encrypted() const
    {
        return FileError(QStringLiteral("%1 está protegido por uma palavra-passe: grave-o sem palavra-passe na "
                                        "folha de cálculo e importe-o de novo")
                             .arg(m_subject));
    }
    FileError tooLarge(const QString &part) const
    {
        return FileError(QStringLiteral("%1 é demasiado grande para caber na tabela: descomprimida, a parte '%2' "
                                        "passa de %3 MB")
                             .arg(m_subject, part)
                             .arg(MaxSpreadsheetPartBytes / (1024 * 1024)));
    }
    FileError oldExcel() const
    {
        return FileError(QStringLiteral("%1 está no formato antigo do Excel (.xls), que a Numivo não lê: grave-o "
                                        "como .xlsx ou .ods")
                             .arg(m_subject));
    }
    FileError noSheets() const { return FileError(QStringLiteral("%1 não tem folhas com células").arg(m_subject)); }
    FileError emptySheet(const QString &sheet) const
    {
        return FileError(QStringLiteral("%1 tem a folha '%2' vazia").arg(m_subject, sheet));
    }
    FileError formulaWithoutValue(const QString &sheet, qint64 line, qint64 column) const
    {
        return FileError(QStringLiteral("%1 não cabe na tabela: a célula %2 da folha '%3' tem uma fórmula sem o "
                                        "valor calculado; abra e grave a folha no seu programa")
                             .arg(m_subject, CellReference(int(line), int(column)), sheet));
    }
    const QString &subject() const { return m_subject; }

private:
    QString m_subject;
};

// XML of one part, refused as damaged when it does not parse; a document
// type declaration (and with it any entity of its own) is refused too. It
// counts the elements open, so that a loop can read one element's inside.
class PartReader : public QXmlStreamReader {
public:
    // `refusals` is kept by reference and must outlive the reader; `part` is the name that a
    // damage error gives.
    PartReader(const QByteArray &xml, const QString &part, const Refusals &refusals)
        : QXmlStreamReader(xml), m_part(part), m_refusals(refusals)
    {
    }

    // The next start element, false at the end of the document.
    bool nextStart()
    {
        while (!atEnd()) {
            next();
            if (isStartElement())
                return true;
        }
        check();
        return false;
    }
    // The depth of the element just started.
    int enter() const { return m_depth; }
    int depth() const { return m_depth; }
    // The next token inside the element entered at `depth`; false once it ends.
    bool nextInside(int depth)
    {
        // Running out of document before the element closes means a part cut short, whether it
        // shows before or after the step. An element entered at depth 3 leaves m_depth at 2 when
        // it closes, and 2 + 1 == 3 marks its end; the ends of deeper elements are handed on like
        // other tokens.
        if (atEnd())
            throw m_refusals.damaged(m_part);
        next();
        if (isEndElement() && m_depth + 1 == depth)
            return false;
        if (atEnd())
            throw m_refusals.damaged(m_part);
        return true;
    }
    // Past the end of the element just started.
    void skip()
    {
        // skipCurrentElement() reads the end tag itself, not through next(), so the level that
        // next() added at the start tag is taken back here. Otherwise a surrounding nextInside()
        // loop would miss its own end.
        skipCurrentElement();
        --m_depth;
        check();
    }
    // The text of the element just started, which holds no elements.
    QString elementText()
    {
        // readElementText() consumes the end tag outside next() too, hence the same correction of
        // the depth.
        const QString text = readElementText(QXmlStreamReader::SkipChildElements);
        --m_depth;
        check();
        return text;
    }
    void check() const
    {
        if (hasError())
            throw m_refusals.damaged(m_part);
    }

private:
    // The step that keeps m_depth right: the root element is at depth 1, its children at 2. Code
    // that called readNext() directly would put the count out and pass by the refusals here.
    void next()
    {
        readNext();
        if (tokenType() == DTD || tokenType() == EntityReference || tokenType() == Invalid)
            throw m_refusals.damaged(m_part);
        if (isStartElement())
            ++m_depth;
        else if (isEndElement())
            --m_depth;
    }

    QString m_part;
    const Refusals &m_refusals;
    int m_depth = 0;
};

// An attribute by its local name, whatever its prefix.
QStringView Attribute(const QXmlStreamReader &reader, QStringView name)
{
    // A missing attribute gives an empty view, which callers treat like an empty value.
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        if (attribute.name() == name)
            return attribute.value();
    return {};
}

// An attribute by its local name in a namespace whose URI ends so.
QStringView Attribute(const QXmlStreamReader &reader, QStringView namespaceEnd, QStringView name)
{
    // OOXML has two URIs for relationship ids, a transitional and a strict one; matching the end
    // accepts both.
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        if (attribute.name() == name && attribute.namespaceUri().endsWith(namespaceEnd))
            return attribute.value();
    return {};
}

// Reads repeat counts and row numbers. Text that is missing, not a number, zero or negative gives
// the fallback, so a repeat of "0" counts as 1 and rows keep moving forward.
qint64 Count(QStringView text, qint64 fallback)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// ---- .xlsx ----

const QString XlsxMain = QStringLiteral("spreadsheetml/2006/main");

// OOXML writes characters XML cannot hold as _xHHHH_ ("_x000D_").
QString WithoutXlsxEscapes(const QString &text)
{
    if (!text.contains(u"_x"))
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                // Seven characters are used up, six here and one by the loop. A decoded character
                // is not looked at again, so "_x005F_x0041_" gives "_x0041_" and not "A".
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// "B3" as (line 3, column 2); false when it is not a reference.
bool ReadReference(QStringView reference, qint64 &line, qint64 &column)
{
    qsizetype i = 0;
    qint64 c = 0, l = 0;
    while (i < reference.size() && reference[i].isLetter() && reference[i].unicode() < 128) {
        // Column letters are digits in base 26 with A as 1: "AB" is 1 * 26 + 2 = 28. The cap keeps
        // a long run of letters from overflowing, and the one below does the same for digits.
        c = std::min<qint64>(c * 26 + (reference[i].toUpper().unicode() - u'A' + 1), qint64(1) << 40);
        ++i;
    }
    const qsizetype digits = i;
    while (i < reference.size() && reference[i].isDigit() && reference[i].unicode() < 128) {
        l = std::min<qint64>(l * 10 + (reference[i].unicode() - u'0'), qint64(1) << 40);
        ++i;
    }
    // No letters, no digits, row 0 or something left over, as in "A1:B2" or "$A$1", make it no
    // reference; `line` and `column` then stay as they were.
    if (c == 0 || i == digits || i != reference.size() || l == 0)
        return false;
    line = l;
    column = c;
    return true;
}

// A number format that shows a date or a time: Excel's own ones, or a code
// with day, month, year, hour or second outside quotes and brackets.
struct DateShape {
    // `seconds` refines `time`: it tells "hh:mm:ss" from "hh:mm".
    bool date = false, time = false, seconds = false;
};

// Nullopt means that the value is shown as a number. A code goes before the id: 14 without a code
// is a date, 14 with the file's own code "0.00" is not.
std::optional<DateShape> DateShapeOf(int id, const QString &code)
{
    DateShape shape;
    // A code of the file's own, whatever its number (Gnumeric numbers its
    // own from 100); otherwise Excel's built-in formats.
    if (code.isEmpty()) {
        if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58)) {
            shape.date = true;
            return shape;
        }
        if (id == 22) {
            shape.date = shape.time = true;
            return shape;
        }
        if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47)) {
            shape.time = true;
            shape.seconds = id == 19 || id == 21 || id == 46 || id == 47;
            return shape;
        }
        return std::nullopt;
    }
    // Collects the characters that format the value, in lower case, without those shown as they
    // are. From 0 "dias" the word is left out, so its d does not pass for a day.
    QString plain;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar ch = code[i];
        if (ch == u'"') {
            // Runs to the closing quote, or to the end of the code when there is none.
            while (++i < code.size() && code[i] != u'"') {
            }
        } else if (ch == u'\\' || ch == u'_' || ch == u'*') {
            // The character after one of these is not a format letter: in "0\d" the d is shown as
            // it is.
            ++i;
        } else if (ch == u'[') {
            // "[h]:mm" adds "h:mm", while "[Red]0" adds just "0", as the d of "red" would count as
            // a day. A bracket that is not closed takes in the rest of the code.
            const qsizetype end = code.indexOf(u']', i);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            // Elapsed hours, minutes or seconds count; colours and locales do not.
            if (!inside.isEmpty() && std::all_of(inside.begin(), inside.end(), [](QChar c) { return c == u'h' || c == u'm' || c == u's'; }))
                plain += inside;
            i = end < 0 ? code.size() : end;
        } else if (ch == u';') {
            break; // the positive numbers' section tells
        } else {
            plain += ch.toLower();
        }
    }
    plain.remove(QStringLiteral("general"));
    // An m may stand for months or minutes, so it decides nothing beside another letter: "mm:ss"
    // is a time by its s, "mm/yy" a date by its y. Without those it counts as a month unless the
    // code has digit places, as in "0 m".
    shape.date = plain.contains(u'd') || plain.contains(u'y');
    shape.time = plain.contains(u'h') || plain.contains(u's');
    shape.seconds = plain.contains(u's');
    if (!shape.date && !shape.time && plain.contains(u'm') && !plain.contains(u'0') && !plain.contains(u'#'))
        shape.date = true; // "mmm" alone: a month
    if (!shape.date && !shape.time)
        return std::nullopt;
    return shape;
}

// A date as a sheet in Portugal shows it: 15/03/2024, 15/03/2024 08:30, 08:30:15.
QString DateText(double serial, bool date1904, const DateShape &shape)
{
    // The whole part of a serial counts days and the fraction is the time of day: 45366.354167 is
    // 15/03/2024 with 30600 seconds, 08:30.
    double days = std::floor(serial);
    qint64 seconds = qint64(std::llround((serial - days) * 86400.0));
    // Rounding can reach a full day: 45366.999999 gives 86400 seconds, which become 00:00 of the
    // next day instead of 24:00.
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    QString text;
    if (shape.date || !shape.time) {
        // The 1900 count includes a 29 February that did not exist, so its starting day shifts:
        // day 59 is 28/02/1900 counted from 31/12/1899, and day 61 is 01/03/1900 counted from
        // 30/12/1899. In a 1904 book day 0 is 01/01/1904 and no shift is needed.
        QDate day;
        if (date1904)
            day = QDate(1904, 1, 1).addDays(qint64(days));
        else if (days >= 61)
            day = QDate(1899, 12, 30).addDays(qint64(days));
        else if (days == 60)
            text = QStringLiteral("29/02/1900"); // a day Excel counts and the calendar does not
        else
            day = QDate(1899, 12, 31).addDays(qint64(days));
        if (text.isEmpty())
            text = day.toString(QStringLiteral("dd/MM/yyyy"));
    }
    if (shape.time) {
        QString time = QStringLiteral("%1:%2").arg(seconds / 3600, 2, 10, QLatin1Char('0')).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
        if (shape.seconds)
            time += QStringLiteral(":%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
        text = text.isEmpty() ? time : text + u' ' + time;
    }
    return text;
}

// `part` is the sheet's path inside the archive, already resolved from its relationship.
struct XlsxSheet {
    QString name;
    QString part;
};

// The two part names stay empty when the workbook's relationships name no such part. `date1904`
// moves the day that serials count from.
struct XlsxBook {
    QVector<XlsxSheet> sheets;
    QString sharedStrings, styles;
    bool date1904 = false;
};

// "xl/worksheets/sheet1.xml" from a target relative to the part's folder.
QString ResolvePart(const QString &folder, const QString &target)
{
    // Archive names have no leading slash, so an absolute target just loses its own. A relative
    // one is joined to the folder: "xl/worksheets" with "../styles.xml" gives "xl/styles.xml". A
    // ".." above the top is ignored.
    if (target.startsWith(u'/'))
        return target.mid(1);
    QStringList parts = folder.isEmpty() ? QStringList() : folder.split(u'/');
    for (const QString &piece : target.split(u'/')) {
        if (piece == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (!piece.isEmpty() && piece != u".") {
            parts << piece;
        }
    }
    return parts.join(u'/');
}

QString FolderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash);
}

// "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels", and a part at the top
// has them in the top "_rels" folder.
QString RelationshipsOf(const QString &part)
{
    const QString folder = FolderOf(part);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + part.mid(folder.isEmpty() ? 0 : folder.size() + 1) + QStringLiteral(".rels");
}

} // namespace

// What opening finds out and the sheet() calls use. names[i] belongs to xlsx.sheets[i] or, in an
// .ods, to odsTables[i], so the lists must be filled in step.
struct Spreadsheet::Book {
    QByteArray bytes;
    Refusals refusals;
    std::unique_ptr<ZipReader> zip;
    Kind kind = Kind::Xlsx;
    XlsxBook xlsx;
    // Kept unpacked, so that odsSheet() can parse it anew at each call without going back to the
    // archive.
    QByteArray odsContent;
    QVector<int> odsTables; // the listed sheets' places among the document's tables
    QStringList names;

    Book(const QByteArray &data, const QString &subject) : bytes(data), refusals(subject) {}

    // With `needed` false a missing part gives empty bytes, which the caller must expect; the
    // other failures throw all the same.
    QByteArray part(const QString &name, bool needed = true) const
    {
        QByteArray out;
        switch (zip->read(name, MaxSpreadsheetPartBytes, out)) {
        case ZipReader::Status::Ok:
            return out;
        case ZipReader::Status::Missing:
            if (needed)
                throw refusals.damaged(name);
            return {};
        case ZipReader::Status::Encrypted:
            throw refusals.encrypted();
        case ZipReader::Status::TooLarge:
            throw refusals.tooLarge(name);
        case ZipReader::Status::Broken:
            break;
        }
        throw refusals.damaged(name);
    }

    void openXlsx();
    void openOds();
    DataFileContents xlsxSheet(int index) const;
    DataFileContents odsSheet(int index) const;
};

void Spreadsheet::Book::openXlsx()
{
    // The workbook, as the package's relationships name it.
    QString workbook = QStringLiteral("xl/workbook.xml");
    if (zip->contains(QStringLiteral("_rels/.rels"))) {
        const QByteArray rels = part(QStringLiteral("_rels/.rels"));
        PartReader reader(rels, QStringLiteral("_rels/.rels"), refusals);
        while (reader.nextStart())
            if (reader.name() == u"Relationship" && Attribute(reader, u"Type").endsWith(u"/officeDocument"))
                workbook = ResolvePart(QString(), Attribute(reader, u"Target").toString());
    }
    // From relationship id to worksheet part. Other kinds are entered with an empty path, so the
    // id of a chart sheet finds nothing to read.
    QHash<QString, QString> targets;
    const QString relsPart = RelationshipsOf(workbook);
    if (zip->contains(relsPart)) {
        const QByteArray rels = part(relsPart);
        PartReader reader(rels, relsPart, refusals);
        while (reader.nextStart()) {
            if (reader.name() != u"Relationship")
                continue;
            // Targets are relative to the workbook's folder: "worksheets/sheet1.xml" becomes
            // "xl/worksheets/sheet1.xml".
            const QString target = ResolvePart(FolderOf(workbook), Attribute(reader, u"Target").toString());
            const QStringView type = Attribute(reader, u"Type");
            targets.insert(Attribute(reader, u"Id").toString(), type.endsWith(u"/worksheet") ? target : QString());
            if (type.endsWith(u"/sharedStrings"))
                xlsx.sharedStrings = target;
            else if (type.endsWith(u"/styles"))
                xlsx.styles = target;
        }
    }
    const QByteArray xml = part(workbook);
    PartReader reader(xml, workbook, refusals);
    while (reader.nextStart()) {
        if (reader.name() == u"workbookPr") {
            const QStringView date1904 = Attribute(reader, u"date1904");
            // XML allows both spellings of a true value; a missing attribute leaves the 1900
            // count.
            xlsx.date1904 = date1904 == u"1" || date1904 == u"true";
        } else if (reader.name() == u"sheet") {
            const QStringView state = Attribute(reader, u"state");
            const QString target = targets.value(Attribute(reader, u"relationships", u"id").toString());
            // Chart sheets hold no cells; hidden sheets are not offered.
            if (!target.isEmpty() && state != u"hidden" && state != u"veryHidden")
                xlsx.sheets.append({Attribute(reader, u"name").toString(), target});
        }
    }
    for (const XlsxSheet &sheet : xlsx.sheets)
        names << sheet.name;
}

// The cells are read before the shared strings, so that it is known which strings they need. They
// wait in `pending` meanwhile and reach `gathered` at the end, in the same order.
DataFileContents Spreadsheet::Book::xlsxSheet(int index) const
{
    const XlsxSheet &sheet = xlsx.sheets[index];
    // Styles: the number format of each cell style, to tell dates.
    QVector<int> styleFormats;
    QHash<int, QString> formatCodes;
    if (!xlsx.styles.isEmpty()) {
        const QByteArray xml = part(xlsx.styles, false);
        PartReader reader(xml, xlsx.styles, refusals);
        // Empty bytes would be refused as broken XML, so a missing styles part is passed over;
        // numbers are then not taken for dates.
        while (!xml.isEmpty() && reader.nextStart()) {
            if (reader.name() == u"numFmt") {
                formatCodes.insert(Attribute(reader, u"numFmtId").toInt(), Attribute(reader, u"formatCode").toString());
            } else if (reader.name() == u"cellXfs") {
                const int depth = reader.enter();
                // A cell's style number is the position of an xf inside cellXfs, so its direct
                // children are listed in order. The xf elements of cellStyleXfs must stay out, or
                // the positions would shift.
                while (reader.nextInside(depth))
                    if (reader.isStartElement() && reader.name() == u"xf" && reader.depth() == depth + 1)
                        styleFormats.append(Attribute(reader, u"numFmtId").toInt());
            }
        }
    }
    auto dateShape = [&](int style) -> std::optional<DateShape> {
        // A style number outside the list leaves the value a plain number.
        if (style < 0 || style >= styleFormats.size())
            return std::nullopt;
        const int id = styleFormats[style];
        return DateShapeOf(id, formatCodes.value(id));
    };

    // The cells, shared strings by their number until they are read.
    struct Pending {
        qint64 line, column;
        QString text;
        bool number;
        int sharedString; // -1 when the text is known
    };
    QVector<Pending> pending;
    QSet<int> neededStrings;
    Gathered gathered(sheet.name);
    {
        // The block ends before the shared strings are unpacked, so this part's XML is released
        // first and the two are not held together.
        const QByteArray xml = part(sheet.part);
        PartReader reader(xml, sheet.part, refusals);
        qint64 line = 0, column = 0;
        bool done = false;
        while (!done && reader.nextStart()) {
            if (reader.name() == u"row") {
                // The r attribute may be missing: the row then follows the one before it.
                line = Count(Attribute(reader, u"r"), line + 1);
                column = 0;
                continue;
            }
            if (reader.name() != u"c")
                continue;
            qint64 l = line, c = column + 1;
            // A reference moves the running position, and a later cell without one counts on from
            // there, one column to the right. The line is at least 1 even when no row element came
            // first.
            if (!ReadReference(Attribute(reader, u"r"), l, c)) {
                l = std::max<qint64>(line, 1);
                c = column + 1;
            }
            line = l;
            column = c;
            const QString type = Attribute(reader, u"t").toString();
            const int style = Attribute(reader, u"s").isEmpty() ? 0 : Attribute(reader, u"s").toInt();
            QString value, inlineText;
            bool hasValue = false, hasFormula = false;
            // `value` is the content of v, while `inlineText` joins the t pieces of a text with
            // mixed formatting. `phonetic` is the depth of an open rPh element, 0 outside one; its
            // text is a reading aid and not part of the cell's content.
            const int depth = reader.enter();
            int phonetic = 0;
            while (reader.nextInside(depth)) {
                if (reader.isStartElement()) {
                    if (reader.name() == u"v") {
                        value = reader.elementText();
                        hasValue = true;
                    } else if (reader.name() == u"f") {
                        hasFormula = true;
                    } else if (reader.name() == u"rPh") {
                        phonetic = reader.depth();
                    } else if (reader.name() == u"t" && phonetic == 0) {
                        inlineText += reader.elementText();
                    }
                } else if (reader.isEndElement() && reader.name() == u"rPh") {
                    phonetic = 0;
                }
            }
            Pending cell{l, c, QString(), false, -1};
            if (type == u"s") {
                bool ok = false;
                cell.sharedString = value.toInt(&ok);
                // A cell of this type without a value is empty. It has to be passed over before
                // the next check, which would take the missing index for damage.
                if (!hasValue)
                    continue;
                if (!ok || cell.sharedString < 0)
                    throw refusals.damaged(sheet.part);
            } else if (type == u"inlineStr") {
                cell.text = WithoutXlsxEscapes(inlineText);
            } else if (!hasValue) {
                // A cell with neither value nor formula just carries a style. A formula without
                // its stored result cannot be worked out here, so it is refused rather than
                // silently lost.
                if (hasFormula)
                    throw refusals.formulaWithoutValue(sheet.name, l, c);
                continue;
            } else if (type == u"str" || type == u"e") {
                cell.text = WithoutXlsxEscapes(value);
            } else if (type == u"b") {
                cell.text = BooleanText(value.trimmed() == u"1" || value.trimmed() == u"true");
            } else if (type == u"d") {
                cell.text = IsoDateText(value);
            } else {
                const std::optional<QString> number = NumberText(value);
                // The file keeps a date as a plain number, and just the cell's style tells it
                // apart, so the style is looked up once the value has read as a number.
                const std::optional<DateShape> date = number ? dateShape(style) : std::nullopt;
                const double serial = value.trimmed().toDouble();
                // A date goes on as text, with `number` left false. A serial below 0, or from
                // 2958466 on, is not turned into a date and stays a number.
                if (date && serial >= 0 && serial < 2958466)
                    cell.text = DateText(serial, xlsx.date1904, *date);
                else if (number) {
                    cell.text = *number;
                    cell.number = true;
                } else {
                    cell.text = value;
                }
            }
            // The text of a shared string is not known yet, so an empty one passes here and is
            // dropped later by Gathered::add().
            if (cell.sharedString < 0 && cell.text.isEmpty())
                continue;
            if (cell.sharedString >= 0)
                neededStrings.insert(cell.sharedString);
            pending.append(cell);
            // Past the table's corner: the first such cell is refused, and
            // nothing after it is needed.
            if (c > ValueColumns || l >= LastLine)
                done = true;
        }
    }
    // Only the strings the cells use are kept, however many the file has.
    QHash<int, QString> strings;
    if (!neededStrings.isEmpty()) {
        if (xlsx.sharedStrings.isEmpty())
            throw refusals.damaged(sheet.part);
        const QByteArray xml = part(xlsx.sharedStrings);
        PartReader reader(xml, xlsx.sharedStrings, refusals);
        // Shared strings carry no number: an item's index is its place among the si elements, so
        // those that no cell needs are counted as well.
        int item = -1;
        while (reader.nextStart()) {
            if (reader.name() != u"si")
                continue;
            ++item;
            QString text;
            const int depth = reader.enter();
            int phonetic = 0;
            while (reader.nextInside(depth)) {
                if (reader.isStartElement() && reader.name() == u"rPh")
                    phonetic = reader.depth();
                else if (reader.isEndElement() && reader.name() == u"rPh")
                    phonetic = 0;
                else if (reader.isStartElement() && reader.name() == u"t" && phonetic == 0)
                    text += reader.elementText();
            }
            if (neededStrings.contains(item))
                strings.insert(item, WithoutXlsxEscapes(text));
        }
    }
    // An index with no item behind it is damage. An item that is there but empty passes, and its
    // cell is left out.
    for (const Pending &cell : pending) {
        if (cell.sharedString >= 0 && !strings.contains(cell.sharedString))
            throw refusals.damaged(xlsx.sharedStrings);
        gathered.add(cell.line, cell.column, cell.sharedString >= 0 ? strings.value(cell.sharedString) : cell.text,
                     cell.number);
    }
    if (gathered.cells().cells.isEmpty())
        throw refusals.emptySheet(sheet.name);
    return TableFromImportedCells(gathered.cells(), refusals.subject());
}

// ---- .ods ----

namespace {

const QString OdsTable = QStringLiteral("opendocument:xmlns:table:1.0");
const QString OdsOffice = QStringLiteral("opendocument:xmlns:office:1.0");
const QString OdsText = QStringLiteral("opendocument:xmlns:text:1.0");
const QString OdsStyle = QStringLiteral("opendocument:xmlns:style:1.0");

// Compares the namespace and not the prefix, which a document is free to choose.
bool Is(const QXmlStreamReader &reader, const QString &namespaceEnd, QStringView name)
{
    return reader.name() == name && reader.namespaceUri().endsWith(namespaceEnd);
}

// The text a cell shows: its paragraphs, one a line, with their spaces,
// tabs and line breaks; notes left out. Blanks written as characters
// collapse as OpenDocument says: a run counts as one space, and none at the
// start or the end of a paragraph; text:s, text:tab and text:line-break
// stand for what they say.
QString OdsCellText(PartReader &reader)
{
    QString text;
    int paragraphs = 0;
    const int depth = reader.enter();
    // `paragraph` and `skipped` hold the depth of the open element, 0 for none, so that its own
    // end tag can be told from those inside it.
    int paragraph = 0, skipped = 0;
    qsizetype start = 0;          // where the paragraph's text starts
    qsizetype collapsible = -1;   // a space from the characters, last in the text
    auto endParagraph = [&] {
        // Cuts the blank that ended the paragraph. `collapsible` marks a space made from
        // characters, so one from text:s is kept. With no text at all both positions are -1, and
        // the test against `start` prevents the cut.
        if (collapsible == text.size() - 1 && collapsible >= start)
            text.chop(1);
        collapsible = -1;
        paragraph = 0;
    };
    while (reader.nextInside(depth)) {
        if (reader.isStartElement()) {
            if (skipped)
                continue;
            if (Is(reader, OdsOffice, u"annotation") || Is(reader, OdsTable, u"table")) {
                // A note, or a table inside a shape, is passed over up to its own end tag; its
                // paragraphs are not the cell's.
                skipped = reader.depth();
            } else if (Is(reader, OdsText, u"p") || Is(reader, OdsText, u"h")) {
                if (paragraph == 0) {
                    // The line feed goes in front of the second and later paragraphs, so "a", an
                    // empty one and "b" give three lines, the middle one empty.
                    if (paragraphs++ > 0)
                        text += u'\n';
                    paragraph = reader.depth();
                    start = text.size();
                    collapsible = -1;
                }
            } else if (paragraph && Is(reader, OdsText, u"s")) {
                // A missing count means one space. The limit of 1000 keeps a huge count from
                // building a huge text.
                text += QString(qsizetype(std::min<qint64>(Count(Attribute(reader, OdsText, u"c"), 1), 1000)), u' ');
            } else if (paragraph && Is(reader, OdsText, u"tab")) {
                text += u'\t';
            } else if (paragraph && Is(reader, OdsText, u"line-break")) {
                text += u'\n';
            }
        } else if (reader.isEndElement()) {
            if (skipped && reader.depth() + 1 == skipped)
                skipped = 0;
            else if (paragraph && reader.depth() + 1 == paragraph)
                endParagraph();
        } else if (reader.isCharacters() && paragraph && !skipped) {
            for (QChar ch : reader.text()) {
                if (ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r') {
                    // The characters "  a \n b " give "a b": blanks at the start add nothing, the
                    // run in the middle adds one space, and the last one is cut by endParagraph().
                    if (text.size() == start || collapsible == text.size() - 1)
                        continue;
                    collapsible = text.size();
                    text += u' ';
                } else {
                    text += ch;
                }
            }
        }
    }
    return text;
}

} // namespace

void Spreadsheet::Book::openOds()
{
    // An encrypted document lists how each part was encrypted.
    const QByteArray manifest = part(QStringLiteral("META-INF/manifest.xml"), false);
    // This has to come before the content is parsed: encrypted content is no XML and would be
    // reported as damage.
    if (manifest.contains("encryption-data"))
        throw refusals.encrypted();
    odsContent = part(QStringLiteral("content.xml"));
    PartReader reader(odsContent, QStringLiteral("content.xml"), refusals);
    QSet<QString> hiddenStyles;
    QString style;
    int table = -1;
    bool spreadsheet = false;
    while (reader.nextStart()) {
        if (Is(reader, OdsStyle, u"style")) {
            // The table properties stand inside their style, so the last name seen is theirs.
            // Automatic styles come before the body in content.xml, so the hidden ones are known
            // when the tables arrive.
            style = Attribute(reader, OdsStyle, u"name").toString();
        } else if (Is(reader, OdsStyle, u"table-properties")) {
            if (Attribute(reader, OdsTable, u"display") == u"false")
                hiddenStyles.insert(style);
        } else if (Is(reader, OdsOffice, u"spreadsheet")) {
            spreadsheet = true;
        } else if (Is(reader, OdsTable, u"table") && spreadsheet) {
            // Hidden tables are counted although not listed: with the second of three hidden,
            // odsTables holds 0 and 2.
            ++table;
            if (!hiddenStyles.contains(Attribute(reader, OdsTable, u"style-name").toString())) {
                names << Attribute(reader, OdsTable, u"name").toString();
                odsTables << table;
            }
            // Passing over the whole table keeps tables nested inside it out of the count.
            reader.skip();
        }
    }
    // Text documents and drawings have a content.xml as well, but no spreadsheet element in it.
    if (!spreadsheet)
        throw refusals.notSpreadsheet();
}

DataFileContents Spreadsheet::Book::odsSheet(int index) const
{
    const QString sheet = names[index];
    PartReader reader(odsContent, QStringLiteral("content.xml"), refusals);
    int table = -1;
    bool spreadsheet = false;
    // Must count tables exactly as openOds() did, or the position would lead to another sheet.
    // `++table` runs for table elements alone; on a match the reader is left at that table's start
    // tag for enter(), and other tables are skipped whole.
    while (reader.nextStart()) {
        if (Is(reader, OdsOffice, u"spreadsheet"))
            spreadsheet = true;
        else if (spreadsheet && Is(reader, OdsTable, u"table") && ++table == odsTables[index])
            break;
        else if (spreadsheet && Is(reader, OdsTable, u"table"))
            reader.skip();
    }
    Gathered gathered(sheet);
    qint64 line = 1; // the row the next one starts at
    const int depth = reader.enter();
    // wants() is asked first, so that nothing more is parsed after the first cell past the table.
    while (gathered.wants() && reader.nextInside(depth)) {
        if (!reader.isStartElement())
            continue;
        if (Is(reader, OdsTable, u"table")) { // a table inside a shape
            reader.skip();
            continue;
        }
        // Rows may stand inside header or group elements. nextInside() walks into those, so rows
        // are found there too.
        if (!Is(reader, OdsTable, u"table-row"))
            continue;
        const qint64 rows = Count(Attribute(reader, OdsTable, u"number-rows-repeated"), 1);
        // The row's cells, each with how many columns it repeats over.
        struct RowCell {
            // Held for the whole row because the row itself may repeat: a cell over 3 columns in a
            // row repeated twice becomes 6 cells.
            qint64 column, repeat;
            QString text;
            bool number;
        };
        QVector<RowCell> cells;
        qint64 column = 1;
        const int rowDepth = reader.depth();
        while (reader.nextInside(rowDepth)) {
            if (!reader.isStartElement())
                continue;
            if (!Is(reader, OdsTable, u"table-cell") && !Is(reader, OdsTable, u"covered-table-cell")) {
                reader.skip();
                continue;
            }
            const qint64 repeat = Count(Attribute(reader, OdsTable, u"number-columns-repeated"), 1);
            const QStringView type = Attribute(reader, OdsOffice, u"value-type");
            const QString value = Attribute(reader, OdsOffice, u"value").toString();
            const QString boolean = Attribute(reader, OdsOffice, u"boolean-value").toString();
            const QString date = Attribute(reader, OdsOffice, u"date-value").toString();
            const bool formula = !Attribute(reader, OdsTable, u"formula").isEmpty();
            const bool covered = Is(reader, OdsTable, u"covered-table-cell");
            QString shown = OdsCellText(reader);
            RowCell cell{column, repeat, QString(), false};
            if (covered) {
                // A cell covered by a merged one still takes up its columns, but its text is not
                // shown in the sheet and is left out.
                shown.clear();
            } else if (type == u"float" || type == u"percentage" || type == u"currency") {
                // The stored value is used instead of the shown text, which may be rounded or
                // carry a sign: 0.15 shown as "15%" gives 0,15. When the value does not read as a
                // number, the shown text stays.
                if (const std::optional<QString> number = NumberText(value)) {
                    cell.text = *number;
                    cell.number = true;
                }
            } else if (type == u"boolean") {
                // In Portuguese, whatever language the sheet was written in.
                shown = BooleanText(boolean == u"true" || boolean == u"1");
            } else if (type == u"date" && shown.isEmpty()) {
                // A date keeps the text that the sheet shows; the stored date serves when there is
                // none.
                shown = IsoDateText(date);
            }
            if (!cell.number)
                cell.text = shown;
            // A formula with neither type nor text has no stored result. One that gives an empty
            // text has the type "string" and passes as an empty cell.
            if (formula && cell.text.isEmpty() && type.isEmpty())
                throw refusals.formulaWithoutValue(sheet, line, column);
            // Empty cells move `column` on but are not listed. A filler row repeated a million
            // times thus has no cells, and the repeat loop below ends at once.
            if (!cell.text.isEmpty())
                cells.append(cell);
            column = std::min<qint64>(column + repeat, qint64(1) << 40);
        }
        // A repeated row with values repeats them, as far as the table goes.
        for (qint64 r = 0; r < rows && !cells.isEmpty() && gathered.wants(); ++r)
            for (const RowCell &cell : cells)
                for (qint64 k = 0; k < cell.repeat && gathered.wants(); ++k)
                    gathered.add(line + r, cell.column + k, cell.text, cell.number);
        // The repeats count here even when the row was empty; the cap keeps the sum from
        // overflowing.
        line = std::min<qint64>(line + rows, qint64(1) << 40);
    }
    if (gathered.cells().cells.isEmpty())
        throw refusals.emptySheet(sheet);
    return TableFromImportedCells(gathered.cells(), refusals.subject());
}

// Looks at the first bytes alone, so other kinds of ZIP file pass as well. Old .xls files pass
// too, and the constructor then says what is wrong with them.
bool LooksLikeSpreadsheet(const QByteArray &bytes)
{
    return bytes.startsWith(ZipMagic) || bytes.startsWith(EmptyZipMagic) || bytes.startsWith(CompoundMagic);
}

Spreadsheet::Spreadsheet(const QByteArray &bytes, const QString &subject) : m_book(std::make_unique<Book>(bytes, subject))
{
    Book &book = *m_book;
    if (bytes.size() > MaxSpreadsheetFileBytes)
        throw FileError(TooLargeText.arg(subject));
    if (bytes.startsWith(CompoundMagic)) {
        // Office keeps an encrypted .xlsx in such a file, as an
        // "EncryptedPackage" stream; anything else there is the old format.
        const QString stream = QStringLiteral("EncryptedPackage");
        // Stream names are in UTF-16 inside such a file, so the search is for the two-byte form of
        // the name.
        const QByteArray name(reinterpret_cast<const char *>(stream.utf16()), stream.size() * 2);
        if (bytes.contains(name))
            throw book.refusals.encrypted();
        throw book.refusals.oldExcel();
    }
    book.zip = std::make_unique<ZipReader>(book.bytes);
    if (!book.zip->isOpen())
        throw book.refusals.notSpreadsheet();
    // A package with both names is read as .xlsx. Below, "_rels/.rels" alone is enough to try,
    // since the workbook may have another name than the usual one.
    if (book.zip->contains(QStringLiteral("content.xml")) && !book.zip->contains(QStringLiteral("xl/workbook.xml"))) {
        book.kind = Kind::Ods;
        book.openOds();
    } else if (book.zip->contains(QStringLiteral("xl/workbook.xml")) || book.zip->contains(QStringLiteral("_rels/.rels"))) {
        if (book.zip->anyEncrypted())
            throw book.refusals.encrypted();
        book.kind = Kind::Xlsx;
        book.openXlsx();
    } else {
        throw book.zip->anyEncrypted() ? book.refusals.encrypted() : book.refusals.notSpreadsheet();
    }
    // A .docx gets this far through its "_rels/.rels": its main part holds no sheet elements and
    // there is no "xl/workbook.xml", so it is refused as no spreadsheet. A workbook whose sheets
    // are all hidden or charts is told that it has none with cells.
    if (book.names.isEmpty())
        throw book.kind == Kind::Xlsx && book.xlsx.sheets.isEmpty() && !book.zip->contains(QStringLiteral("xl/workbook.xml"))
            ? book.refusals.notSpreadsheet()
            : book.refusals.noSheets();
}

// Defined here, where Book is a complete type, as unique_ptr needs to destroy it. A Spreadsheet
// that was moved from has no Book: it may be assigned to or destroyed, but sheetNames() and
// sheet() would follow a null pointer.
Spreadsheet::Spreadsheet(Spreadsheet &&) noexcept = default;
Spreadsheet &Spreadsheet::operator=(Spreadsheet &&) noexcept = default;
Spreadsheet::~Spreadsheet() = default;

QStringList Spreadsheet::sheetNames() const { return m_book->names; }

DataFileContents Spreadsheet::sheet(int index) const
{
    // The index counts from 0 in the order of sheetNames(), so hidden sheets have none.
    if (index < 0 || index >= m_book->names.size())
        throw m_book->refusals.noSheets();
    return m_book->kind == Kind::Ods ? m_book->odsSheet(index) : m_book->xlsxSheet(index);
}

Spreadsheet OpenSpreadsheetFile(const QString &path)
{
    // The constructor applies the same size limit again to the bytes it is given.
    const QByteArray bytes = ReadWholeFile(path, MaxSpreadsheetFileBytes, TooLargeText);
    return Spreadsheet(bytes, QStringLiteral("O ficheiro '%1'").arg(FileShortName(path)));
}

} // namespace numivo

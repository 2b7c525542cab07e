#include "table/DataFile.h"

#include "core/Errors.h"
#include "table/FileReading.h"
#include "table/FileStamp.h"
#include "table/FileWriting.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace numivo {

namespace {

constexpr auto CodePage = "windows-1252";
constexpr int MaxColumns = DefaultColumns;
constexpr int MaxRows = DefaultRows;
constexpr QChar EndOfFile(26); // a reader stops at this byte

// Qt converts Windows-1252 through ICU; a build without it must not write
// or read data files in some other encoding.
template <typename Converter>
Converter MakeConverter()
{
    Converter converter(CodePage);
    if (!converter.isValid())
        throw FileError(QStringLiteral("Esta instalação não converte texto para Windows-1252, "
                                       "a codificação dos ficheiros de dados"));
    return converter;
}

QString CellName(int column, int row)
{
    if (row == 0 && column > 0)
        return QStringLiteral("O título da coluna %1").arg(column);
    return QStringLiteral("A célula da coluna %1, linha %2").arg(column).arg(row);
}

// Line breaks would split the cell into two lines, the end-of-file byte
// would cut the file short, and the code page has no surrogates at all.
bool CanHold(const QString &text)
{
    for (QChar ch : text)
        if (ch == u'\r' || ch == u'\n' || ch == EndOfFile || ch.isSurrogate())
            return false;
    return true;
}

// Reads the text of a data file as the old reader did, one line at a time.
class Reader {
public:
    explicit Reader(const QString &text) : m_text(text) {}

    // Blanks and line ends before the number are skipped; the number runs to
    // the next blank or line end; the rest of its line is skipped.
    QString number()
    {
        while (m_pos < m_text.size() && (IsBlank(m_text[m_pos]) || IsLineEnd(m_text[m_pos])))
            ++m_pos;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !IsBlank(m_text[m_pos]) && !IsLineEnd(m_text[m_pos]))
            ++m_pos;
        const QString token = m_text.mid(start, m_pos - start);
        line();
        return token;
    }

    // A line ends at CR, LF or CR LF; past the end every line is empty.
    QString line()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !IsLineEnd(m_text[m_pos]))
            ++m_pos;
        const QString text = m_text.mid(start, m_pos - start);
        if (m_pos < m_text.size() && m_text[m_pos] == u'\r')
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
            ++m_pos;
        return text;
    }

private:
    static bool IsBlank(QChar ch) { return ch == u' ' || ch == u'\t'; }
    static bool IsLineEnd(QChar ch) { return ch == u'\r' || ch == u'\n'; }

    const QString &m_text;
    qsizetype m_pos = 0;
};

const QString TooLargeText = QStringLiteral("%1 é demasiado grande para ser um ficheiro de dados");

FileError TooLarge(const QString &subject)
{
    return FileError(TooLargeText.arg(subject));
}

FileError NotData(const QString &subject, const QString &reason)
{
    return FileError(QStringLiteral("%1 não é um ficheiro de dados: %2").arg(subject, reason));
}

// A count of the file's first or second line, between 1 and max.
int Count(const QString &token, const QString &subject, const QString &line, const QString &what, int max)
{
    const qsizetype sign = token.startsWith(u'+') || token.startsWith(u'-') ? 1 : 0;
    const bool digits = token.size() > sign
        && std::all_of(token.begin() + sign, token.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    if (!digits)
        throw NotData(subject, QStringLiteral("a %1 linha não é um número inteiro").arg(line));
    bool ok = false;
    const int value = token.toInt(&ok); // an overflow is out of range as well
    if (!ok || value < 1 || value > max)
        throw NotData(subject, QStringLiteral("o número de %1 (%2) não está entre 1 e %3").arg(what, token).arg(max));
    return value;
}

DataFileContents Decode(const QByteArray &bytes, const QString &subject)
{
    if (bytes.size() > MaxDataFileBytes)
        throw TooLarge(subject);
    const qsizetype end = bytes.indexOf(char(EndOfFile.unicode()));
    const QByteArray used = end < 0 ? bytes : bytes.left(end);
    if (used.isEmpty())
        throw NotData(subject, QStringLiteral("está vazio"));

    auto decoder = MakeConverter<QStringDecoder>();
    // Every byte decodes, the five the code page leaves undefined (81, 8D, 8F,
    // 90, 9D) to the control characters of the same number, so a save gives
    // them back unchanged.
    const QString text = decoder.decode(used);
    Reader reader(text);
    DataFileContents contents;
    contents.columns = Count(reader.number(), subject, QStringLiteral("primeira"), QStringLiteral("colunas"), MaxColumns);
    contents.rows = Count(reader.number(), subject, QStringLiteral("segunda"), QStringLiteral("linhas"), MaxRows);
    contents.cells.resize(contents.columns * contents.rows);
    for (QString &cell : contents.cells)
        cell = reader.line();
    return contents;
}

} // namespace

QByteArray EncodeDataFile(const DataTable &grid)
{
    const int columns = grid.columnCount();
    const int rows = grid.rowCount();
    if (columns < 1 || columns > MaxColumns || rows < 1 || rows > MaxRows)
        throw FileError(QStringLiteral("Uma tabela de %1 colunas e %2 linhas não cabe num ficheiro de dados")
                            .arg(columns)
                            .arg(rows));
    const QByteArray lineEnd("\r\n");
    QByteArray bytes = QByteArray::number(columns) + lineEnd + QByteArray::number(rows) + lineEnd;
    // One encoder for the whole table: opening one costs more than encoding
    // every cell. Its error flag tells of the text just encoded.
    auto encoder = MakeConverter<QStringEncoder>();
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const QString text = grid.cell(c, r);
            const QByteArray encoded = encoder.encode(text);
            if (!CanHold(text) || encoder.hasError())
                throw FileError(QStringLiteral("%1 tem caracteres que o ficheiro não pode guardar")
                                    .arg(CellName(c, r)));
            bytes += encoded + lineEnd;
        }
    }
    // A file that could not be opened again is not written either.
    if (bytes.size() > MaxDataFileBytes)
        throw FileError(QStringLiteral("A tabela é demasiado grande para um ficheiro de dados"));
    return bytes;
}

DataFileContents DecodeDataFile(const QByteArray &bytes)
{
    return Decode(bytes, QStringLiteral("O ficheiro"));
}

void SaveDataFile(const DataTable &grid, const QString &path, FileStamp *stamp)
{
    // Every cell is checked before the disk is touched.
    const QByteArray bytes = EncodeDataFile(grid);
    WriteWholeFile(path, bytes);
    if (stamp)
        *stamp = StampOf(path, bytes, true);
}

void OpenDataFile(DataTable &grid, const QString &path, FileStamp *stamp)
{
    const QByteArray bytes = ReadWholeFile(path, MaxDataFileBytes, TooLargeText);
    const DataFileContents contents =
        Decode(bytes, QStringLiteral("O ficheiro '%1'").arg(FileShortName(path)));
    grid.assign(contents.columns, contents.rows, contents.cells);
    if (stamp)
        *stamp = StampOf(path, bytes, false);
}

QString CaptionForFile(const QString &path)
{
    return MainCaption + QStringLiteral(" - ") + FileShortName(path);
}

} // namespace numivo

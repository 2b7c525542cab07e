#include "table/PasteBlock.h"

#include "table/CsvFile.h"
#include "table/DelimitedText.h"
#include "table/ForeignNumbers.h"
#include "table/SavableText.h"

#include <QStringList>

#include <algorithm>

namespace numivo {

namespace {

constexpr int ValueColumns = DefaultColumns - 1;

QString Count(qsizetype n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
}

QString Lines(qsizetype n) { return Count(n, "linha", "linhas"); }
QString Columns(qsizetype n) { return Count(n, "coluna", "colunas"); }

PasteBlock Refused(const QString &line)
{
    PasteBlock block;
    block.refusal = line;
    return block;
}

QString WithoutLastLineEnd(const QString &text)
{
    // The pair is tested first: chopping only the "\n" of "5\r\n" would leave a "\r", and
    // IsSingleValue would answer false. One line end goes at most, so "5\n\n" is not a single
    // value.
    if (text.endsWith(QStringLiteral("\r\n")))
        return text.chopped(2);
    if (text.endsWith(u'\n') || text.endsWith(u'\r'))
        return text.chopped(1);
    return text;
}

// A number in the block's convention; failing that, one that its own shape
// reads in the other convention only ("1.5" among "1,75"); else the text.
QString CellText(const QString &text, DecimalMark mark)
{
    QString number = ToTableNumber(text, mark);
    if (number.isNull()) {
        const DecimalMark own = DecimalMarkOf(text);
        if (own != DecimalMark::Unknown && own != mark)
            number = ToTableNumber(text, own);
    }
    return number.isNull() ? text : number;
}

} // namespace

bool IsSingleValue(const QString &clipboardText)
{
    const QString text = WithoutLastLineEnd(clipboardText);
    return !text.contains(u'\t') && !text.contains(u'\n') && !text.contains(u'\r');
}

PasteBlock ParsePasteBlock(const QString &clipboardText, bool skipFirstLine)
{
    // Far more than three columns of 200 rows can hold; not worth reading.
    if (clipboardText.size() > MaxCsvFileBytes)
        return Refused(QStringLiteral("O texto a colar é demasiado grande para a tabela."));
    // Nor is a NUL, which no text has and no file keeps.
    if (clipboardText.contains(QChar(0)))
        return Refused(QStringLiteral("O texto a colar tem o carácter nulo, que a tabela não guarda."));
    DelimitedText split = SplitDelimited(clipboardText, u'\t', false);
    QVector<DelimitedRecord> &records = split.records;
    if (skipFirstLine && !records.isEmpty())
        records.removeFirst();
    if (records.isEmpty())
        return {};
    // The table's own copy ends every cell with a tab: no column follows it.
    const bool tabAfterEach = std::all_of(records.begin(), records.end(), [](const DelimitedRecord &record) {
        return record.size() > 1 && record.last().text.isEmpty() && !record.last().quoted;
    });
    qsizetype width = 0;
    for (DelimitedRecord &record : records) {
        if (tabAfterEach)
            record.removeLast();
        width = std::max(width, record.size());
    }

    // Quotes mark text (Excel quotes cells with tabs, line ends or quotes),
    // unless the block quotes its numbers, as Gnumeric does.
    auto decideMark = [&records](bool quotedToo) {
        QStringList numbers;
        for (const DelimitedRecord &record : records)
            for (const DelimitedField &field : record)
                if (quotedToo || !field.quoted)
                    numbers << field.text;
        return DecideDecimalMark(numbers);
    };
    DecimalMark mark = decideMark(false);
    const bool quotesNumbers = std::any_of(records.begin(), records.end(), [mark](const DelimitedRecord &record) {
        return std::any_of(record.begin(), record.end(), [mark](const DelimitedField &field) {
            return field.quoted && ShowsQuotedNumbers(field.text, mark);
        });
    });
    if (quotesNumbers)
        mark = decideMark(true);

    PasteBlock block;
    if (records.size() > DataRows || width > ValueColumns) {
        // Only its size matters: it is refused wherever it goes.
        block.rows = int(std::min<qsizetype>(records.size(), DataRows + 1));
        block.columns = int(std::min<qsizetype>(width, ValueColumns + 1));
        block.cells.resize(qsizetype(block.rows) * block.columns);
        return block;
    }
    block.rows = int(records.size());
    block.columns = int(width);
    block.cells.resize(qsizetype(block.rows) * block.columns);
    for (int r = 0; r < block.rows; ++r) {
        const DelimitedRecord &record = records[r];
        for (int c = 0; c < record.size(); ++c) {
            const DelimitedField &field = record[c];
            const QString place = QStringLiteral("A célula da linha %1, coluna %2 do texto a colar").arg(r + 1).arg(c + 1);
            if (field.text.contains(u'\r') || field.text.contains(u'\n'))
                return Refused(place + QStringLiteral(" tem mais de uma linha de texto, e as células da tabela só têm uma."));
            // In quotes, a tab is part of the cell; in the table it would
            // split the cell in two when the table is copied.
            if (field.text.contains(u'\t'))
                return Refused(place + QStringLiteral(" tem uma tabulação, que separaria as colunas ao copiar a tabela."));
            const QString text = field.quoted && !quotesNumbers ? field.text : CellText(field.text, mark);
            if (const qsizetype at = FirstUnsavableChar(text); at >= 0)
                return Refused(place + QStringLiteral(" tem ") + UnsavableCharText(text, at) + u'.');
            block.cells[r * block.columns + c] = text;
        }
    }
    return block;
}

QString PasteRefusal(const PasteBlock &block, int column, int row)
{
    if (!block.refusal.isEmpty())
        return block.refusal;
    // The current cell counts as room, hence the + 1: from row 199 of 200 two rows fit, from
    // column 3 of 3 one column.
    const int roomRows = DataRows - row + 1, roomColumns = ValueColumns - column + 1;
    if (block.rows <= roomRows && block.columns <= roomColumns)
        return {};
    // The block's size as the clipboard holds it, when past the whole table.
    const QString rows = block.rows > DataRows ? QStringLiteral("mais de %1").arg(Lines(DataRows)) : Lines(block.rows);
    const QString columns =
        block.columns > ValueColumns ? QStringLiteral("mais de %1").arg(Columns(ValueColumns)) : Columns(block.columns);
    return QStringLiteral("O texto a colar tem %1 e %2, mas a partir da linha %3 da coluna %4 só há lugar "
                          "para %5 e %6.")
        .arg(rows, columns)
        .arg(row)
        .arg(column)
        .arg(Lines(std::max(roomRows, 0)), Columns(std::max(roomColumns, 0)));
}

void ApplyPasteBlock(DataTable &grid, const PasteBlock &block, int column, int row)
{
    if (!PasteRefusal(block, column, row).isEmpty() || block.rows == 0)
        return;
    QVector<QString> cells = grid.cells();
    const int rows = grid.rowCount();
    for (int r = 0; r < block.rows; ++r)
        for (int c = 0; c < block.columns; ++c) {
            const int targetColumn = column + c, targetRow = row + r;
            // The block is stored row by row, the grid column by column: with 201 grid rows,
            // column 2 and row 5 meet at 2 * 201 + 5 = 407. Cells that a smaller grid has no place
            // for are dropped.
            if (targetColumn < grid.columnCount() && targetRow < rows)
                cells[targetColumn * rows + targetRow] = block.cell(c, r);
        }
    grid.assign(grid.columnCount(), rows, cells);
}

} // namespace numivo

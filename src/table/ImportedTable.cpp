/*
 * Turns the cells of one import into the full contents of a table. A first pass over the cells
 * throws at the first one that cannot go in, and only then does a second pass write them over a
 * fresh table's headings, so a refusal yields no partial result. Both passes get a cell's text
 * from the same helper, so what was checked is what is stored.
 */
#include "table/ImportedTable.h"

#include "core/Errors.h"
#include "table/SavableText.h"

#include <algorithm>

namespace numivo {

namespace {

// Column 0 takes no imported value; file column 1 goes to table column 1.
constexpr int ValueColumns = DefaultColumns - 1;

FileError DoesNotFit(const QString &subject, const QString &reason)
{
    return FileError(QStringLiteral("%1 não cabe na tabela: %2").arg(subject, reason));
}

QString CutTitle(const QString &title)
{
    qsizetype length = std::min<qsizetype>(title.size(), MaxTitleLength);
    // A cut between the two halves of a surrogate pair would leave a lone half, so the whole
    // character goes.
    if (length < title.size() && title[length - 1].isHighSurrogate())
        --length;
    return title.left(length);
}

} // namespace

QString CellReference(int line, int column)
{
    QString letters;
    // Letters have no zero, hence the n - 1: 27 gives A, then n becomes 1 and gives A again, "AA";
    // 26 gives just "Z".
    for (int n = column; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(line);
}

DataFileContents TableFromImportedCells(const ImportedCells &imported, const QString &subject)
{
    const QVector<ImportedCell> &cells = imported.cells;
    // "a linha 3, coluna 4" and "a célula da linha 3, coluna 4" in a CSV file;
    // "a célula D3 da folha 'Turma'" in a spreadsheet.
    auto place = [&](const ImportedCell &cell) {
        // A null sheet name, not merely an empty one, means a CSV file.
        if (imported.sheet.isNull())
            return QStringLiteral("linha %1, coluna %2").arg(cell.line).arg(cell.column);
        return QStringLiteral("célula %1 da folha '%2'").arg(CellReference(cell.line, cell.column), imported.sheet);
    };
    auto cellPlace = [&](const ImportedCell &cell) {
        return imported.sheet.isNull() ? QStringLiteral("célula da ") + place(cell) : place(cell);
    };

    // Not all numbers: some cell is text, or the line is empty.
    const bool titles = std::none_of(cells.begin(), cells.end(), [](const ImportedCell &cell) { return cell.line == 1; })
        || std::any_of(cells.begin(), cells.end(),
                       [](const ImportedCell &cell) { return cell.line == 1 && !cell.number; });
    const int firstData = titles ? 2 : 1;
    auto kept = [&](const ImportedCell &cell) { return titles && cell.line == 1 ? CutTitle(cell.title) : cell.text; };

    // Everything is checked before a cell is kept, in the order of the file.
    for (const ImportedCell &cell : cells) {
        if (cell.column > ValueColumns)
            throw DoesNotFit(subject, QStringLiteral("a %1 tem um valor e a tabela tem %2 colunas")
                                          .arg(place(cell))
                                          .arg(ValueColumns));
        if (cell.line - firstData >= DataRows)
            throw DoesNotFit(subject, QStringLiteral("a %1 passa das %2 linhas da tabela").arg(place(cell)).arg(DataRows));
        if (cell.text.contains(u'\r') || cell.text.contains(u'\n'))
            throw DoesNotFit(subject, QStringLiteral("a %1 tem mais de uma linha de texto").arg(cellPlace(cell)));
        // A title is checked after its cut, so a character beyond the cut refuses nothing.
        const QString text = kept(cell);
        if (const qsizetype at = FirstUnsavableChar(text); at >= 0)
            throw DoesNotFit(subject, QStringLiteral("a %1 tem %2").arg(cellPlace(cell), UnsavableCharText(text, at)));
    }

    DataTable table;
    table.writeHeadings();
    QVector<QString> result = table.cells();
    // Cells lie column by column, row 0 holding the titles.
    auto put = [&](int column, int row, const QString &text) { result[column * DefaultRows + row] = text; };
    if (titles)
        // A column the file has no title for keeps the table's own.
        for (int c = 1; c <= ValueColumns; ++c)
            put(c, 0, c <= imported.titleFields ? QString() : DefaultTitle(c));
    for (const ImportedCell &cell : cells)
        put(cell.column, titles && cell.line == 1 ? 0 : cell.line - firstData + 1, kept(cell));
    return {DefaultColumns, DefaultRows, result};
}

} // namespace numivo

/*
 * Finds the first cell that stops a command from reading its columns and words the refusal in
 * Portuguese. CellsUsable is the entry that beeps and writes. It gets its text from
 * FirstCellProblem, which settles what each column holds and then puts the cells one at a time
 * through CellProblem. An empty string means "no problem" all along this path, so a check added
 * here must return text only when it refuses.
 */
#include "stats/CellRefusals.h"
#include "core/Numbers.h"
#include "stats/Categories.h"
#include "table/ColumnChecks.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

// A cell's text in a line of the narrow panel.
QString Quoted(const QString &text)
{
    // The limit counts the ellipsis: 12 characters are shown whole, 13 become the first 11 and
    // "…".
    constexpr int Longest = 12;
    const QString shown = text.trimmed();
    return u'\'' + (shown.size() > Longest ? shown.left(Longest - 1) + u'…' : shown) + u'\'';
}

// What is wrong with one cell, or nothing.
QString CellProblem(const QString &cell, CellsRead cells)
{
    // Must come before the blank test, since an empty cell has no category text either and would
    // be told as holding only spaces.
    if (cell.isEmpty())
        return QStringLiteral("falta o valor.");
    if (CategoryText(cell).isEmpty())
        return QStringLiteral("só tem espaços.");
    // FirstCellProblem passes this kind on only for a column with some non-number entry, so a
    // numeral in such a column is accepted as a category too.
    if (cells == CellsRead::NumbersOrCategories)
        return {}; // a category
    Extended value = 0;
    if (!TryStrToFloat(cell, value)) {
        // A decimal point where the table wants its comma: say how to write it.
        // Not 1.000, where the point may group thousands.
        static const QRegularExpression thousands(QStringLiteral("^[+-]?\\d{1,3}\\.\\d{3}$"));
        QString withComma = cell.trimmed();
        withComma.replace(u'.', u',');
        const qsizetype comma = withComma.indexOf(u',');
        // A digit after the point, or there is no decimal to advise on ("5.").
        const bool decimals = comma >= 0 && comma + 1 < withComma.size() && withComma.at(comma + 1).isDigit();
        // The 0 a calculator leaves out: ".5" is written 0,5.
        if (decimals && (comma == 0 || (comma == 1 && (withComma.at(0) == u'-' || withComma.at(0) == u'+'))))
            withComma.insert(comma, u'0');
        // Advice is given only if the rewritten text itself reads as a number: "1.5" gets "escreva
        // 1,5", while "1.234.567" leaves two commas and gets the general message.
        if (decimals && withComma.count(u',') == 1 && !thousands.match(cell.trimmed()).hasMatch()
            && TryStrToFloat(withComma, value))
            return QStringLiteral("escreva %1, não %2.").arg(withComma, cell.trimmed());
        return Quoted(cell) + QStringLiteral(" não é um número.");
    }
    if (cells == CellsRead::Frequencies) {
        if (value < 0) // minus zero is not below zero
            return QStringLiteral("a frequência %1 é negativa.").arg(cell.trimmed());
        if (value != std::trunc(value))
            return QStringLiteral("a frequência %1 não é inteira.").arg(cell.trimmed());
    }
    return {};
}

} // namespace

QString ColumnName(const DataTable &table, int column)
{
    // Row 0 holds the title; the data starts at row 1.
    const QString title = table.cell(column, 0).trimmed();
    return title.isEmpty() ? DefaultTitle(column) : title;
}

bool ReadsAsCategories(const DataTable &table, int column)
{
    const int n = CountColumnEntries(table, column);
    for (int r = 1; r <= n; ++r) {
        const QString cell = table.cell(column, r);
        Extended value = 0;
        // Blank cells are passed over, so a gap among numbers does not turn the column into
        // categories; CellProblem refuses it later.
        if (!CategoryText(cell).isEmpty() && !TryStrToFloat(cell, value))
            return true;
    }
    return false;
}

QString FirstCellProblem(const DataTable &table, const QVector<ColumnRead> &columns)
{
    int rows = 0;
    for (const ColumnRead &read : columns) {
        const int n = CountColumnEntries(table, read.column);
        if (n == 0)
            return QStringLiteral("'%1' não tem dados.").arg(ColumnName(table, read.column));
        // Shorter columns are read down to this row as well, so an empty cell beside another
        // column's entry is reported as a missing value.
        rows = std::max(rows, n);
    }
    // Settled once per column, before the cell loop, because the kind depends on the whole column
    // and not on the cell at hand.
    QVector<CellsRead> kinds;
    for (const ColumnRead &read : columns)
        kinds << (read.cells == CellsRead::NumbersOrCategories && !ReadsAsCategories(table, read.column)
                      ? CellsRead::Numbers
                      : read.cells);
    for (int r = 1; r <= rows; ++r)
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString problem = CellProblem(table.cell(columns[i].column, r), kinds[i]);
            if (!problem.isEmpty())
                return QStringLiteral("'%1', linha %2: ").arg(ColumnName(table, columns[i].column)).arg(r) + problem;
        }
    return {};
}

bool CellsUsable(const DataTable &table, const QVector<ColumnRead> &columns, Beeper &beeper, InfoPanel &panel)
{
    const QString problem = FirstCellProblem(table, columns);
    if (problem.isEmpty())
        return true;
    beeper.beep();
    panel.appendLine(problem);
    return false;
}

} // namespace numivo

/*
 * Keeps the cell texts in one flat column-major list and signals changes. Single writes emit
 * cellChanged, while resizing, copying and writing headings go through the list form of assign,
 * which replaces size and cells together and emits one reset. The row count is part of each index,
 * so it cannot change without the list being rebuilt.
 */
#include "table/DataTable.h"

#include <algorithm>

namespace numivo {

// The counts are declared before the list, so it is sized from their clamped values.
DataTable::DataTable(int columns, int rows, QObject *parent)
    : QObject(parent), m_columns(std::max(columns, 0)), m_rows(std::max(rows, 0)),
      m_cells(m_columns * m_rows)
{
}

QString DataTable::cell(int column, int row) const
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        return {};
    return m_cells[index(column, row)];
}

void DataTable::setCell(int column, int row, const QString &text)
{
    if (column < 0 || column >= m_columns || row < 0 || row >= m_rows)
        return;
    QString &target = m_cells[index(column, row)];
    // Only real changes are announced, so a view writing back what it shows
    // does not loop.
    if (target == text)
        return;
    target = text;
    emit cellChanged(column, row);
}

void DataTable::resize(int columns, int rows)
{
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    // From 201 to 100 rows, column 1 row 2 moves from index 203 to 102. cell() still reads by the
    // old size here, giving empty text for added cells.
    QVector<QString> cells(columns * rows);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            cells[c * rows + r] = cell(c, r);
    assign(columns, rows, cells);
}

void DataTable::assign(const DataTable &other)
{
    if (&other == this)
        return;
    assign(other.m_columns, other.m_rows, other.m_cells);
}

void DataTable::assign(int columns, int rows, const QVector<QString> &columnMajorCells)
{
    m_columns = std::max(columns, 0);
    m_rows = std::max(rows, 0);
    m_cells = columnMajorCells;
    // A list of the wrong length never leaves cells out of step with the size.
    m_cells.resize(m_columns * m_rows);
    emit reset();
}

void DataTable::writeHeadings()
{
    QVector<QString> cells = m_cells;
    auto put = [&](int column, int row, const QString &text) {
        // Headings beyond a smaller table are skipped.
        if (column < m_columns && row < m_rows)
            cells[index(column, row)] = text;
    };
    for (int c = 1; c <= 3; ++c)
        put(c, 0, DefaultTitle(c));
    for (int r = 1; r <= DataRows; ++r)
        put(0, r, QString::number(r));
    assign(m_columns, m_rows, cells);
}

QString DefaultTitle(int column)
{
    return QStringLiteral("Coluna %1").arg(column);
}

} // namespace numivo

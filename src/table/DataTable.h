#pragma once
// The data table as the data file sees it: C x R cell texts, (column, row)
// from 0, with the headings in column 0 and row 0.
#include <QObject>
#include <QString>
#include <QVector>

namespace numivo {

inline constexpr int DefaultColumns = 4;
inline constexpr int DefaultRows = 201;
inline constexpr int DataRows = 200;
inline constexpr int MaxTitleLength = 15;

class DataTable : public QObject {
    Q_OBJECT
public:
    explicit DataTable(int columns = DefaultColumns, int rows = DefaultRows, QObject *parent = nullptr);

    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }

    // Cells outside the table read as empty and ignore writes, so every
    // routine may address columns 1 to 3 and rows 1 to 200 whatever the size.
    QString cell(int column, int row) const;
    // Every cell, column by column (index column * rowCount() + row).
    const QVector<QString> &cells() const { return m_cells; }
    // Emits cellChanged only when the text really changes.
    void setCell(int column, int row, const QString &text);

    // New dimensions; the cells that remain keep their texts.
    void resize(int columns, int rows);
    // Dimensions and every cell at once (used by opening a file and the restore).
    void assign(const DataTable &other);
    void assign(int columns, int rows, const QVector<QString> &columnMajorCells);

    // Titles "Coluna 1" to "Coluna 3" and row numbers 1 to 200.
    void writeHeadings();

signals:
    void cellChanged(int column, int row);
    // Dimensions or many cells changed at once.
    void reset();

private:
    int index(int column, int row) const { return column * m_rows + row; }

    int m_columns;
    int m_rows;
    QVector<QString> m_cells; // column-major, as in the data file
};

QString DefaultTitle(int column);

} // namespace numivo

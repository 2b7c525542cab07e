#pragma once
// The ".imp" data file: column count, row count, then every cell column by
// column, in Windows-1252 with CR LF line ends.
#include "table/DataTable.h"
#include <QByteArray>

namespace numivo {
struct FileStamp;
}

namespace numivo {

inline const QString MainCaption = QStringLiteral("Numivo v1.0");

// Far above any table (the normal table with long texts stays well below it);
// a larger file is refused before it is read, and such a table is not saved.
inline constexpr qint64 MaxDataFileBytes = 8 * 1024 * 1024;

// Whole file contents; throws FileError naming the column and row of a cell
// the file cannot hold (outside Windows-1252, or a line break).
QByteArray EncodeDataFile(const DataTable &grid);

// Parsed and checked in full before anything is applied; throws FileError
// for a file that is not a data file.
struct DataFileContents {
    int columns = 0;
    int rows = 0;
    QVector<QString> cells; // column-major, columns x rows
};
DataFileContents DecodeDataFile(const QByteArray &bytes);

// Writes through a temporary file in the same folder and replaces the target
// only when all is written; on failure the earlier file is untouched. The
// stamp, when asked for, is that of the file written.
void SaveDataFile(const DataTable &grid, const QString &path, FileStamp *stamp = nullptr);
// Reads and checks the whole file, then applies it to the grid; the stamp,
// when asked for, is that of the bytes read.
void OpenDataFile(DataTable &grid, const QString &path, FileStamp *stamp = nullptr);

// "Numivo v1.0 - dados.imp"
QString CaptionForFile(const QString &path);

} // namespace numivo

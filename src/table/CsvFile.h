#pragma once
// Tables in and out of spreadsheets as CSV files. Written with ";" (or tabs)
// and decimal commas in UTF-8 with a byte-order mark, as spreadsheets in
// Portugal read them; read with ";", "," or tab, quoted fields, UTF-8, UTF-16 or
// Windows-1252, and a first row of titles when it is not all numbers.
#include "table/DataFile.h"

namespace numivo {

// Far above any table of three columns and 200 rows.
inline constexpr qint64 MaxCsvFileBytes = 1024 * 1024;

// The titles line, then the rows up to the last one holding a value in any
// of the three columns. Throws FileError naming a cell that holds a line break
// or a NUL.
QByteArray EncodeCsv(const DataTable &grid);
// The same with tabs between the fields, which every spreadsheet's text
// reader splits (Gnumeric's splits "," or tab only) and a text editor shows
// in columns.
QByteArray EncodeTabText(const DataTable &grid);
// Through a temporary file, as the data file is written.
void ExportCsvFile(const DataTable &grid, const QString &path);
void ExportTabTextFile(const DataTable &grid, const QString &path);

// The whole normal table (4 columns, 201 rows, headings included), read and
// checked in full; throws FileError starting with "O ficheiro" that names the
// row and column of what does not fit.
DataFileContents DecodeCsv(const QByteArray &bytes);
// The file read as DecodeCsv reads bytes, refused as a data file is refused
// when it cannot be read, is not a plain file, or is past the bound.
DataFileContents ReadCsvFile(const QString &path);
// A file's bytes already read, its refusals naming it.
DataFileContents DecodeCsvFile(const QByteArray &bytes, const QString &path);

} // namespace numivo

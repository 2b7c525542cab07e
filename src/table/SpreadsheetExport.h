#pragma once
// The table as a spreadsheet file, .xlsx or .ods, that a spreadsheet opens
// without a question: one sheet "Tabela", the titles in bold in the first
// row, then the rows up to the last value in any column. A cell the table
// reads as a number is a number cell (its value to the double precision
// spreadsheets keep); any other cell is a text cell, never a formula.
#include "table/DataTable.h"
#include <QByteArray>

namespace numivo {

inline const QString ExportedSheetName = QStringLiteral("Tabela");

// Throw FileError naming a cell the form cannot hold (in .ods, a control
// character that XML has no way to write).
QByteArray EncodeXlsx(const DataTable &grid);
QByteArray EncodeOds(const DataTable &grid);

} // namespace numivo

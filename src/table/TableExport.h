#pragma once
// "Exportar": the table in the form its file name asks for.
#include "table/DataTable.h"
#include <QString>

namespace numivo {

enum class ExportForm {
    Csv,     // ";" and decimal commas, for spreadsheets in Portugal
    TabText, // tab-separated UTF-8 text (".tsv", ".txt")
    Xlsx,    // Excel's workbook, with number cells
    Ods,     // OpenDocument's spreadsheet, with number cells
};

// By the name's extension; anything else is the Portuguese CSV.
ExportForm ExportFormOf(const QString &path);

// Writes through a temporary file; throws FileError as the writers do.
void ExportTableFile(const DataTable &grid, const QString &path);

} // namespace numivo

#pragma once
// What an import reads: a spreadsheet (.xlsx, .ods) when the file begins as
// one, whatever its name; anything else as a CSV file. Read once, in full,
// and checked before anything is applied.
#include "table/SpreadsheetFile.h"
#include <optional>

namespace numivo {

struct ImportFile {
    std::optional<Spreadsheet> spreadsheet; // its sheets still to be read
    DataFileContents csv;                   // when it is no spreadsheet
};

// Throws FileError naming the file, as ReadCsvFile and OpenSpreadsheetFile do.
ImportFile ReadImportFile(const QString &path);

} // namespace numivo

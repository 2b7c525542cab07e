/*
 * Loads the whole file in one read, then lets the bytes, not the name, decide whether the
 * spreadsheet or the CSV member of the result is filled.
 */
#include "table/ImportFile.h"

#include "table/CsvFile.h"
#include "table/FileReading.h"

namespace numivo {

ImportFile ReadImportFile(const QString &path)
{
    const QByteArray bytes =
        ReadWholeFile(path, MaxSpreadsheetFileBytes, QStringLiteral("%1 é demasiado grande para caber na tabela"));
    ImportFile file;
    if (LooksLikeSpreadsheet(bytes))
        file.spreadsheet.emplace(bytes, QStringLiteral("O ficheiro '%1'").arg(FileShortName(path)));
    else
        file.csv = DecodeCsvFile(bytes, path);
    return file;
}

} // namespace numivo

/*
 * Picks an output format from the extension of a path and hands the table to the matching writer.
 * The workbook forms are encoded whole in memory before WriteWholeFile is called, so an encoding
 * that throws does so before any writing begins.
 */
#include "table/TableExport.h"

#include "table/CsvFile.h"
#include "table/FileWriting.h"
#include "table/SpreadsheetExport.h"

#include <QFileInfo>

namespace numivo {

ExportForm ExportFormOf(const QString &path)
{
    // suffix() takes what follows the last dot, so "turma.2b.XLSX" gives "xlsx"; a name without a
    // dot gives an empty suffix and ends as Csv.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"tsv" || suffix == u"txt")
        return ExportForm::TabText;
    if (suffix == u"xlsx")
        return ExportForm::Xlsx;
    if (suffix == u"ods")
        return ExportForm::Ods;
    return ExportForm::Csv;
}

void ExportTableFile(const DataTable &grid, const QString &path)
{
    switch (ExportFormOf(path)) {
    case ExportForm::TabText:
        ExportTabTextFile(grid, path);
        return;
    case ExportForm::Csv:
        ExportCsvFile(grid, path);
        return;
    case ExportForm::Xlsx:
        WriteWholeFile(path, EncodeXlsx(grid));
        return;
    case ExportForm::Ods:
        WriteWholeFile(path, EncodeOds(grid));
        return;
    }
}

} // namespace numivo

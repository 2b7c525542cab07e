#include "table/TableExport.h"

#include "table/CsvFile.h"

#include <QFileInfo>

namespace numivo {

ExportForm ExportFormOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"tsv" || suffix == u"txt")
        return ExportForm::TabText;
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
    }
}

} // namespace numivo

#pragma once
// The rules every imported table goes through, from a CSV file or a
// spreadsheet: a first row that is not all numbers gives the titles, cut to
// the 15 characters they take; three columns and 200 rows; one line of text
// a cell; nothing that the data file cannot hold. Each refusal names the
// row and column (or the cell, as a sheet names it) of the first cell in
// the way, in the order of the file.
#include "table/DataFile.h"

namespace numivo {

struct ImportedCell {
    int line = 0;   // from 1, as the file or sheet counts its rows
    int column = 0; // from 1
    QString text;   // as the table keeps it as a value
    QString title;  // as it keeps it as a title, before the cut
    bool number = false;
};

struct ImportedCells {
    QVector<ImportedCell> cells; // in the file's order, empty ones left out
    int titleFields = 0;         // the first line's fields: those get a title from it
    QString sheet;               // named in refusals, with cells named "B3"; empty for CSV
};

// The whole normal table; throws FileError "<subject> não cabe na tabela: …".
DataFileContents TableFromImportedCells(const ImportedCells &imported, const QString &subject);

// "B3": the cell as a spreadsheet names it (column 1 is A, 27 is AA).
QString CellReference(int line, int column);

} // namespace numivo

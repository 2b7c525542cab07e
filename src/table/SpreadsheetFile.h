#pragma once
// Spreadsheets as teachers keep class lists: .xlsx (Excel's, and what
// LibreOffice and Gnumeric save for Excel) and .ods (OpenDocument), read
// straight from their zip container and XML. One sheet goes into the table
// under the rules of every import (ImportedTable.h): numbers from their
// typed value, texts as written, dates, booleans and errors as the sheet
// shows them, a formula by the value it last had.
#include "table/DataFile.h"
#include <QStringList>
#include <memory>

namespace numivo {

// Far above any class list, with room for the pictures and other sheets a
// workbook may carry; a larger file is refused before it is read.
inline constexpr qint64 MaxSpreadsheetFileBytes = 32 * 1024 * 1024;
// No part is unpacked past this, whatever the archive declares: a zip bomb
// is refused, not unpacked.
inline constexpr qint64 MaxSpreadsheetPartBytes = 16 * 1024 * 1024;

// The bytes begin as a zip archive or an Office compound file (an old .xls,
// or an .xlsx encrypted with a password) do.
bool LooksLikeSpreadsheet(const QByteArray &bytes);

class Spreadsheet {
public:
    // Checks the container and lists the sheets; throws FileError starting
    // with `subject` ("O ficheiro 'turma.xlsx'").
    Spreadsheet(const QByteArray &bytes, const QString &subject);
    Spreadsheet(Spreadsheet &&) noexcept;
    Spreadsheet &operator=(Spreadsheet &&) noexcept;
    ~Spreadsheet();

    // In the workbook's order, hidden sheets left out; never empty.
    QStringList sheetNames() const;
    // The sheet (0 for the first) as the whole normal table; throws FileError.
    DataFileContents sheet(int index) const;

private:
    struct Book;
    std::unique_ptr<Book> m_book;
};

// The file read in full (refused as every import is when it cannot be read
// or is past the bound) and opened.
Spreadsheet OpenSpreadsheetFile(const QString &path);

} // namespace numivo

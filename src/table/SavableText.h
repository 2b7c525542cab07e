#pragma once
// What the table's own data file can hold: characters of Windows-1252, one
// line a cell. Text that comes from elsewhere (a CSV file, a spreadsheet, the
// clipboard) is checked against it when it comes in, so that "Gravar" never
// refuses a table that was accepted.
#include <QString>

namespace numivo {

// The position of the first character (or surrogate pair) the data file
// cannot hold, or -1 when all of it can be saved.
qsizetype FirstUnsavableChar(const QString &text);

// The refusal's words for the character at `at`: "o carácter "α" (U+03B1),
// que o ficheiro de dados (.imp) não pode guardar".
QString UnsavableCharText(const QString &text, qsizetype at);

} // namespace numivo

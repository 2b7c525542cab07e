#pragma once
// Numbers as other programs write them: a decimal point or a decimal comma,
// with or without thousands separators ("1,234.5", "1.234,5", "1 234,5"), and
// how they become the table's own form (decimal comma, no separators), the
// digits kept as they were written.
#include <QString>
#include <QStringList>

namespace numivo {

enum class DecimalMark { Unknown, Comma, Point };

// The mark a text's own shape tells: "1.5" and "1,234.5" a point, "1,5" and
// "1.234,5" a comma; Unknown for "1.234" or "1,234" alone (either reading
// holds), for whole numbers and for anything that is not a number.
DecimalMark DecimalMarkOf(const QString &text);

// The mark most of the texts tell; Unknown when none tells one. A tie goes
// to the comma, the table's own.
DecimalMark DecideDecimalMark(const QStringList &texts);

// The table's form of a number written with `mark` ("1,234.5" with Point
// gives "1234,5"; "1.5E3" gives "1,5E3"; "−3,5" with the minus sign U+2212
// or an en dash gives "-3,5"); the blanks around it go. With
// Unknown a lone "." or "," is the decimal mark. A null QString when the text
// is not a number so written, or not one the table's conversion reads.
QString ToTableNumber(const QString &text, DecimalMark mark);

// Whether a text that came in quotes shows that its writer quotes numbers
// too: a number already in the table's form ("12,5"), or one with the minus
// sign U+2212, was not quoted to be kept as text, as only a number in
// another form would be ("1.5" where the decimal mark is a comma).
bool ShowsQuotedNumbers(const QString &quotedText, DecimalMark mark);

} // namespace numivo

#pragma once
// Text in records and fields as spreadsheets write it, in a file or on the
// clipboard: one record a line (CR LF, LF or CR), fields between separators,
// a field in double quotes holding separators, line breaks and doubled quotes.
#include <QString>
#include <QVector>

namespace numivo {

struct DelimitedField {
    QString text;
    bool quoted = false; // written between double quotes
};
using DelimitedRecord = QVector<DelimitedField>;

struct DelimitedText {
    QVector<DelimitedRecord> records;
    // A quote opened and never closed: the record and field (from 0) where it
    // opened, or -1. Only when quotes are strict.
    int unclosedRecord = -1;
    int unclosedField = -1;
    // Quotes out of place: inside a field not quoted, or text after a
    // closing quote. Where a quoted field holds the other candidate
    // separator, that separator leaves such quotes behind.
    int strayQuotes = 0;
};

// A separator of QChar() leaves every line one field. The last line end ends
// the last record; an empty text has no records. With strict quotes an
// unclosed quote is reported; otherwise its field is read as written.
DelimitedText SplitDelimited(const QString &text, QChar separator, bool strictQuotes);

} // namespace numivo

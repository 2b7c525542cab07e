#include "table/ForeignNumbers.h"

#include "core/Numbers.h"

namespace numivo {

namespace {

bool IsDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }
bool IsMark(QChar ch) { return ch == u',' || ch == u'.'; }
// Spreadsheets in Portugal group thousands with a no-break space, and
// typesetting with a thin one (narrow no-break, thin, figure space).
bool IsSpaceGroup(QChar ch)
{
    return ch == QChar(0x00A0) || ch == QChar(0x202F) || ch == QChar(0x2009) || ch == QChar(0x2007);
}
// Some spreadsheets write the minus sign U+2212 ("−3,50"), and text
// editors turn a hyphen into an en dash.
bool IsMinus(QChar ch) { return ch == u'-' || ch == QChar(0x2212) || ch == QChar(0x2013); }
bool IsSign(QChar ch) { return ch == u'+' || IsMinus(ch); }
// Blanks a cell's number may stand between: spaces, tabs, no-break spaces.
bool IsBlank(QChar ch) { return ch == u' ' || ch == u'\t' || IsSpaceGroup(ch); }

// A number's parts: sign, runs of digits between separators, exponent.
struct Shape {
    QString sign;
    QStringList runs;    // digits; the first may be empty (".5")
    QString separators;  // one between each two runs
    QString exponent;    // "E3", "e-2" or empty
};

// Blanks outside are left to the caller. False when the text is not digits
// and separators with an optional sign and exponent.
bool ReadShape(const QString &text, Shape &shape)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && IsSign(text[i]))
        shape.sign = IsMinus(text[i++]) ? u'-' : u'+';
    QString run;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const QChar ch = text[i];
        if (IsDigit(ch)) {
            run += ch;
            anyDigit = true;
        } else if (IsMark(ch) || IsSpaceGroup(ch)) {
            shape.runs << run;
            shape.separators += ch;
            run.clear();
        } else {
            break;
        }
    }
    shape.runs << run;
    if (!anyDigit)
        return false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        shape.exponent = text[i++];
        if (i < n && IsSign(text[i]))
            shape.exponent += IsMinus(text[i++]) ? u'-' : u'+';
        const qsizetype digits = i;
        while (i < n && IsDigit(text[i]))
            ++i;
        if (i == digits)
            return false;
        shape.exponent += text.mid(digits, i - digits);
    }
    return i == n;
}

QChar DecimalChar(DecimalMark mark) { return mark == DecimalMark::Point ? u'.' : u','; }

// Digits of the whole part and of the decimals when `decimal` is the decimal
// mark (QChar() for none) and every other separator groups thousands.
bool Split(const Shape &shape, QChar decimal, QString &whole, QString &decimals, bool &hasDecimals)
{
    const qsizetype count = shape.separators.size();
    qsizetype decimalAt = -1;
    QChar group;
    for (qsizetype k = 0; k < count; ++k) {
        const QChar sep = shape.separators[k];
        if (sep == decimal) {
            if (decimalAt >= 0)
                return false;
            decimalAt = k;
        } else {
            if (decimalAt >= 0 || (!group.isNull() && sep != group && !(IsSpaceGroup(sep) && IsSpaceGroup(group))))
                return false;
            group = sep;
        }
    }
    const qsizetype groups = decimalAt >= 0 ? decimalAt : count;
    // Thousands: one to three digits, then groups of three.
    if (groups > 0) {
        const int first = int(shape.runs[0].size());
        if (first < 1 || first > 3 || shape.runs[0][0] == u'0')
            return false;
        for (qsizetype k = 1; k <= groups; ++k)
            if (shape.runs[k].size() != 3)
                return false;
    }
    whole.clear();
    for (qsizetype k = 0; k <= groups; ++k)
        whole += shape.runs[k];
    hasDecimals = decimalAt >= 0;
    decimals = hasDecimals ? shape.runs[decimalAt + 1] : QString();
    return !whole.isEmpty() || !decimals.isEmpty();
}

// The text without the blanks around it.
struct Trimmed {
    qsizetype start = 0, end = 0;
    explicit Trimmed(const QString &text) : end(text.size())
    {
        while (start < end && IsBlank(text[start]))
            ++start;
        while (end > start && IsBlank(text[end - 1]))
            --end;
    }
};

} // namespace

DecimalMark DecimalMarkOf(const QString &text)
{
    const Trimmed t(text);
    Shape shape;
    if (!ReadShape(text.mid(t.start, t.end - t.start), shape))
        return DecimalMark::Unknown;
    const qsizetype commas = shape.separators.count(u','), points = shape.separators.count(u'.');
    DecimalMark told = DecimalMark::Unknown;
    if (commas && points) {
        // The last one is the decimal mark.
        const qsizetype lastComma = shape.separators.lastIndexOf(u','), lastPoint = shape.separators.lastIndexOf(u'.');
        told = lastPoint > lastComma ? DecimalMark::Point : DecimalMark::Comma;
    } else if (commas + points > 1) {
        // Repeated, it groups thousands.
        told = points ? DecimalMark::Comma : DecimalMark::Point;
    } else if (commas + points == 1) {
        const qsizetype at = shape.separators.indexOf(points ? u'.' : u',');
        const QString &before = shape.runs[at], &after = shape.runs[at + 1];
        // Three digits after one to three (not a lone zero) could be thousands.
        const bool couldGroup = after.size() == 3 && before.size() >= 1 && before.size() <= 3 && before != u"0"
            && shape.exponent.isEmpty();
        if (!couldGroup)
            told = points ? DecimalMark::Point : DecimalMark::Comma;
    }
    // Only a reading that holds counts.
    if (told != DecimalMark::Unknown && ToTableNumber(text, told).isNull())
        return DecimalMark::Unknown;
    return told;
}

DecimalMark DecideDecimalMark(const QStringList &texts)
{
    int commas = 0, points = 0;
    for (const QString &text : texts) {
        switch (DecimalMarkOf(text)) {
        case DecimalMark::Comma: ++commas; break;
        case DecimalMark::Point: ++points; break;
        case DecimalMark::Unknown: break;
        }
    }
    if (!commas && !points)
        return DecimalMark::Unknown;
    return points > commas ? DecimalMark::Point : DecimalMark::Comma;
}

QString ToTableNumber(const QString &text, DecimalMark mark)
{
    const Trimmed t(text);
    Shape shape;
    if (t.start == t.end || !ReadShape(text.mid(t.start, t.end - t.start), shape))
        return {};
    QChar decimal;
    if (mark != DecimalMark::Unknown) {
        decimal = DecimalChar(mark);
    } else {
        const qsizetype commas = shape.separators.count(u','), points = shape.separators.count(u'.');
        if (commas + points > 1)
            return {};
        if (commas + points == 1)
            decimal = commas ? u',' : u'.';
    }
    QString whole, decimals;
    bool hasDecimals = false;
    if (!Split(shape, decimal, whole, decimals, hasDecimals))
        return {};
    QString number = shape.sign + whole;
    if (hasDecimals)
        number += u',' + decimals;
    number += shape.exponent;
    Extended value;
    if (!TryStrToFloat(number, value))
        return {};
    return number;
}

bool ShowsQuotedNumbers(const QString &quotedText, DecimalMark mark)
{
    const QString number = ToTableNumber(quotedText, mark);
    if (number.isNull())
        return false;
    const Trimmed t(quotedText);
    return number == quotedText || quotedText[t.start] == QChar(0x2212);
}

} // namespace numivo

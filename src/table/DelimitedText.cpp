#include "table/DelimitedText.h"

namespace numivo {

namespace {

bool IsLineEnd(QChar ch) { return ch == u'\r' || ch == u'\n'; }

// Past a line end at pos (CR LF counts as one).
qsizetype SkipLineEnd(const QString &text, qsizetype pos)
{
    if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n')
        return pos + 2;
    return pos + 1;
}

} // namespace

DelimitedText SplitDelimited(const QString &text, QChar separator, bool strictQuotes)
{
    DelimitedText result;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    DelimitedRecord record;
    auto isEnd = [&](qsizetype at) {
        return at >= n || (!separator.isNull() && text[at] == separator) || IsLineEnd(text[at]);
    };
    while (pos < n) {
        DelimitedField field;
        bool read = false;
        if (text[pos] == u'"') {
            // A closing quote is one followed by a separator or a line end;
            // a doubled quote stands for one.
            QString quoted;
            qsizetype at = pos + 1;
            bool closed = false;
            while (at < n) {
                if (text[at] == u'"') {
                    if (at + 1 < n && text[at + 1] == u'"') {
                        quoted += u'"';
                        at += 2;
                        continue;
                    }
                    closed = true;
                    ++at;
                    break;
                }
                quoted += text[at++];
            }
            if (closed) {
                // Anything between the closing quote and the separator is kept
                // after the quoted text, as spreadsheets read it.
                if (!isEnd(at))
                    ++result.strayQuotes;
                while (!isEnd(at))
                    quoted += text[at++];
                field = {quoted, true};
                pos = at;
                read = true;
            } else if (strictQuotes) {
                result.unclosedRecord = int(result.records.size());
                result.unclosedField = int(record.size());
                record << DelimitedField{quoted, true};
                result.records << record;
                return result;
            }
        }
        if (!read) {
            const qsizetype start = pos;
            while (!isEnd(pos))
                ++pos;
            field.text = text.mid(start, pos - start);
            if (field.text.contains(u'"'))
                ++result.strayQuotes;
        }
        record << field;
        if (pos >= n)
            break;
        if (IsLineEnd(text[pos])) {
            result.records << record;
            record.clear();
            pos = SkipLineEnd(text, pos);
            continue;
        }
        // A separator: a field follows, empty when the line or text ends here.
        ++pos;
        if (pos >= n || IsLineEnd(text[pos])) {
            record << DelimitedField{};
            if (pos >= n)
                break;
            result.records << record;
            record.clear();
            pos = SkipLineEnd(text, pos);
        }
    }
    if (!record.isEmpty())
        result.records << record;
    return result;
}

} // namespace numivo

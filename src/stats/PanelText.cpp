/*
 * Cuts a text into panel lines in three passes: characters into words, words into units held
 * together by their operators, and units packed into lines for as long as they fit. Brackets are
 * tracked by depth, so a nested pair stays in one word.
 */
#include "stats/PanelText.h"

namespace numivo {

namespace {

bool IsOperator(const QString &word)
{
    static const QStringList operators{QStringLiteral("="), QStringLiteral("+"), QStringLiteral("-"),
                                       QStringLiteral("/"), QStringLiteral("×")};
    return operators.contains(word);
}

// Words split at blanks, each operator going on with the word after it.
QStringList Glued(const QStringList &words)
{
    QStringList glued;
    for (const QString &w : words) {
        if (!glued.isEmpty() && IsOperator(glued.last()))
            glued.last() += u' ' + w;
        else
            glued << w;
    }
    return glued;
}

} // namespace

QStringList PanelWrapped(const QString &text, const QString &indent, bool indentFirst)
{
    QStringList words;
    QString word;
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        if (c == u' ' && depth <= 0) {
            words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    words << word;
    QStringList units;
    for (const QString &unit : Glued(words)) {
        // A unit too long for one line is split again at each blank, inside brackets too; a piece
        // that is still too long gets a line of its own.
        if (indent.size() + unit.size() > PanelWidth)
            units << Glued(unit.split(u' '));
        else
            units << unit;
    }
    QStringList lines;
    QString line = indentFirst ? indent : QString();
    for (const QString &w : units) {
        // A line holding only its indent takes the next unit with no joining blank, so no blank
        // line comes out before a long unit.
        if (line.trimmed().isEmpty())
            line += w;
        else if (line.size() + 1 + w.size() <= PanelWidth)
            line += u' ' + w;
        else {
            lines << line;
            line = indent + w;
        }
    }
    lines << line;
    return lines;
}

} // namespace numivo

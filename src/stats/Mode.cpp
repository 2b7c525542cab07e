/*
 * Finds the rows with the highest count in one pass and words the result for the panel. An empty
 * list of rows means there is no mode, yet the count is kept because the message quotes it.
 */
#include "stats/Mode.h"

namespace numivo {

namespace {

QString Times(qint64 count)
{
    return count == 1 ? QStringLiteral("1 vez") : QStringLiteral("%1 vezes").arg(count);
}

// Lines are kept short: the panel is narrow.
constexpr int LineLength = 34;

} // namespace

Modes ModesOf(const Distribution &distribution)
{
    Modes modes;
    int occurring = 0; // rows that occur at all
    for (int i = 0; i < distribution.rows.size(); ++i) {
        const qint64 count = distribution.rows[i].count;
        if (count > 0)
            ++occurring;
        // A higher count discards the rows gathered so far; an equal one joins them. The test for
        // above 0 keeps rows of frequency 0 out while the highest count is still 0.
        if (count > modes.count) {
            modes.count = count;
            modes.rows = {i};
        } else if (count == modes.count && count > 0) {
            modes.rows << i;
        }
    }
    // Counts 2, 2, 0 give no mode: both rows that occur are tied. A single occurring value remains
    // the mode, however often it occurs.
    if (occurring > 1 && modes.rows.size() == occurring)
        modes.rows.clear();
    return modes;
}

QStringList ModeLines(const Distribution &distribution)
{
    const Modes modes = ModesOf(distribution);
    if (modes.rows.isEmpty())
        return {QStringLiteral("moda: não há, todos os valores"),
                QStringLiteral("ocorrem ") + Times(modes.count) + QStringLiteral(".")};
    if (modes.rows.size() == 1)
        return {QStringLiteral("moda: ") + distribution.rows[modes.rows[0]].label + QStringLiteral(" (")
                + Times(modes.count) + QStringLiteral(")")};
    QStringList lines{QStringLiteral("modas (") + Times(modes.count) + QStringLiteral(" cada):")};
    QString line = QStringLiteral("  ");
    for (int j = 0; j < modes.rows.size(); ++j) {
        // The semicolon is part of the item, so it counts towards the line's length.
        const QString item = distribution.rows[modes.rows[j]].label + (j + 1 < modes.rows.size() ? QStringLiteral(";") : QString());
        // A size above 2 means the line holds more than its indent, so an item too long for any
        // line still gets one to itself. At 30 characters, an item of 3 fits with its space (34)
        // and one of 4 wraps.
        if (line.size() > 2 && line.size() + 1 + item.size() > LineLength) {
            lines << line;
            line = QStringLiteral("  ");
        }
        line += (line.size() > 2 ? QStringLiteral(" ") : QString()) + item;
    }
    lines << line;
    return lines;
}

} // namespace numivo

/*
 * Turns a distribution already read from the table into lines of text for the panel, with
 * percentages worked out in integers. FrequencyTableCommand reads the selected columns,
 * FrequencyTableLines sets out headings, rows, mode and look-alike categories in that order, and
 * FrequencyRows supplies the figures. No state is kept between calls. The total must be above 0,
 * since it divides every percentage.
 */
#include "stats/FrequencyTable.h"
#include "stats/Categories.h"
#include "stats/Mode.h"

namespace numivo {

// Adding total before dividing by 2·total rounds a half up: 1 of 3 with whole 100 is (2000 + 3) /
// 6 = 333, written 33,3.
qint64 RoundedTenths(qint64 count, qint64 total, qint64 whole)
{
    // count <= total <= 2^31 and whole <= 3600: no overflow in 64 bits.
    return (2 * count * whole * 10 + total) / (2 * total);
}

QString TenthsText(qint64 tenths)
{
    return QString::number(tenths / 10) + QLatin1Char(',') + QString::number(tenths % 10);
}

QVector<FrequencyRow> FrequencyRows(const Distribution &distribution)
{
    QVector<FrequencyRow> rows;
    qint64 cumulative = 0;
    for (const Tally &tally : distribution.rows) {
        // Each cumulative percentage comes from the running count, not from adding rounded ones:
        // three rows of 1 in 3 give 333, 667 and 1000, where adding 333 three times would stop at
        // 999.
        cumulative += tally.count;
        rows.append({tally.label, tally.count, cumulative, RoundedTenths(tally.count, distribution.total, 100),
                     RoundedTenths(cumulative, distribution.total, 100)});
    }
    return rows;
}

QStringList LookAlikeLines(const Distribution &distribution)
{
    if (!distribution.categories)
        return {};
    QStringList labels;
    for (const Tally &tally : distribution.rows)
        labels << tally.label;
    return LookAlikeCategoryLines(labels);
}

QStringList DistributionColumnLines(const Distribution &distribution)
{
    if (distribution.columns.size() < 2)
        return distribution.columns;
    return {QStringLiteral("valores: ") + distribution.columns[0],
            QStringLiteral("frequências: ") + distribution.columns[1]};
}

QStringList FrequencyTableLines(const Distribution &distribution)
{
    const QChar tab = QLatin1Char('\t');
    QStringList lines{QString(34, QLatin1Char('-')), QStringLiteral("Tabela de frequências")};
    lines << DistributionColumnLines(distribution);
    lines << QStringLiteral("n = ") + QString::number(distribution.total);
    lines << QStringList{QStringLiteral("xi"), QStringLiteral("ni"), QStringLiteral("fi (%)"), QStringLiteral("Ni"),
                         QStringLiteral("Fi (%)")}.join(tab);
    // A tab inside a label would open an extra cell and shift the row, so it becomes a space, on a
    // copy because the row is const.
    for (const FrequencyRow &row : FrequencyRows(distribution))
        lines << QString(row.label).replace(tab, QLatin1Char(' ')) + tab + QString::number(row.ni) + tab + TenthsText(row.fiTenths) + tab
                + QString::number(row.cumulative) + tab + TenthsText(row.cumulativeTenths);
    lines << ModeLines(distribution);
    lines << LookAlikeLines(distribution);
    return lines;
}

StatResult FrequencyTableCommand(const DataTable &table, int code, Beeper &beeper, InfoPanel &panel)
{
    Distribution distribution;
    StatResult ending;
    // When the reading fails, ending already holds the result to hand back.
    if (!ReadSelectedDistribution(table, code, true, beeper, panel, distribution, ending))
        return ending;
    for (const QString &line : FrequencyTableLines(distribution))
        panel.appendLine(line);
    return {StatResult::Show::Nothing, 0, true};
}

} // namespace numivo

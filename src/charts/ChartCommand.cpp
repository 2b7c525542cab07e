/*
 * Turns the ticked boxes into a column selection, checks it before a chart reads the table, and
 * words the captions. The selection from TickedColumns feeds both the checks and the texts. The
 * texts use the first column without testing it, so they belong after a check has passed.
 */
#include "charts/ChartCommand.h"
#include "table/ColumnChecks.h"

namespace numivo {

// Columns count from 1 and ticks from 0. Boxes 1 and 3 ticked give count 2, first 1, second 3.
ChartSelection TickedColumns(const ColumnTicks &ticks)
{
    ChartSelection selection;
    for (int column = 1; column <= 3; ++column) {
        if (!ticks[column - 1])
            continue;
        ++selection.count;
        if (!selection.first)
            selection.first = column;
        else if (!selection.second)
            selection.second = column;
    }
    // The loop has left 2 here; clearing it keeps a nonzero second meaning exactly two ticks.
    if (selection.count == 3)
        selection.second = 0;
    return selection;
}

bool CheckValueColumns(const DataTable &table, const ChartSelection &selection, const QString &threeTickedLine,
                       bool beepOnLengths, Beeper &beeper, InfoPanel &panel)
{
    if (selection.count == 3) {
        RefuseChart(beeper, panel, threeTickedLine);
        return false;
    }
    if (selection.count == 0) {
        RefuseChart(beeper, panel, QStringLiteral("Tem que seleccionar, pelo menos, 1 coluna."));
        return false;
    }
    // From here one or two columns are ticked, and b is 0 when there is no frequency column.
    const int a = selection.first, b = selection.second;
    if (ReportColumnStatus(1, ValidateColumn(table, a), beeper, panel) > 0)
        return false;
    if (!b)
        return true;
    if (ReportColumnStatus(2, ValidateColumn(table, b), beeper, panel) > 0)
        return false;
    // Compared only once both columns have passed their own checks. RefuseChart is not used
    // because it would beep regardless of beepOnLengths.
    if (CountColumnEntries(table, a) != CountColumnEntries(table, b)) {
        if (beepOnLengths)
            beeper.beep();
        panel.appendLine(QStringLiteral("As duas colunas têm que ter o mesmo nº de entradas..."));
        return false;
    }
    return true;
}

bool OneVariableTicks(const ChartSelection &selection, Beeper &beeper, InfoPanel &panel)
{
    if (selection.count == 3)
        RefuseChart(beeper, panel, QStringLiteral("Só pode seleccionar, no máximo, 2 colunas."));
    else if (selection.count == 0)
        RefuseChart(beeper, panel, QStringLiteral("Tem que seleccionar, pelo menos, 1 coluna."));
    return selection.count == 1 || selection.count == 2;
}

bool ReadTickedDistribution(const DataTable &table, const ChartSelection &selection, bool categoriesAllowed,
                            Beeper &beeper, InfoPanel &panel, Distribution &distribution)
{
    // The columns' checks tell the first cell in the way, by its row.
    return OneVariableTicks(selection, beeper, panel)
        && ReadDistribution(table, selection.first, selection.second, categoriesAllowed, beeper, panel, distribution);
}

QStringList ValueColumnParts(const DataTable &table, const ChartSelection &selection)
{
    // A lone column needs no label to tell values from frequencies. Row 0 holds the title.
    if (!selection.second)
        return {table.cell(selection.first, 0)};
    return {QStringLiteral("valores: ") + table.cell(selection.first, 0),
            QStringLiteral("frequências: ") + table.cell(selection.second, 0)};
}

QString ValuesSubject(const DataTable &table, const ChartSelection &selection)
{
    QStringList titles{table.cell(selection.first, 0)};
    if (selection.second)
        titles << table.cell(selection.second, 0);
    return ValuesSubject(titles);
}

QString ValuesSubject(const QStringList &titles)
{
    // An empty list gives an empty string, and one title stands alone.
    if (titles.size() < 2)
        return titles.value(0);
    return titles[0] + QStringLiteral(" (frequências em ") + titles[1] + QLatin1Char(')');
}

QString ChartDescription(const QString &title, const QStringList &parts)
{
    return parts.isEmpty() ? title : title + QStringLiteral(" — ") + parts.join(QStringLiteral("; "));
}

ChartResult RefuseChart(Beeper &beeper, InfoPanel &panel, const QString &line)
{
    beeper.beep();
    panel.appendLine(line);
    // The empty result has a null picture, so drawn() is false. The checks above ignore it and
    // return their own bool.
    return {};
}

} // namespace numivo

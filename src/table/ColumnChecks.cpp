/*
 * Decides whether a column can be used for arithmetic and tells the user what is wrong with it.
 * One function turns the cells into a three-character status, and another turns that status into
 * beeps, panel lines and a code. Both the check and its callers depend on the same count of filled
 * cells.
 */
#include "table/ColumnChecks.h"

#include "core/Numbers.h"

namespace numivo {

namespace {

// A status too short for the position counts as not having the mark.
bool At(const QString &status, int position, QChar code)
{
    return position < status.size() && status[position] == code;
}

} // namespace

QString ValidateColumn(const DataTable &grid, int column)
{
    QString status = QStringLiteral("000");
    const int n = CountColumnEntries(grid, column);
    if (n == 0) {
        // An empty column gives "100" and the later tests are skipped.
        status[0] = u'1';
        return status;
    }
    // Rows 1 to n by position: an empty cell among them is invalid, and
    // values below row n are never looked at.
    for (int r = 1; r <= n; ++r) {
        Extended value = 0;
        if (!TryStrToFloat(grid.cell(column, r), value))
            status[1] = u'2';
        else if (value < 0) // minus zero is not below zero
            status[2] = u'3';
    }
    return status;
}

int ReportColumnStatus(int mode, const QString &status, Beeper &beeper, InfoPanel &panel)
{
    // Each problem found is reported, and the last one sets the code: "023" gives 3 in mode 2, but
    // 2 in mode 1.
    int result = 0;
    auto report = [&](const QString &line, int code) {
        beeper.beep();
        panel.appendLine(line);
        result = code;
    };
    if (At(status, 0, u'1'))
        report(QStringLiteral("A coluna seleccionada tem que ter, pelo menos, uma entrada."), 1);
    if (At(status, 1, u'2'))
        report(QStringLiteral("A coluna seleccionada tem valores inválidos."), 2);
    if (mode > 1 && At(status, 2, u'3'))
        report(QStringLiteral("A coluna seleccionada não pode ter valores negativos."), 3);
    return result;
}

int CountColumnEntries(const DataTable &grid, int column)
{
    int n = 0;
    for (int r = 1; r <= DataRows; ++r)
        if (!grid.cell(column, r).isEmpty())
            ++n;
    return n;
}

} // namespace numivo

#include "stats/Categories.h"
#include "table/ColumnChecks.h"

#include <QCollator>
#include <QLocale>

namespace numivo {

QString CategoryText(const QString &cell) { return cell.trimmed(); }

bool CategoryLess(const QString &a, const QString &b)
{
    // Built once: opening the collation costs more than sorting a column.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Portugal));
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setNumericMode(true);
        return c;
    }();
    const int order = collator.compare(a, b);
    if (order != 0)
        return order < 0;
    return a < b;
}

bool CategoryColumnUsable(const DataTable &table, int column, Beeper &beeper, InfoPanel &panel)
{
    const int n = CountColumnEntries(table, column);
    QString status = QStringLiteral("000");
    if (n == 0)
        status[0] = u'1';
    // A blank cell inside rows 1 to n is a gap, as it is for numbers.
    for (int r = 1; r <= n; ++r)
        if (CategoryText(table.cell(column, r)).isEmpty())
            status[1] = u'2';
    return ReportColumnStatus(1, status, beeper, panel) == 0;
}

} // namespace numivo

#include "stats/Categories.h"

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

} // namespace numivo

/*
 * Keeps one program-wide list of column titles, replaced as a whole by each caller, and builds the
 * spoken name from it.
 */
#include "ui/platform/ColumnNames.h"

namespace numivo {

namespace {
QStringList &Titles()
{
    static QStringList titles;
    return titles;
}
} // namespace

void SetColumnTitles(const QStringList &titles) { Titles() = titles; }

QString SpokenColumnName(int column)
{
    const QString number = QStringLiteral("Coluna %1").arg(column);
    const QStringList &titles = Titles();
    // Columns count from 1; 0, or one past the list, has no title.
    const QString title = column >= 1 && column <= titles.size() ? titles[column - 1].trimmed() : QString();
    if (title.isEmpty() || title == number)
        return number;
    return number + QStringLiteral(": ") + title;
}

} // namespace numivo

/*
 * Trims table cells to category names, orders those names by Portuguese collation, and words a
 * warning for names that differ only in accents or capitals. The folded form serves only as a
 * grouping key; the warnings quote the names as given.
 */
#include "stats/Categories.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

namespace numivo {

QString CategoryText(const QString &cell) { return cell.trimmed(); }

bool CategoryLess(const QString &a, const QString &b)
{
    // Built once: opening the collation costs more than sorting a column.
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Portugal));
        c.setCaseSensitivity(Qt::CaseSensitive);
        // Digit runs compare by value, so "2" sorts before "10".
        c.setNumericMode(true);
        return c;
    }();
    const int order = collator.compare(a, b);
    if (order != 0)
        return order < 0;
    // Numeric collation ties "1" with "01"; comparing code units keeps different texts from
    // counting as equivalent.
    return a < b;
}

namespace {

// The letters without accents or capitals: "Não" and "nao" give the same.
QString Folded(const QString &text)
{
    QString bare;
    // Decomposition splits "ã" into "a" and a combining tilde, which is then dropped.
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare.toCaseFolded();
}

QString Quoted(const QString &text) { return u'\'' + text + u'\''; }

} // namespace

// Expects distinct categories: a repeated one would be reported as its own look-alike.
QStringList LookAlikeCategoryLines(const QStringList &categories)
{
    // Groups in the order of their first category.
    QStringList keys;
    QHash<QString, QStringList> groups;
    for (const QString &category : categories) {
        const QString key = Folded(category);
        if (!groups.contains(key))
            keys << key;
        groups[key] << category;
    }
    QStringList lines;
    for (const QString &key : keys) {
        const QStringList &group = groups[key];
        if (group.size() < 2)
            continue;
        QStringList quoted;
        for (const QString &category : group)
            quoted << Quoted(category);
        const QString last = quoted.takeLast();
        lines << quoted.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last
                + QStringLiteral(" contam como categorias diferentes.");
    }
    return lines;
}

} // namespace numivo

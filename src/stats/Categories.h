#pragma once
// Text values read as categories ("Azul", "Verde"): a column whose entries are
// not all numbers. Each category is the cell's text without its outer blanks;
// categories are ordered as a Portuguese dictionary orders words.
#include "core/Report.h"
#include "table/DataTable.h"
#include <QStringList>
#include <QString>

namespace numivo {

// The category a cell holds.
QString CategoryText(const QString &cell);

// Dictionary order (Portuguese, Portugal): accents and case count only between
// words that are otherwise the same, numbers inside words by their value;
// distinct texts never tie.
bool CategoryLess(const QString &a, const QString &b);

// Categories that differ only in capitals or accents are counted apart; one
// line for each such group says so: "'sim', 'Sim' e 'SIM' contam como
// categorias diferentes.". `categories` in dictionary order; none when no
// two are alike.
QStringList LookAlikeCategoryLines(const QStringList &categories);

} // namespace numivo

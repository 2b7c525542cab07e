#pragma once
// How a screen reader names a data column: "Coluna 1", and "Coluna 1: Notas"
// once the column has a title of its own. The window keeps the titles
// current; the check boxes and dialogs that name columns ask here.
#include <QString>
#include <QStringList>

namespace numivo {

void SetColumnTitles(const QStringList &titles);
QString SpokenColumnName(int column);

} // namespace numivo

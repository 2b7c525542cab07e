#pragma once
// The fonts the windows ask for by their Windows names; the mapping itself
// lives with the charts, which draw with the same fonts.
#include <QFont>
#include <QString>

namespace numivo {

QFont UiFont(const QString &name, int height, bool bold = false);

// "Symbol" shows Greek letters for Latin ones; Unicode says so directly.
QString SymbolText(const QString &latin);

} // namespace numivo

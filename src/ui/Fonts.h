#pragma once
// The fonts the windows ask for by their Windows names, mapped to fonts a
// Debian machine has. Height is the character cell height (ascent + descent)
// in pixels.
#include <QFont>
#include <QString>

namespace numivo {

QFont UiFont(const QString &name, int height, bool bold = false);

// "Symbol" shows Greek letters for Latin ones; Unicode says so directly.
QString SymbolText(const QString &latin);

} // namespace numivo

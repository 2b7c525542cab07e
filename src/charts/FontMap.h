#pragma once
// The fonts the program asks for by their Windows names, mapped to fonts a
// Debian machine has. Height is the character cell height (ascent + descent)
// in pixels.
#include <QFont>
#include <QString>

namespace numivo {

// "MS Sans Serif", "System" and anything else give Liberation Sans;
// "Times New Roman" and "Symbol" give Liberation Serif, at the largest pixel
// size whose cell still fits the asked height.
QFont MappedFont(const QString &name, int height, bool bold = false);

} // namespace numivo

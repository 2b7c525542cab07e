#pragma once
// Lines of the narrow information panel: how many characters it shows, and
// a text cut into such lines where an explanation reads best.
#include <QString>
#include <QStringList>

namespace numivo {

// As many characters as the narrow panel shows.
inline constexpr int PanelWidth = 36;

// The text cut into lines of the panel, at blanks outside brackets, so that
// "(x(4) + x(5))/2" stays whole unless it is longer than a line; an operator
// (=, +, -, /, ×) goes on with what follows it, and a line that goes on
// starts with `indent` (the first one too when `indentFirst`).
QStringList PanelWrapped(const QString &text, const QString &indent = QString(), bool indentFirst = false);

} // namespace numivo

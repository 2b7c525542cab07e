#pragma once
// The fonts the windows ask for by their Windows names; the mapping itself
// lives with the charts, which draw with the same fonts.
#include <QFont>
#include <QString>

class QLabel;

namespace numivo {

QFont UiFont(const QString &name, int height, bool bold = false);

// Draws the label's letters closer together, never more than a pixel, until its
// text fits the label's width: the substitute fonts run a little wider than
// those the windows were laid out with.
void FitTextToWidth(QLabel *label);

// "Symbol" shows Greek letters for Latin ones and "≈" for "»"; Unicode says
// so directly.
QString SymbolText(const QString &latin);

} // namespace numivo

#pragma once
// The fonts the windows ask for by their Windows names; the mapping itself
// lives with the charts, which draw with the same fonts.
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace numivo {

QFont UiFont(const QString &name, int height, bool bold = false);

// Draws the label's letters closer together, never more than a pixel, until its
// text fits the label's width: the substitute fonts run a little wider than
// those the windows were laid out with.
void FitTextToWidth(QLabel *label);

// Gives the widget its font at its first paint: a font is measured when it is
// made, so controls that the first window does not show wait with theirs.
void SetUiFontOnFirstPaint(QWidget *widget, const QString &name, int height, bool bold = false);
// Gives the widget now the font it would get at its first paint, if it is still
// waiting for it: for a text box that is written to before it is ever shown.
void ApplyFirstPaintFont(QWidget *widget);

// "Symbol" shows Greek letters for Latin ones and "≈" for "»"; Unicode says
// so directly.
QString SymbolText(const QString &latin);

} // namespace numivo

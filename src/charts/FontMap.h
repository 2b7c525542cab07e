#pragma once
// The fonts the program asks for by their Windows names, mapped to the faces
// it carries. Height is the character cell height (ascent + descent) in
// pixels.
#include "charts/TextFace.h"

#include <QFont>
#include <QString>
#include <functional>

namespace numivo {

// The carried face a Windows font name stands for, at the largest pixel size
// whose cell still fits the height: "Times New Roman" and "Symbol" give the
// serif face, "Courier New" the fixed-pitch one, any other name the
// sans-serif one.
FaceSize MappedFace(const QString &name, int height, bool bold = false);

// That face and size as a Qt font, for widgets: the carried face under its
// family of its own ("Numivo Sans", "Numivo Serif", "Numivo Mono"), whatever
// the system has.
QFont MappedFont(const QString &name, int height, bool bold = false);

// The largest pixel size from `largest` down to `smallest` whose measure stays
// within `limit`; `smallest` when none does, `largest` when it is not above
// `smallest`. The measure grows with the size, so one measurement scaled by the
// ratio lands on or next to the answer and a step or two confirm it: every
// measurement builds a font engine, which one-pixel steps from the top pay for
// many times over.
int FitPixelSize(int largest, int smallest, qreal limit, const std::function<qreal(int)> &measure);

// Pixel size at which `text` in `font` is at most `width` wide, by FitPixelSize.
int FitTextWidth(QFont font, const QString &text, qreal width, int largest, int smallest);

} // namespace numivo

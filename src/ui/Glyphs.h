#pragma once
// The pictures of the picture buttons, drawn by the program. Each icon has an
// enabled look and a greyed, embossed disabled look.
#include <QIcon>
#include <QRect>
#include <QSize>

class QPushButton;
class QWidget;

namespace numivo {

enum class Glyph {
    Modes,       // statistics and charts: the mode key
    Mean,        // x with a bar over it
    ClearColumn, // a table column crossed out
    Sort,        // bars in ascending order with an arrow
    ClearChart,  // a chart crossed out
    Scatter,
    Line,
    Bars,
    Histogram,
    Ok,          // green tick
    Cancel,      // red cross
};

QIcon GlyphIcon(Glyph glyph, QSize size);

// A dialog's push button with its tick or cross picture, named and placed.
QPushButton *GlyphButton(QWidget *parent, const char *name, Glyph glyph, const QString &caption, const QRect &place);

} // namespace numivo

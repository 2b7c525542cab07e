#pragma once
// The pictures of the picture buttons, drawn by the program. Each icon has an
// enabled look and a greyed, embossed disabled look.
#include <QIcon>
#include <QRect>
#include <QSize>

class QAbstractButton;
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
    SampleDeviation,     // a blue S with the subscript n-1
    PopulationDeviation, // a blue S with the subscript n
};

// Drawn on demand, when a button first shows it, never at creation.
QIcon GlyphIcon(Glyph glyph, QSize size);

// How many glyph pictures have been drawn so far, for the start-up checks.
int GlyphPicturesDrawn();

// A dialog's push button with its tick or cross picture, named and placed.
enum class Drawn { Now, WhenShown };
QPushButton *GlyphButton(QWidget *parent, const char *name, Glyph glyph, const QString &caption, const QRect &place,
                         Drawn drawn = Drawn::Now);

// Gives the button its picture when it is first shown, so windows created at
// start-up draw nothing until they are used.
void SetGlyphWhenShown(QAbstractButton *button, Glyph glyph, QSize size);

} // namespace numivo

#pragma once
// Texts as a screen reader should say them: words, not layout. What the
// screen shows keeps its characters; only what is spoken changes.
#include <QString>

namespace numivo {

// A number as the display shows it ("19,5", "20,", "Divisão por zero,"):
// without the display's trailing comma, long figures rounded for speech.
QString SpokenDisplay(const QString &displayed);

// A line of text for speech: separator lines say nothing, tabs become pauses,
// symbols become words ("xᵢ" is "x índice i", "x̄" is "x barra"), and a figure
// of more than six significant digits, a repeat of one on screen, is rounded
// ("cerca de 13,3333"); one in the E notation is said as a power of ten.
QString SpokenLine(const QString &line);

} // namespace numivo

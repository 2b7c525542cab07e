#pragma once
// What a chart tells of itself to someone who cannot see it: one sentence for
// the whole chart, its elements in the order they are explored and heard
// (bars, classes, points in x order, the five marks of each box, sectors),
// each with its spoken sentence and the value its tone follows, and the
// chart's numbers as a table. Each chart fills it where it is drawn.
#include "core/Numbers.h"
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace numivo {

struct ChartElement {
    QString sentence;             // "Barra 3 de 5: 11,5, frequência 2, 40 %"
    std::optional<Extended> tone; // the value its pitch follows; none: heard as silence
    std::optional<double> pan;    // 0 left to 1 right; none: by its place in the order
    QRect area;                   // where it lies in the picture, for the helper's mark
};

struct ChartAccount {
    QString description; // "Gráfico de barras de Notas: 5 valores, de 7 a 15; …"
    QVector<ChartElement> elements;
    // The values the tones' pitch spans, lowest to highest, so equal values
    // sound equal; none: the tones' own lowest and highest.
    std::optional<Extended> toneLow, toneHigh;
    // "Ver como tabela": headings and rows, the numbers in full.
    QStringList headings;
    QVector<QStringList> rows;

    bool isEmpty() const { return description.isEmpty() && elements.isEmpty(); }
};

// A number as a screen reader says it: three significant digits, the whole
// part kept, the decimal comma ("11,5", "7,33", "12346", "0,0123", "-2"),
// rounded half away from zero on its decimal digits ("12,25" is "12,3").
QString SpokenNumber(Extended value);
// Numbers said in order, as SpokenNumber says them, or all as written
// (`written`, the general number text of each) when rounding for speech would
// make two different ones sound alike (12,35 and 12,4 both "12,4").
QStringList SpokenApart(const QVector<Extended> &values, const QStringList &written);
// The same from the value and its general number text, made already.
QString SpokenNumber(Extended value, const QString &written);
// "40 %", "33,3 %".
QString SpokenPercent(Extended percent);
// "1 valor", "5 valores": the count and the word in the singular or plural.
QString CountOf(qint64 count, const QString &one, const QString &many);
// "a", "a e b", "a, b e c".
QString SpokenList(const QStringList &items);
// A place on the picture's width as a stereo place, 0 left to 1 right.
double PanAt(int x, int width);

} // namespace numivo

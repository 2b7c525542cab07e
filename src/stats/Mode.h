#pragma once
// The mode: the values (or categories) that occur most often. There is none
// when two or more distinct values all occur equally often.
#include "stats/Distribution.h"
#include <QStringList>
#include <QVector>

namespace numivo {

struct Modes {
    QVector<int> rows; // indices into the distribution's rows, in its order; empty: no mode
    qint64 count = 0;  // how often each occurs
};
Modes ModesOf(const Distribution &distribution);

// "moda: 3 (2 vezes)", "modas (2 vezes cada):" with the values on short
// lines, or that there is none.
QStringList ModeLines(const Distribution &distribution);

} // namespace numivo

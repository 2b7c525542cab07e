#pragma once
// Outliers as the secundário marks them in a box plot: the fences
// Q1 − 1,5·AIQ and Q3 + 1,5·AIQ (AIQ = Q3 − Q1), the whiskers to the most
// extreme data within them, and each datum beyond them. A datum on a fence
// is within; the comparison is made exactly on the data's digits.
#include "core/Numbers.h"
#include "stats/Distribution.h"
#include "stats/Quartiles.h"

#include <QStringList>
#include <QVector>

namespace numivo {

struct Fences {
    Extended iqr = 0;                         // AIQ = Q3 − Q1
    Extended lower = 0, upper = 0;            // Q1 − 1,5·AIQ, Q3 + 1,5·AIQ
    Extended lowWhisker = 0, highWhisker = 0; // the smallest and largest data within them
    QVector<Tally> below, above;              // the distinct data beyond, increasing, with their counts
    bool any() const { return !below.isEmpty() || !above.isEmpty(); }
};

// Of numbers (not categories), n of at least 1.
Fences FencesOf(const Distribution &distribution, QuartileRule rule);

// The panel's lines: AIQ, both fences, the whiskers' ends and the outliers
// ("valores atípicos: 30; 45 (2 vezes)") in lines of at most 36 characters.
QStringList FenceLines(const Fences &fences);

} // namespace numivo

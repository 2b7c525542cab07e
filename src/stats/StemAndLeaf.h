#pragma once
// The stem-and-leaf diagram ("diagrama de caule-e-folhas") of one column, or
// of two back to back (the first column's leaves to the left). The leaf is
// the last digit of the finest decimal place the data use (the units digit
// for whole numbers), the stem what comes before it; leaves in increasing
// order, every stem from the smallest to the largest shown, empty or not.
#include "core/DecimalDifference.h"
#include "core/Report.h"
#include "stats/Statistics.h"
#include "table/DataTable.h"
#include <QStringList>
#include <QVector>

namespace numivo {

// More stems than this do not read as a diagram in the panel.
inline constexpr int MaxStems = 30;

struct StemAndLeafDiagram {
    QStringList lines; // the diagram, for a fixed-pitch font: stems in line, "|" under "|"
    QString key;       // "caule 12 | folha 5 = 12,5", from the smallest datum
    QString leafUnit;  // "1", "0,1"
};

// The diagram of one side (`right` empty) or two; false with the lines of
// the refusal when the data have too many digits or need too many stems.
bool BuildStemAndLeaf(const QVector<DecimalParts> &left, const QVector<DecimalParts> &right,
                      StemAndLeafDiagram &diagram, QStringList &refusal);

// "Diagrama de caule-e-folhas" with the code of "Seleccione": one column, or
// two back to back; three are refused, a cancelled dialog does nothing.
// Diagram lines go to the panel through appendFixedLine.
StatResult StemAndLeafCommand(const DataTable &table, int code, Beeper &beeper, InfoPanel &panel);

} // namespace numivo

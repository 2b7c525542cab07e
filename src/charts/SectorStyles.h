#pragma once
// How the sectors of a pie chart tell apart: the colours of the Okabe–Ito
// palette, which readers with any common colour-vision deficiency still tell
// apart, each with a hatch of its own, so a grey print keeps them apart too.
// Black, the palette's eighth colour, is left to outlines and text.
#include "charts/Canvas.h"
#include <QColor>

namespace numivo {

struct SectorStyle {
    QColor color;
    Hatch hatch;
};

inline constexpr int SectorStyleCount = 7;

// Style of the sector at `index` (from 0), repeating past the count.
SectorStyle SectorStyleAt(int index);

} // namespace numivo

#include "charts/SectorStyles.h"

namespace numivo {

SectorStyle SectorStyleAt(int index)
{
    // The lighter colours first: the black hatch lines show best on them.
    static const SectorStyle styles[SectorStyleCount] = {
        {QColor(230, 159, 0), Hatch::None},           // orange
        {QColor(86, 180, 233), Hatch::Diagonal},      // sky blue
        {QColor(240, 228, 66), Hatch::Horizontal},    // yellow
        {QColor(0, 158, 115), Hatch::BackDiagonal},   // bluish green
        {QColor(204, 121, 167), Hatch::Vertical},     // reddish purple
        {QColor(213, 94, 0), Hatch::Cross},           // vermillion
        {QColor(0, 114, 178), Hatch::Dots},           // blue
    };
    return styles[((index % SectorStyleCount) + SectorStyleCount) % SectorStyleCount];
}

} // namespace numivo

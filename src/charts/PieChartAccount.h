#pragma once
// The pie chart told and heard: how many sectors and values, and the largest
// sector; each sector, clockwise from 12 o'clock, with its category, count
// and share.
#include "charts/ChartAccount.h"
#include "stats/FrequencyTable.h"

namespace numivo {

// `legend` holds each sector's line of the legend in the picture.
ChartAccount PieChartAccount(const Distribution &distribution, const QVector<FrequencyRow> &rows,
                             const QVector<QRect> &legend);

} // namespace numivo

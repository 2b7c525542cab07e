#pragma once
// The cumulative frequency polygon told and heard: its classes and range and
// the three quartiles; each limit with its cumulative frequency, then Q1,
// the median and Q3 where the polygon reaches 25, 50 and 75 %.
#include "charts/ChartAccount.h"
#include "charts/Ogive.h"

namespace numivo {

ChartAccount OgiveAccount(const QString &subject, const GroupedTable &table, const OgiveGeometry &at, int width);

} // namespace numivo

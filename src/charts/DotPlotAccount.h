#pragma once
// The dot plot told and heard: how many data, their range and the tallest
// stacks; each stack with its value and how many data it holds.
#include "charts/ChartAccount.h"
#include "charts/DotPlot.h"

namespace numivo {

ChartAccount DotPlotAccount(const QString &subject, const Distribution &distribution, const DotLayout &layout,
                            int width);

} // namespace numivo

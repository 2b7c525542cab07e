#pragma once
// "Resíduos": the residuals yᵢ − ŷᵢ of the least-squares line against x, on
// scales fitted to them (the residuals' one always holding 0), with the
// zero line in blue, the line itself seen level; the panel lists xᵢ, yᵢ, ŷᵢ
// and each residual.
#include "charts/ChartCommand.h"
#include "charts/FittedPlot.h"
#include "stats/Residuals.h"

namespace numivo {

inline const QString ResidualPlotTitle = QStringLiteral("Resíduos");
inline const QString ResidualAxisTitle = QStringLiteral("y - ŷ");

struct ResidualChart {
    ChartResult chart; // null picture when refused
    Residuals residuals;
    FittedAxes axes;
};

// The regression's refusals (two columns ticked, every cell a number, as
// many in each, two points at least, x not all equal, y not all equal),
// each with a beep and its lines. Drawn: one beep, the table of residuals
// and what the picture shows in the panel.
ResidualChart ResidualPlot(const DataTable &table, const ColumnTicks &ticked, QSize size, Beeper &beeper,
                           InfoPanel &panel);

} // namespace numivo

#pragma once
// "Correlação e reta de regressão": the points of two columns on scales
// fitted to them, every point at its exact place, the least-squares line
// through them clipped to the plotting area, and the centre of gravity
// (x̄, ȳ) marked; the panel gets the figures of the line.
#include "charts/ChartCommand.h"
#include "charts/FittedPlot.h"
#include "stats/Regression.h"

#include <optional>

namespace numivo {

inline const QString RegressionTitle = QStringLiteral("Reta de regressão");
inline const QColor RegressionLineColor{0, 0, 255}; // blue over grey, white and yellow
inline const QColor CentreOfGravityColor{255, 0, 0};

// The two columns' texts a line was computed from: the line holds for the
// table while they are unchanged.
struct RegressionSource {
    int xColumn = 0;
    int yColumn = 0;
    QStringList xCells, yCells; // rows 1 to 200
    bool matches(const DataTable &table) const;
};

struct RegressionChart {
    ChartResult chart; // null picture when refused
    std::optional<LinearRegression> fit;
    RegressionSource source;
    FittedAxes axes; // where the picture placed its values
};

// The rows of the two ticked columns, x from the lower-numbered one: the
// column checks and refusals (two columns ticked, every cell a number, as
// many in each), with a beep and a line each; empty when refused.
struct TwoColumns {
    int xColumn = 0, yColumn = 0;
    QStringList xs, ys; // rows 1 to n, as typed
};
std::optional<TwoColumns> ReadTwoColumns(const DataTable &table, const ColumnTicks &ticked, Beeper &beeper,
                                         InfoPanel &panel);

// The columns' checks, then the line's own (two points at least, x not all
// equal, y not all equal): each beeps and says why. A figure beyond the
// double range raises FloatError. Drawn: one beep and the figures, the
// drawing's account and the coordinates hint in the panel; with
// `WithCoordinates` 1 each point is labelled "(x; y)".
RegressionChart RegressionPlot(const DataTable &table, const ColumnTicks &ticked, int WithCoordinates, QSize size,
                               Beeper &beeper, InfoPanel &panel);

} // namespace numivo

#pragma once
// The scatter plot with its least-squares line drawn over it in the chart's
// own coordinates, clipped to the plotting area, and the centre of gravity
// (x̄, ȳ) marked; the panel gets the figures of the line.
#include "charts/PointChart.h"
#include "stats/Regression.h"

#include <optional>

namespace numivo {

inline const QColor RegressionLineColor{0, 0, 255}; // blue over grey, white and yellow
inline const QColor CentreOfGravityColor{255, 0, 0};

// The end pixels of the line, both drawn; none when it misses the plotting area.
struct LineEnds {
    QPoint from, to;
};

// Over a scatter plot drawn from `points` in the layout `centred` asks for:
// the line from frame to frame, then a red cross of 9 x 9 pixels on (x̄, ȳ).
std::optional<LineEnds> DrawRegressionLine(Canvas &canvas, const QVector<ChartPoint> &points, bool centred,
                                           const LinearRegression &fit);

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
};

// The scatter plot's column checks and refusals, then the line's own (two
// points at least, x not all equal, y not all equal): each beeps and says why.
// A figure beyond the double range raises FloatError. Drawn: one beep and the
// figures, the drawing's account and the coordinates hint in the panel.
RegressionChart RegressionPlot(const DataTable &table, const ColumnTicks &ticked, int WithCoordinates, QSize size,
                               Beeper &beeper, InfoPanel &panel);

} // namespace numivo

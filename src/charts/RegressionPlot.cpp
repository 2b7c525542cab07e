#include "charts/RegressionPlot.h"

#include "charts/ChartFrame.h"
#include "charts/ScatterPlot.h"
#include "stats/CellRefusals.h"
#include "table/ColumnChecks.h"

#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

// Pixel column = originX + x·unitX, row = originY − y·unitY, as the layout
// places a point, before any rounding.
struct Mapping {
    Extended originX, unitX, originY, unitY;
};

Mapping LayoutMapping(const QVector<ChartPoint> &points, bool centred, int height)
{
    if (centred) {
        const CentredRanges ranges = CentredRangesOf(points);
        return {167, 128.0L / ranges.x, 84, 50.0L / ranges.y};
    }
    const QuadrantScale scale = FirstQuadrantScale(points);
    return {40, 250.0L / scale.maxX, Extended(height - 14), 100.0L / scale.maxY};
}

int Nearest(Extended v) { return int(std::lround(v)); }

// The part of the line through (cx, cy) with slope `slope` (rows per
// column) inside [left, right] x [top, bottom], as its two ends.
bool Clip(Extended cx, Extended cy, Extended slope, Extended left, Extended right, Extended top, Extended bottom,
          Extended &x1, Extended &y1, Extended &x2, Extended &y2)
{
    // (cx + t, cy + slope·t) for t in [t1, t2].
    Extended t1 = left - cx, t2 = right - cx;
    if (slope != 0) {
        Extended ta = (top - cy) / slope, tb = (bottom - cy) / slope;
        if (ta > tb)
            std::swap(ta, tb);
        t1 = std::max(t1, ta);
        t2 = std::min(t2, tb);
    } else if (cy < top || cy > bottom) {
        return false;
    }
    if (!(t1 <= t2))
        return false;
    x1 = cx + t1, y1 = std::clamp(cy + slope * t1, top, bottom);
    x2 = cx + t2, y2 = std::clamp(cy + slope * t2, top, bottom);
    return true;
}

QStringList Cells(const DataTable &table, int column, int rows)
{
    QStringList cells;
    cells.reserve(rows);
    for (int row = 1; row <= rows; ++row)
        cells << table.cell(column, row);
    return cells;
}

} // namespace

std::optional<LineEnds> DrawRegressionLine(Canvas &canvas, const QVector<ChartPoint> &points, bool centred,
                                           const LinearRegression &fit)
{
    const Mapping m = LayoutMapping(points, centred, canvas.height());
    // Inside the frame's border, Rectangle(30, 30, W - 30, H - 14).
    const Extended left = 31, right = canvas.width() - 32, top = 31, bottom = canvas.height() - 16;
    const Extended cx = m.originX + fit.meanX * m.unitX;
    const Extended cy = m.originY - fit.meanY * m.unitY;
    const Extended slope = -fit.a * m.unitY / m.unitX;

    std::optional<LineEnds> ends;
    Extended x1, y1, x2, y2;
    if (Clip(cx, cy, slope, left, right, top, bottom, x1, y1, x2, y2)) {
        ends = LineEnds{QPoint(Nearest(x1), Nearest(y1)), QPoint(Nearest(x2), Nearest(y2))};
        canvas.setPenColor(RegressionLineColor);
        canvas.moveTo(ends->from.x(), ends->from.y());
        canvas.lineTo(ends->to.x(), ends->to.y());
        // The last pixel too: the line ends on the frame.
        canvas.lineTo(ends->to.x() + 1, ends->to.y());
    }

    // The centre of gravity where a point of those coordinates would sit.
    const int gx = Nearest(cx), gy = Nearest(cy);
    canvas.setPenColor(CentreOfGravityColor);
    canvas.moveTo(gx - 4, gy);
    canvas.lineTo(gx + 5, gy);
    canvas.moveTo(gx, gy - 4);
    canvas.lineTo(gx, gy + 5);
    canvas.setPenColor(ChartColor::Black);
    return ends;
}

bool RegressionSource::matches(const DataTable &table) const
{
    return xColumn > 0 && Cells(table, xColumn, DataRows) == xCells && Cells(table, yColumn, DataRows) == yCells;
}

RegressionChart RegressionPlot(const DataTable &table, const ColumnTicks &ticked, int WithCoordinates, QSize size,
                               Beeper &beeper, InfoPanel &panel)
{
    const ChartSelection selection = TickedColumns(ticked);
    // Ahead of the scatter plot's checks: the first cell in the way, by its row.
    if (selection.count == 2
        && !CellsUsable(table, {{selection.first, CellsRead::Numbers}, {selection.second, CellsRead::Numbers}},
                        beeper, panel))
        return {};
    const std::optional<PointSeries> series = ReadPointSeries(table, ticked, beeper, panel);
    if (!series)
        return {};
    const int n = int(series->points.size());
    const QStringList xs = Cells(table, selection.first, n);
    const QStringList ys = Cells(table, selection.second, n);
    RegressionChart result;
    result.fit = FitRegression(xs, ys, beeper, panel);
    if (!result.fit)
        return {};
    const LinearRegression &fit = *result.fit;

    ChartCanvas canvas(size.width(), size.height());
    if (series->centred)
        DrawScatterPlotCentred(canvas, series->points, WithCoordinates);
    else
        DrawScatterPlotFirstQuadrant(canvas, series->points, WithCoordinates);
    const bool lineShown = DrawRegressionLine(canvas, series->points, series->centred, fit).has_value();

    beeper.beep();
    QStringList lines = RegressionLines(fit);
    if (lineShown)
        lines << QStringLiteral("No gráfico: a reta, a azul, e o")
              << QStringLiteral("centro de gravidade, a cruz vermelha.");
    else
        lines << QStringLiteral("A reta passa fora da área do gráfico;")
              << QStringLiteral("centro de gravidade: cruz vermelha.");
    // The plot places y as a whole number, and in the centred layout x
    // rounded to one: a point may seem off the line it lies on.
    const bool roundedX = series->centred && !fit.wholeX;
    if (!fit.wholeY && roundedX)
        lines << QStringLiteral("A nuvem marca cada y sem as decimais") << QStringLiteral("e cada x arredondado;");
    else if (!fit.wholeY)
        lines << QStringLiteral("A nuvem marca cada y sem as decimais;");
    else if (roundedX)
        lines << QStringLiteral("A nuvem marca cada x arredondado;");
    if (!fit.wholeY || roundedX)
        lines << QStringLiteral("a reta usa os valores completos.");
    lines << QString() << CoordinatesHint(WithCoordinates);
    for (const QString &line : lines)
        panel.appendLine(line);

    const QString drawing = QStringLiteral("reta ") + LineEquation(fit)
        + (lineShown ? QStringLiteral(" desenhada") : QStringLiteral(" fora da área do gráfico"))
        + QStringLiteral(", centro de gravidade ") + CentreOfGravityText(fit) + QStringLiteral(" marcado");
    result.chart = {canvas.finish(),
                    ChartDescription(ScatterPlotTitle + QStringLiteral(" com reta de regressão"),
                                     {QStringLiteral("x: ") + table.cell(selection.first, 0),
                                      QStringLiteral("y: ") + table.cell(selection.second, 0), drawing}),
                    canvas.drawing()};
    result.source = {selection.first, selection.second, Cells(table, selection.first, DataRows),
                     Cells(table, selection.second, DataRows)};
    return result;
}

} // namespace numivo

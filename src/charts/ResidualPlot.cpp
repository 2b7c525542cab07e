/*
 * Draws the residuals of a least-squares line against x, with zero as a level line. It takes its
 * columns and their refusals from ReadTwoColumns, shared with the regression chart, then fits the
 * line and derives the residuals from that fit. The same residuals and axes feed the picture, the
 * panel's lines and the account, so the three agree.
 */
#include "charts/ResidualPlot.h"

#include "charts/ChartDrawing.h"
#include "charts/RegressionPlot.h"
#include "charts/ResidualAccount.h"
#include "stats/CellRefusals.h"

#include <algorithm>

namespace numivo {

ResidualChart ResidualPlot(const DataTable &table, const ColumnTicks &ticked, QSize size, Beeper &beeper,
                           InfoPanel &panel)
{
    const std::optional<TwoColumns> columns = ReadTwoColumns(table, ticked, beeper, panel);
    if (!columns)
        return {};
    const std::optional<LinearRegression> fit = FitRegression(columns->xs, columns->ys, beeper, panel);
    if (!fit)
        return {};
    ResidualChart result;
    // An alias into the result: filling r fills what the caller receives.
    Residuals &r = result.residuals;
    r = ResidualsOf(*fit);

    ChartCanvas canvas(size.width(), size.height());
    const QString xTitle = ColumnName(table, columns->xColumn);
    // Zero is forced into the y range so that the zero line has a place on it: residuals from -0,8
    // to 1,2 keep their range, while a perfect fit passes 0 to 0.
    result.axes = DrawFittedAxes(canvas, ResidualPlotTitle,
                                 {fit->minX, fit->maxX, std::min<Extended>(0, r.smallest), std::max<Extended>(0, r.largest)},
                                 xTitle, ResidualAxisTitle);
    const FittedAxes &axes = result.axes;
    for (qsizetype i = 0; i < r.x.size(); ++i)
        DrawPointMark(canvas, axes.pixel(r.x[i], r.residual[i]));
    // Slope 0 through height 0; meanX is merely an anchor, as a level line is the same from
    // whichever x it starts.
    const QVector<QPoint> zeroLine = LinePixels(axes, fit->meanX, 0, 0);
    DrawPixels(canvas, zeroLine, RegressionLineColor);

    beeper.beep();
    const QStringList lines = ResidualLines(*fit, r)
        + QStringList{QStringLiteral("No gráfico, cada resíduo face a x;"),
                      QStringLiteral("a linha azul do zero é a própria reta."), QString()};
    for (const QString &line : lines)
        panel.appendLine(line);

    result.chart = {canvas.finish(),
                    ChartDescription(ResidualPlotTitle,
                                     {QStringLiteral("x: ") + xTitle + QStringLiteral(", ") + ScaleRangeText(axes.x),
                                      QStringLiteral("resíduo ") + ResidualAxisTitle + QStringLiteral(", ")
                                          + ScaleRangeText(axes.y),
                                      QString::number(r.x.size()) + QStringLiteral(" pontos"),
                                      QStringLiteral("reta ") + LineEquation(*fit)}),
                    canvas.drawing(),
                    ResidualAccount(xTitle, ColumnName(table, columns->yColumn), r, *fit, axes, zeroLine,
                                    size.width())};
    return result;
}

} // namespace numivo

/*
 * Turns two ticked table columns into a regression chart: texts are checked, fitted, drawn,
 * written to the panel and told in an account. ReadTwoColumns refuses unsuitable columns and
 * FitRegression an unsuitable line, and either failure returns an empty result before a canvas
 * exists. The axes from DrawFittedAxes place marks, line, cross and labels alike. They go into the
 * result with the columns' texts, which matches() later compares with a table.
 */
#include "charts/RegressionPlot.h"

#include "charts/ChartFrame.h"
#include "charts/PointChart.h"
#include "charts/PointChartAccount.h"
#include "charts/RegressionAccount.h"
#include "stats/CellRefusals.h"
#include "table/ColumnChecks.h"

#include <algorithm>

namespace numivo {

namespace {

QStringList Cells(const DataTable &table, int column, int rows)
{
    QStringList cells;
    cells.reserve(rows);
    for (int row = 1; row <= rows; ++row)
        cells << table.cell(column, row);
    return cells;
}

// Converts without checking, so the texts must already have passed the number check in
// ReadTwoColumns.
QVector<Extended> Values(const QStringList &texts)
{
    QVector<Extended> values;
    values.reserve(texts.size());
    for (const QString &text : texts)
        values << StrToFloat(text);
    return values;
}

} // namespace

// A default source has xColumn 0 and so matches no table. Texts are compared, not values: retyping
// 1,5 as 1,50 already counts as a change.
bool RegressionSource::matches(const DataTable &table) const
{
    return xColumn > 0 && Cells(table, xColumn, DataRows) == xCells && Cells(table, yColumn, DataRows) == yCells;
}

std::optional<TwoColumns> ReadTwoColumns(const DataTable &table, const ColumnTicks &ticked, Beeper &beeper,
                                         InfoPanel &panel)
{
    // Returns the empty optional itself, so a refusal is a single return statement.
    const auto refuse = [&](const QString &line) {
        beeper.beep();
        panel.appendLine(line);
        return std::optional<TwoColumns>();
    };
    const ChartSelection selection = TickedColumns(ticked);
    if (selection.count != 2)
        return refuse(TwoColumnsMessage);
    // The first cell in the way, by its column's title and its row.
    if (!CellsUsable(table, {{selection.first, CellsRead::Numbers}, {selection.second, CellsRead::Numbers}}, beeper,
                     panel))
        return {};
    // Equal counts let one n serve both columns, so xs[i] and ys[i] come from the same row, i + 1.
    const int n = CountColumnEntries(table, selection.first);
    if (CountColumnEntries(table, selection.second) != n)
        return refuse(SameCountMessage);
    return TwoColumns{selection.first, selection.second, Cells(table, selection.first, n),
                      Cells(table, selection.second, n)};
}

RegressionChart RegressionPlot(const DataTable &table, const ColumnTicks &ticked, int WithCoordinates, QSize size,
                               Beeper &beeper, InfoPanel &panel)
{
    const std::optional<TwoColumns> columns = ReadTwoColumns(table, ticked, beeper, panel);
    if (!columns)
        return {};
    RegressionChart result;
    result.fit = FitRegression(columns->xs, columns->ys, beeper, panel);
    if (!result.fit)
        return {};
    const LinearRegression &fit = *result.fit;
    const QVector<Extended> xs = Values(columns->xs), ys = Values(columns->ys);
    // These are iterators into ys, which must stay unchanged while they are used; dereferencing
    // them needs at least one value, which a successful fit ensures.
    const auto [yLo, yHi] = std::minmax_element(ys.begin(), ys.end());

    ChartCanvas canvas(size.width(), size.height());
    const QString xTitle = ColumnName(table, columns->xColumn), yTitle = ColumnName(table, columns->yColumn);
    result.axes = DrawFittedAxes(canvas, RegressionTitle, {fit.minX, fit.maxX, *yLo, *yHi}, xTitle, yTitle);
    const FittedAxes &axes = result.axes;
    for (qsizetype i = 0; i < xs.size(); ++i)
        DrawPointMark(canvas, axes.pixel(xs[i], ys[i]));
    // The line is given by a point and a slope: it passes through the centre of gravity with slope
    // a.
    const QVector<QPoint> line = LinePixels(axes, fit.meanX, fit.meanY, fit.a);
    // Painting order decides what stays visible: the line goes over the point marks, and the cross
    // over both.
    DrawPixels(canvas, line, RegressionLineColor);
    DrawCross(canvas, axes.pixel(fit.meanX, fit.meanY), CentreOfGravityColor);
    // Made once: the labels and the account both write them.
    QStringList shownX, shownY;
    for (qsizetype i = 0; i < xs.size(); ++i)
        shownX << GeneralTextOfTyped(columns->xs[i], xs[i]), shownY << GeneralTextOfTyped(columns->ys[i], ys[i]);
    if (WithCoordinates == 1)
        for (qsizetype i = 0; i < xs.size(); ++i)
            DrawPointLabel(canvas, axes.pixel(xs[i], ys[i]), shownX[i], shownY[i]);

    beeper.beep();
    const QStringList lines = RegressionLines(fit)
        + QStringList{QStringLiteral("No gráfico: a reta, a azul, e o"),
                      QStringLiteral("centro de gravidade, a cruz vermelha."), QString()}
        + CoordinatesHint(WithCoordinates);
    for (const QString &line : lines)
        panel.appendLine(line);

    // A braced list is evaluated from left to right, so finish() runs before drawing().
    result.chart = {canvas.finish(),
                    ChartDescription(RegressionTitle,
                                     {QStringLiteral("x: ") + xTitle + QStringLiteral(", ") + ScaleRangeText(axes.x),
                                      QStringLiteral("y: ") + yTitle + QStringLiteral(", ") + ScaleRangeText(axes.y),
                                      QString::number(xs.size()) + QStringLiteral(" pontos"),
                                      QStringLiteral("reta ") + LineEquation(fit),
                                      QStringLiteral("centro de gravidade ") + CentreOfGravityText(fit)}),
                    canvas.drawing(),
                    RegressionAccount(xTitle, yTitle, xs, ys, shownX, shownY, fit, axes, line, size.width())};
    // Must follow the assignment above, which replaces the whole chart and would discard the
    // sentence.
    if (WithCoordinates == 1)
        result.chart.account.description += WrittenCoordinatesSentence;
    // All DataRows rows are kept, not just the n fitted: matches() reads that many, and a shorter
    // list would never compare equal. An entry typed below the last point is noticed too.
    result.source = {columns->xColumn, columns->yColumn, Cells(table, columns->xColumn, DataRows),
                     Cells(table, columns->yColumn, DataRows)};
    return result;
}

} // namespace numivo

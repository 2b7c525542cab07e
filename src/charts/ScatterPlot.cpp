/*
 * Supplies what is particular to the scatter plot and leaves reading the columns and building the
 * result to PointChart. That function receives a callback which draws the points in one of two
 * layouts and hands back the explanation for the panel. Both layouts share one style.
 */
#include "charts/ScatterPlot.h"
#include "charts/PointChartAccount.h"

namespace numivo {

namespace {
const PointChartStyle ScatterStyle{ScatterPlotTitle, false};
}

void DrawScatterPlotFirstQuadrant(Canvas &canvas, const QVector<ChartPoint> &points, int WithCoordinates)
{
    DrawPointsFirstQuadrant(canvas, ScatterStyle, points, WithCoordinates);
}

void DrawScatterPlotCentred(Canvas &canvas, const QVector<ChartPoint> &points, int WithCoordinates)
{
    DrawPointsCentred(canvas, ScatterStyle, points, WithCoordinates);
}

// The definition is fixed text; WithCoordinates affects just the hint added at the end.
QStringList ScatterPlotExplanation(int WithCoordinates)
{
    return QStringList{QStringLiteral("----------------------------------------------------"),
                       QStringLiteral("NUVEM DE PONTOS:"),
                       QStringLiteral("É uma representação gráfica para os"),
                       QStringLiteral("dados bivariados, em que cada par de"),
                       QStringLiteral("dados (xi, yi) é representado por um"),
                       QStringLiteral("ponto de coordenadas (xi, yi), num"),
                       QStringLiteral("sistema de eixos coordenados."),
                       QString()}
        + CoordinatesHint(WithCoordinates);
}

ChartResult ScatterPlot(const DataTable &table, const ColumnTicks &ticked, int WithCoordinates, QSize size,
                        Beeper &beeper, InfoPanel &panel)
{
    // The callback draws and also returns the panel's text. The series, not the caller, decides
    // the layout, through its centred flag.
    ChartResult result = PointChart(table, ticked, size, beeper, panel, ScatterPlotTitle, [WithCoordinates](Canvas &canvas, const PointSeries &series) {
        if (series.centred)
            DrawScatterPlotCentred(canvas, series.points, WithCoordinates);
        else
            DrawScatterPlotFirstQuadrant(canvas, series.points, WithCoordinates);
        return ScatterPlotExplanation(WithCoordinates);
    });
    // The sentence about written coordinates belongs to a drawn chart with labels, so a refused
    // result is left as it came.
    if (result.drawn() && WithCoordinates == 1)
        result.account.description += WrittenCoordinatesSentence;
    return result;
}

} // namespace numivo

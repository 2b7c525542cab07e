/*
 * Draws a line chart by giving the shared point chart code a line style, a title and a callback.
 * LineChart leaves the table, the ticks and the refusals to PointChart; the callback then draws in
 * the layout the series asks for and returns the explanation that belongs to it. WithCoordinates
 * travels unchanged through the drawing and the hint, and finally decides whether the description
 * gets an extra sentence.
 */
#include "charts/LineChart.h"
#include "charts/PointChartAccount.h"

namespace numivo {

namespace {
const PointChartStyle LineStyle{LineChartTitle, true};
}

void DrawLineChartFirstQuadrant(Canvas &canvas, const QVector<ChartPoint> &points, int WithCoordinates)
{
    DrawPointsFirstQuadrant(canvas, LineStyle, points, WithCoordinates);
}

void DrawLineChartCentred(Canvas &canvas, const QVector<ChartPoint> &points, int WithCoordinates)
{
    DrawPointsCentred(canvas, LineStyle, points, WithCoordinates);
}

QStringList LineChartExplanation(bool centred, int WithCoordinates)
{
    QStringList lines{QStringLiteral("----------------------------------------------------")};
    if (centred)
        lines << QStringLiteral("Este gráfico de linhas é usado") << QStringLiteral("habitualmente para representar")
              << QStringLiteral("fenómenos contínuos (tempo, etc).") << QStringLiteral("A linha surge, assim, como uma")
              << QStringLiteral("representação gráfica de uma ")
              << QStringLiteral("variável ao longo de um eixo contínuo.");
    else
        lines << QStringLiteral("Este gráfico de linhas é usado habitualmente")
              << QStringLiteral("para representar fenómenos contínuos (tempo,")
              << QStringLiteral("etc). A linha surge, assim, como uma")
              << QStringLiteral("representação gráfica de uma variável ao")
              << QStringLiteral("longo de um eixo contínuo.");
    // Both layouts end with an empty line and the coordinates hint, whatever the value of
    // WithCoordinates.
    lines << QString() << CoordinatesHint(WithCoordinates);
    return lines;
}

ChartResult LineChart(const DataTable &table, const ColumnTicks &ticked, int WithCoordinates, QSize size,
                      Beeper &beeper, InfoPanel &panel)
{
    // The callback captures WithCoordinates by value and takes everything else from the series, so
    // series.centred picks the drawing and the wording together and the two cannot disagree.
    ChartResult result = PointChart(table, ticked, size, beeper, panel, LineChartTitle, [WithCoordinates](Canvas &canvas, const PointSeries &series) {
        if (series.centred)
            DrawLineChartCentred(canvas, series.points, WithCoordinates);
        else
            DrawLineChartFirstQuadrant(canvas, series.points, WithCoordinates);
        return LineChartExplanation(series.centred, WithCoordinates);
    });
    // The sentence is added only to a chart that was drawn, and only when WithCoordinates is
    // exactly 1; other non-zero values do not count.
    if (result.drawn() && WithCoordinates == 1)
        result.account.description += WrittenCoordinatesSentence;
    return result;
}

} // namespace numivo

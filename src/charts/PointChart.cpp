/*
 * Reads two columns as points and draws them on one of two layouts. PointChart runs the sequence:
 * ReadPointSeries checks, converts and sorts the data, the caller's draw function paints it, and
 * PointChartAccount describes it. The sign of the data picks the layout, and FitsLayout then
 * guards the integer arithmetic that this layout uses later. PointPositions is the one place where
 * values become pixels, used for the drawing and for the account, so markers and described areas
 * agree.
 */
#include "charts/PointChart.h"

#include "charts/ChartFrame.h"
#include "charts/PointChartAccount.h"
#include "table/ColumnChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numivo {

namespace {

constexpr qint32 Int32Max = std::numeric_limits<qint32>::max();

// The largest values each layout can place with 32-bit integer arithmetic.
// First quadrant: the largest truncated x is raised to a multiple of 5, and
// y is scaled by 100. Centred: the rounded |x| is scaled by 128, |y| by 50.
constexpr Extended FirstQuadrantMaxX = Int32Max - Int32Max % 5;
// 21474836, because 21474836 * 100 = 2147483600 still fits and the next whole number would
// overflow.
constexpr Extended FirstQuadrantMaxY = Int32Max / 100;
// 16777215: one more, times 128, is exactly 2^31 and no longer fits.
constexpr Extended CentredMaxX = Int32Max / 128;
// 42949672: times 50 it gives 2147483600, while the next whole number gives 2147483650, which is
// too large.
constexpr Extended CentredMaxY = Int32Max / 50;

// Each magnitude repeats the conversion that PointPositions or ReadPointSeries applies to the
// value, so the limit is tested on the number that really enters the integer product. A change of
// rounding there must be made here too. The comparison stays in Extended, since converting an
// oversized value to int first would be undefined.
bool FitsLayout(const QVector<Extended> &xs, const QVector<Extended> &ys, bool centred)
{
    const auto within = [](const QVector<Extended> &values, Extended limit, auto magnitude) {
        return std::all_of(values.begin(), values.end(), [&](Extended v) { return magnitude(v) <= limit; });
    };
    if (centred)
        return within(xs, CentredMaxX, [](Extended v) { return std::trunc(std::fabs(v) + 0.5L); })
            && within(ys, CentredMaxY, [](Extended v) { return std::fabs(std::trunc(v)); });
    // No absolute value is needed, as this layout is chosen only without negative values.
    return within(xs, FirstQuadrantMaxX, [](Extended v) { return std::trunc(v); })
        && within(ys, FirstQuadrantMaxY, [](Extended v) { return std::trunc(v); });
}

void Line(Canvas &canvas, int x1, int y1, int x2, int y2)
{
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

// Raised to a multiple of 5 (0 counts as 1), so the five steps are whole.
int ScaleMaximum(int largest)
{
    if (largest == 0)
        largest = 1;
    // A fifth of a whole number is whole or has a fraction of at least 0.2, so adding 0.9 reaches
    // the next whole number and never the one after. 11 gives 2.2, then 3.1, then 3 * 5 = 15; 10
    // gives 2 and stays 10; 0 became 1 and gives 5.
    const Extended fifth = largest * 0.2L;
    if (fifth > std::trunc(fifth))
        largest = int(std::trunc(fifth + 0.9L)) * 5;
    return largest;
}

// A yellow 7 x 7 disc centred on the point and, on request, its coordinates
// below it on silver.
void DrawMarker(Canvas &canvas, QPoint at, const ChartPoint &point, int WithCoordinates)
{
    canvas.setBrushColor(ChartColor::Yellow);
    canvas.ellipse(at.x() - 3, at.y() - 3, at.x() + 4, at.y() + 4);
    // Only the value 1 asks for coordinates; any other number leaves the bare disc.
    if (WithCoordinates != 1)
        return;
    // The label shows x truncated although the marker is placed from the full x: 2.7 is written as
    // 2. Going through qint64 also turns -0.5 into 0 instead of -0.
    const QString label = QLatin1Char('(') + QString::number(qint64(std::trunc(point.x))) + QStringLiteral(", ")
        + QString::number(point.y) + QLatin1Char(')');
    canvas.setBrushColor(ChartColor::Frame);
    canvas.textOut(at.x() - canvas.textWidth(label) / 2, at.y() + 6, label);
    canvas.setBrushColor(ChartColor::White);
}

void DrawMarkersAndSegments(Canvas &canvas, const PointChartStyle &style, const QVector<ChartPoint> &points,
                            const QVector<QPoint> &positions, int WithCoordinates)
{
    // points and positions run in parallel and must have the same length. Markers come first, so
    // the segments are drawn over the discs and labels.
    for (qsizetype i = 0; i < points.size(); ++i)
        DrawMarker(canvas, positions[i], points[i], WithCoordinates);
    if (!style.segments)
        return;
    canvas.setPenColor(ChartColor::Black);
    // Starting at 1 means that a single point, or none, draws no segment. Neighbours are joined as
    // they stand in the list, which relies on the sorting in ReadPointSeries.
    for (qsizetype i = 1; i < positions.size(); ++i)
        Line(canvas, positions[i - 1].x(), positions[i - 1].y(), positions[i].x(), positions[i].y());
}

} // namespace

std::optional<PointSeries> ReadPointSeries(const DataTable &table, const ColumnTicks &ticked, Beeper &beeper,
                                           InfoPanel &panel)
{
    // Every refusal that goes through here gives one beep, one line and an empty optional.
    const auto refuse = [&](const QString &line) {
        beeper.beep();
        panel.appendLine(line);
        return std::optional<PointSeries>();
    };
    const ChartSelection selection = TickedColumns(ticked);
    if (selection.count != 2)
        return refuse(TwoColumnsMessage);
    const int xColumn = selection.first;
    const int yColumn = selection.second;
    // The first column with a positive status ends the reading, so the second is not reported as
    // well. The checks must precede the counting and the conversion of the cells to numbers.
    for (int column : {xColumn, yColumn}) {
        if (ReportColumnStatus(1, ValidateColumn(table, column), beeper, panel) > 0)
            return {};
    }
    const int n = CountColumnEntries(table, xColumn);
    if (CountColumnEntries(table, yColumn) != n)
        return refuse(SameCountMessage);

    QVector<Extended> xs(n);
    QVector<Extended> ys(n);
    // Row 0 holds the column's title, so data rows count from 1 while the vectors count from 0.
    for (int row = 1; row <= n; ++row) {
        xs[row - 1] = StrToFloat(table.cell(xColumn, row));
        ys[row - 1] = StrToFloat(table.cell(yColumn, row));
    }
    const auto negative = [](Extended v) { return v < 0; }; // -0 is not
    PointSeries series;
    // The sign is tested on the values as read, before y is truncated: a y of -0.5 centres the
    // chart even though it is stored as 0.
    series.centred = std::any_of(xs.begin(), xs.end(), negative) || std::any_of(ys.begin(), ys.end(), negative);
    // This must come before the points are filled, because it keeps the conversion of y to qint32
    // within range.
    if (!FitsLayout(xs, ys, series.centred))
        return refuse(ValuesTooLargeLine);

    series.points.resize(n);
    for (int i = 0; i < n; ++i)
        series.points[i] = {xs[i], qint32(std::trunc(ys[i]))};
    // Sorting whole points keeps each y with its x.
    std::stable_sort(series.points.begin(), series.points.end(),
                     [](const ChartPoint &a, const ChartPoint &b) { return a.x < b.x; });
    return series;
}

void DrawPointsFirstQuadrant(Canvas &canvas, const PointChartStyle &style, const QVector<ChartPoint> &points,
                             int WithCoordinates)
{
    const int W = canvas.width();
    const int H = canvas.height();
    DrawChartFrame(canvas, 30, style.title);

    // Ticks, with white grid lines across the grey area; the x places are
    // fixed for the 335-pixel picture.
    Line(canvas, 25, H - 15, 30, H - 15);
    // These steps match PointPositions: a fifth of maxY is 20 rows and a fifth of maxX is 50
    // columns, so value k * stepY falls on grid line k. Changing one side alone would make the
    // labels wrong.
    const auto rowOf = [H](int k) { return H - 14 - 20 * k; };
    const auto columnOf = [](int k) { return 40 + 50 * k; };
    for (int k = 1; k <= 5; ++k) {
        Line(canvas, 25, rowOf(k), 30, rowOf(k));
        // White for the grid line only; black returns before the next tick.
        canvas.setPenColor(ChartColor::White);
        Line(canvas, 30, rowOf(k), W - 30, rowOf(k));
        canvas.setPenColor(ChartColor::Black);
    }
    for (int k = 1; k <= 5; ++k) {
        Line(canvas, columnOf(k), H - 10, columnOf(k), H - 15);
        canvas.setPenColor(ChartColor::White);
        Line(canvas, columnOf(k), H - 15, columnOf(k), H - 124);
        canvas.setPenColor(ChartColor::Black);
    }

    // PointPositions works out the same scale from the same points, which keeps labels and markers
    // in agreement.
    const QuadrantScale scale = FirstQuadrantScale(points);
    const int maxY = scale.maxY;
    const int maxX = scale.maxX;
    // Both divisions are exact, because ScaleMaximum returns multiples of 5.
    const int stepY = maxY / 5;
    const int stepX = maxX / 5;

    // Texts end at column 25, where the ticks begin, however many digits they have.
    const auto rightAligned = [&canvas](int top, const QString &text) {
        canvas.textOut(25 - canvas.textWidth(text), top, text);
    };
    rightAligned(H - 21, QStringLiteral("0"));
    for (int k = 1; k <= 4; ++k)
        rightAligned(rowOf(k) - 6, QString::number(k * stepY));
    rightAligned(rowOf(5) - 6, QString::number(maxY));
    for (int k = 1; k <= 5; ++k) {
        const QString text = QString::number(k * stepX);
        canvas.textOut(columnOf(k) - canvas.textWidth(text) / 2, H - 12, text);
    }

    // Last, so that the grid lines do not cross the markers.
    DrawMarkersAndSegments(canvas, style, points, PointPositions(points, false, H), WithCoordinates);
}

void DrawPointsCentred(Canvas &canvas, const PointChartStyle &style, const QVector<ChartPoint> &points,
                       int WithCoordinates)
{
    const int W = canvas.width();
    const int H = canvas.height();
    DrawChartFrame(canvas, 30, style.title);

    // Axes with plain ticks at fixed places, whatever the data.
    const int y0 = (H - 44) / 2 + 30;
    // With a height of 153, y0 is 54 + 30 = 84, the CentreY of PointPositions. Of the 13 ticks the
    // middle one, k = 6, stands at column 167, on the vertical axis.
    Line(canvas, 40, y0, 295, y0);
    for (int k = 0; k <= 12; ++k)
        Line(canvas, 41 + 21 * k, y0 + 2, 41 + 21 * k, y0 - 3);
    // With a width of 335, x0 is 137 + 30 = 167, the CentreX of PointPositions. The tick k = 2
    // lies at row 153 - 21 - 48 = 84, on the horizontal axis.
    const int x0 = (W - 60) / 2 + 30;
    Line(canvas, x0, H - 19, x0, H - 118);
    for (int k = 0; k <= 4; ++k)
        Line(canvas, x0 - 2, H - 21 - 24 * k, x0 + 3, H - 21 - 24 * k);

    DrawMarkersAndSegments(canvas, style, points, PointPositions(points, true, H), WithCoordinates);
}

QVector<QPoint> PointPositions(const QVector<ChartPoint> &points, bool centred, int height)
{
    QVector<QPoint> positions;
    positions.reserve(points.size());
    if (centred) {
        const CentredRanges ranges = CentredRangesOf(points);
        // The centre is fixed for the 335 x 153 picture.
        constexpr int CentreX = 167;
        constexpr int CentreY = 84;
        for (const ChartPoint &point : points) {
            // Multiplying before dividing keeps the fraction that an integer quotient would drop:
            // x = -3 with a range of 4 gives 3 * 128 / 4 = 96, so column 71. FitsLayout ensures
            // that the products fit in 32 bits, and the ranges are at least 1.
            const int dx = int(std::trunc(std::fabs(point.x) + 0.5L)) * 128 / ranges.x;
            const int dy = std::abs(point.y) * 50 / ranges.y;
            // Rows grow downwards, so a positive y is subtracted: y = 5 with a range of 10 lies 25
            // rows up, at 59.
            positions.append(
                {point.x >= 0 ? CentreX + dx : CentreX - dx, point.y >= 0 ? CentreY - dy : CentreY + dy});
        }
        return positions;
    }
    const QuadrantScale scale = FirstQuadrantScale(points);
    for (const ChartPoint &point : points) {
        // x = 0 sits on the frame's left edge, any positive x from column 40 on.
        const Extended sx = point.x * 250 / scale.maxX;
        const int px = sx > 0 ? 40 + int(std::trunc(sx + 0.5L)) : 30;
        // point.y * 100 is still an integer product, which is why FirstQuadrantMaxY exists. For y
        // = 7, maxY = 10 and height 153 the row is 153 - 14 - 70 = 69.
        const int py = height - 14 - int(std::trunc(Extended(point.y * 100) / scale.maxY + 0.5L));
        positions.append({px, py});
    }
    return positions;
}

QuadrantScale FirstQuadrantScale(const QVector<ChartPoint> &points)
{
    // Starting from 0 gives an empty list the scale 5 by 5.
    int maxY = 0;
    int maxX = 0;
    for (const ChartPoint &point : points) {
        maxY = std::max(maxY, point.y);
        maxX = std::max(maxX, int(std::trunc(point.x)));
    }
    return {ScaleMaximum(maxX), ScaleMaximum(maxY)};
}

CentredRanges CentredRangesOf(const QVector<ChartPoint> &points)
{
    // The y range also takes in the x values, as the lows and highs run on.
    int low = 0;
    int high = 0;
    for (const ChartPoint &point : points) {
        if (point.x > high)
            high = int(std::trunc(point.x));
        if (point.x < low)
            low = int(std::trunc(point.x));
    }
    // Taken before the y values widen low and high. For (-8, 2) and (3, 5) the x range is 8, and
    // the y range is 8 too, so y = 5 rises 5 * 50 / 8 = 31 rows.
    const int rangeX = std::max(-low, high);
    for (const ChartPoint &point : points) {
        high = std::max(high, point.y);
        low = std::min(low, point.y);
    }
    const int rangeY = std::max(-low, high);
    // Values all within (-1, 1) leave a range of 0; they then sit at the
    // centre or one half-axis away, as if the range were 1.
    return {std::max(rangeX, 1), std::max(rangeY, 1)};
}

QStringList CoordinatesHint(int WithCoordinates)
{
    return {QStringLiteral("Clique sobre o gráfico com o botão do "),
            QStringLiteral("lado direito do rato para ver o gráfico"),
            WithCoordinates == 1 ? QStringLiteral("sem coordenadas.") : QStringLiteral("com coordenadas."),
            QString()};
}

ChartResult PointChart(const DataTable &table, const ColumnTicks &ticked, QSize size, Beeper &beeper,
                       InfoPanel &panel, const QString &title, const DrawPointChart &draw)
{
    const std::optional<PointSeries> series = ReadPointSeries(table, ticked, beeper, panel);
    if (!series)
        return {};
    ChartCanvas canvas(size.width(), size.height());
    // The drawing comes before the beep and the panel text; its returned lines are the
    // explanation.
    const QStringList explanation = draw(canvas, *series);
    beeper.beep();
    for (const QString &line : explanation)
        panel.appendLine(line);
    // Exactly two columns are ticked here, or ReadPointSeries would have refused.
    const ChartSelection selection = TickedColumns(ticked);
    // "Nuvem de Pontos" on the picture, "Nuvem de pontos" in a sentence.
    const QString name = title.left(1) + title.mid(1).toLower();
    // A braced list is evaluated from left to right, so finish() runs before drawing().
    return {canvas.finish(),
            ChartDescription(title, {QStringLiteral("x: ") + table.cell(selection.first, 0),
                                     QStringLiteral("y: ") + table.cell(selection.second, 0)}),
            canvas.drawing(),
            PointChartAccount(name, table.cell(selection.first, 0), table.cell(selection.second, 0), series->points,
                              PointPositions(series->points, series->centred, size.height()), size.width())};
}

} // namespace numivo

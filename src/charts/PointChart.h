#pragma once
// What the line chart and the scatter plot share: the rows of two data
// columns as points, x from the lower-numbered ticked column and y (truncated
// to a whole number) from the other. Without negative values the points sit
// in the first quadrant of a scaled grid; with any negative value they sit
// about a fixed centre. The two charts differ only in title, segments and text.
#include "charts/Canvas.h"
#include "charts/ChartCommand.h"
#include "core/Numbers.h"

#include <QVector>
#include <functional>
#include <optional>

namespace numivo {

struct ChartPoint {
    Extended x = 0; // as typed
    qint32 y = 0;   // truncated toward zero
};

// The points of two columns in increasing order of x; rows with equal x keep
// their order.
struct PointSeries {
    QVector<ChartPoint> points;
    bool centred = false; // a value below zero in either column
};

// Column choice, column checks, equal counts and the 32-bit range of the
// layout the values call for. When the columns cannot be charted, beeps and
// says why in the panel, and gives nothing.
std::optional<PointSeries> ReadPointSeries(const DataTable &table, const ColumnTicks &ticked, Beeper &beeper,
                                           InfoPanel &panel);

struct PointChartStyle {
    QString title;
    bool segments = false; // joins neighbours in increasing order of x
};

// The whole chart, frame and title included, on a fresh white canvas. Only
// points that ReadPointSeries lets through for that layout are defined here.
void DrawPointsFirstQuadrant(Canvas &canvas, const PointChartStyle &style, const QVector<ChartPoint> &points,
                             int WithCoordinates);
void DrawPointsCentred(Canvas &canvas, const PointChartStyle &style, const QVector<ChartPoint> &points,
                       int WithCoordinates);

// Where each point's marker is centred, in the layout `centred` asks for, on
// a picture `height` pixels high.
QVector<QPoint> PointPositions(const QVector<ChartPoint> &points, bool centred, int height);

// The first quadrant's grid: the largest y and the largest truncated x, each
// raised to a multiple of 5 (0 counts as 1); a point x > 0 lands at column
// 40 + x·250/maxX, a y at row H − 14 − y·100/maxY.
struct QuadrantScale {
    int maxX = 5;
    int maxY = 5;
};
QuadrantScale FirstQuadrantScale(const QVector<ChartPoint> &points);

// The centred layout's ranges, at least 1: the largest truncated |x|, and the
// largest of those and of the |y| together; x lands about column
// 167 + x·128/ranges.x, y about row 84 − y·50/ranges.y.
struct CentredRanges {
    int x = 1;
    int y = 1;
};
CentredRanges CentredRangesOf(const QVector<ChartPoint> &points);

// The two closing lines of both charts' explanations: which form the menu offers.
QStringList CoordinatesHint(int WithCoordinates);

// Reads the columns and, when they pass, draws on a fresh white bitmap of
// `size` through `draw`, beeps once and appends the lines `draw` gives back.
// The picture is described by `title` and the two columns; it is null when
// refused (the refusal has beeped and written).
using DrawPointChart = std::function<QStringList(Canvas &canvas, const PointSeries &series)>;
ChartResult PointChart(const DataTable &table, const ColumnTicks &ticked, QSize size, Beeper &beeper,
                       InfoPanel &panel, const QString &title, const DrawPointChart &draw);

// The refusals of these charts that the column checks do not give.
inline const QString TwoColumnsMessage = QStringLiteral("Tem que seleccionar 2 colunas.");
inline const QString SameCountMessage = QStringLiteral("As duas colunas têm que ter o mesmo nº de entradas...");

} // namespace numivo

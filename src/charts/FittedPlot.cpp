#include "charts/FittedPlot.h"

#include "charts/ChartFrame.h"

#include <QMap>
#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

constexpr int MinMargin = 30;
constexpr int MaxMargin = 90;
constexpr int Inset = 4;     // plotting area inside the frame's border
constexpr int TickLength = 5;
constexpr int XTitleRoom = 54; // of the x title, unless the y numbers widen the margin

void Line(Canvas &canvas, int x1, int y1, int x2, int y2)
{
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

QStringList TickTexts(const RoundScale &scale)
{
    QStringList texts;
    for (int i = 0; i <= scale.steps(); ++i)
        texts << FloatToStr(scale.tick(i));
    return texts;
}

// Every k-th number, k the least that keeps them `room` pixels apart.
int Every(int room, Extended spacing)
{
    if (spacing <= 0)
        return 1;
    return std::max(1, int(std::ceil(room / double(spacing))));
}

int Nearest(Extended v) { return int(std::floor(v + 0.5L)); }

} // namespace

FittedAxes DrawFittedAxes(Canvas &canvas, const QString &title, const FittedRanges &ranges, const QString &xTitle,
                          const QString &yTitle)
{
    const int w = canvas.width(), h = canvas.height();
    FittedAxes axes;
    axes.top = 31 + Inset;
    axes.bottom = h - 15 - Inset;
    axes.y = RoundScaleFor(ranges.yLo, ranges.yHi, axes.bottom, axes.top);
    const QStringList yTexts = TickTexts(axes.y);

    // Measured before the frame is drawn: its margin is their room.
    const int titleLeft = ChartTitleLeft(canvas, title);
    int widestY = 0;
    for (const QString &text : yTexts)
        widestY = std::max(widestY, canvas.textWidth(text));
    axes.margin = std::clamp(std::max(widestY + 8, std::min(canvas.textWidth(xTitle), XTitleRoom) + 6), MinMargin,
                             MaxMargin);
    const int m = axes.margin;
    const QString xName = FittedText(canvas, xTitle, m - 6);
    axes.left = m + 1 + Inset;
    axes.right = w - m - 2 - Inset;
    axes.x = RoundScaleFor(ranges.xLo, ranges.xHi, axes.left, axes.right);
    const QStringList xTexts = TickTexts(axes.x);

    DrawChartFrame(canvas, m, title);

    // Grid lines across the frame, black where the value is 0.
    const auto isZeroInside = [](const RoundScale &s, int i) {
        return std::fabs(s.tick(i)) < s.step * 1e-9L && i > 0 && i < s.steps();
    };
    for (int i = 0; i <= axes.x.steps(); ++i) {
        const int c = axes.x.pixel(axes.x.tick(i));
        canvas.setPenColor(isZeroInside(axes.x, i) ? ChartColor::Black : ChartColor::White);
        Line(canvas, c, 31, c, h - 15);
    }
    for (int i = 0; i <= axes.y.steps(); ++i) {
        const int r = axes.y.pixel(axes.y.tick(i));
        canvas.setPenColor(isZeroInside(axes.y, i) ? ChartColor::Black : ChartColor::White);
        Line(canvas, m + 1, r, w - m - 1, r);
    }

    // Ticks on the frame's left and lower edges, their numbers outside it,
    // every other one (or fewer) where they would touch.
    canvas.setPenColor(ChartColor::Black);
    int widestX = 0;
    for (const QString &text : xTexts)
        widestX = std::max(widestX, canvas.textWidth(text));
    const int everyX = Every(widestX + 6, Extended(axes.right - axes.left) / std::max(1, axes.x.steps()));
    for (int i = 0; i <= axes.x.steps(); ++i) {
        const int c = axes.x.pixel(axes.x.tick(i));
        Line(canvas, c, h - 15, c, h - 15 - TickLength);
        if (i % everyX == 0)
            canvas.textOut(c - canvas.textWidth(xTexts[i]) / 2, h - 13, xTexts[i]);
    }
    const int height = canvas.textHeight(QStringLiteral("0"));
    const int everyY = Every(height + 1, Extended(axes.bottom - axes.top) / std::max(1, axes.y.steps()));
    for (int i = 0; i <= axes.y.steps(); ++i) {
        const int r = axes.y.pixel(axes.y.tick(i));
        Line(canvas, m, r, m + TickLength, r);
        if (i % everyY == 0)
            canvas.textOut(m - 3 - canvas.textWidth(yTexts[i]), r - height / 2, yTexts[i]);
    }

    // The titles where the axes end: y above its numbers, x after the frame.
    canvas.textOut(2, 30 - height - 3, FittedText(canvas, yTitle, titleLeft - 8));
    canvas.textOut(w - m + 3, axes.bottom - height / 2, xName);
    return axes;
}

QString ScaleRangeText(const RoundScale &scale)
{
    return QStringLiteral("de ") + FloatToStr(scale.first) + QStringLiteral(" a ") + FloatToStr(scale.last);
}

void DrawPointMark(Canvas &canvas, QPoint at)
{
    canvas.setPenColor(ChartColor::Black);
    canvas.setBrushColor(ChartColor::Yellow);
    canvas.ellipse(at.x() - 3, at.y() - 3, at.x() + 4, at.y() + 4);
    canvas.setBrushColor(ChartColor::White);
}

void DrawPointLabel(Canvas &canvas, QPoint at, const QString &x, const QString &y)
{
    const QString label = QLatin1Char('(') + x + QStringLiteral("; ") + y + QLatin1Char(')');
    const int width = canvas.textWidth(label), height = canvas.textHeight(label);
    // Above the point where below it would cross the frame's lower edge and
    // the numbers under it; within the picture's width.
    const int top = at.y() + 6 + height > canvas.height() - 15 ? at.y() - 5 - height : at.y() + 6;
    const int left = std::clamp(at.x() - width / 2, 1, std::max(1, canvas.width() - 1 - width));
    canvas.setBrushColor(ChartColor::Frame);
    canvas.textOut(left, top, label);
    canvas.setBrushColor(ChartColor::White);
}

void DrawCross(Canvas &canvas, QPoint at, const QColor &color)
{
    canvas.setPenColor(color);
    Line(canvas, at.x() - 4, at.y(), at.x() + 5, at.y());
    Line(canvas, at.x(), at.y() - 4, at.x(), at.y() + 5);
    canvas.setPenColor(ChartColor::Black);
}

QVector<QPoint> LinePixels(const FittedAxes &axes, Extended x0, Extended y0, Extended slope)
{
    const Extended cx = axes.x.exact(x0), cy = axes.y.exact(y0);
    // Rows per column: the scales' pixels per unit, y pointing down.
    const Extended perX = Extended(axes.x.to - axes.x.from) / (axes.x.last - axes.x.first);
    const Extended perY = Extended(axes.y.to - axes.y.from) / (axes.y.last - axes.y.first);
    const Extended s = slope * perY / perX;
    const auto rowAt = [&](Extended c) { return cy + s * (c - cx); };
    // A hair either way, so a point on a slanted line whose place the
    // rounding of the scales puts at a half pixel is still covered; a level
    // line's row is its points' own, rounded alike.
    const Extended hair = s == 0 ? 0 : 1e-9L;
    QVector<QPoint> pixels;
    for (int c = axes.left; c <= axes.right; ++c) {
        const Extended from = rowAt(std::max<Extended>(c - 0.5L, axes.left));
        const Extended to = rowAt(std::min<Extended>(c + 0.5L, axes.right));
        const int r1 = std::max(axes.top, Nearest(std::min(from, to) - hair));
        const int r2 = std::min(axes.bottom, Nearest(std::max(from, to) + hair));
        for (int r = r1; r <= r2; ++r)
            pixels << QPoint(c, r);
    }
    return pixels;
}

void DrawPixels(Canvas &canvas, const QVector<QPoint> &pixels, const QColor &color)
{
    canvas.setPenColor(color);
    // In runs, so that an SVG file holds a few strokes rather than every
    // pixel: along rows, or along columns when the line is steep.
    QMap<int, QVector<int>> rows, columns;
    for (const QPoint &p : pixels) {
        rows[p.y()] << p.x();
        columns[p.x()] << p.y();
    }
    const bool alongRows = rows.size() <= columns.size();
    const QMap<int, QVector<int>> &runs = alongRows ? rows : columns;
    for (auto it = runs.cbegin(); it != runs.cend(); ++it) {
        QVector<int> along = it.value();
        std::sort(along.begin(), along.end());
        for (qsizetype i = 0; i < along.size();) {
            qsizetype j = i;
            while (j + 1 < along.size() && along[j + 1] == along[j] + 1)
                ++j;
            if (alongRows)
                Line(canvas, along[i], it.key(), along[j] + 1, it.key());
            else
                Line(canvas, it.key(), along[i], it.key(), along[j] + 1);
            i = j + 1;
        }
    }
    canvas.setPenColor(ChartColor::Black);
}

} // namespace numivo

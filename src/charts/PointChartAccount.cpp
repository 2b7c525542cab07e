/*
 * Describes a point chart in a sentence with the ranges of x and y, then gives each point a spoken
 * text, a tone from y, a pan from its column and the area of its marker. It keeps the order of the
 * points it is given.
 */
#include "charts/PointChartAccount.h"
#include <algorithm>

namespace numivo {

ChartAccount PointChartAccount(const QString &name, const QString &xTitle, const QString &yTitle,
                               const QVector<ChartPoint> &points, const QVector<QPoint> &positions, int width)
{
    ChartAccount account;
    const int n = int(points.size());
    // The first point seeds the extremes, so the list must not be empty.
    Extended minX = points[0].x, maxX = points[0].x;
    qint32 minY = points[0].y, maxY = points[0].y;
    for (const ChartPoint &p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // x rounded for speech, unless two different x would then sound alike.
    QVector<Extended> xs;
    QStringList written;
    for (const ChartPoint &p : points)
        xs << p.x, written << FloatToStr(p.x);
    // The texts stay parallel to points: saidX[i] speaks for points[i].
    const QStringList saidX = SpokenApart(xs, written);
    // Equal texts shrink to a single value, as when there is only one point.
    const auto range = [](const QString &axis, const QString &low, const QString &high) {
        return low == high ? axis + QLatin1Char(' ') + low : axis + QStringLiteral(" de ") + low + QStringLiteral(" a ") + high;
    };
    // indexOf compares exactly, which works because minX and maxX are copies of values in xs.
    account.description = name + QStringLiteral(" com x de ") + xTitle + QStringLiteral(" e y de ") + yTitle
        + QStringLiteral(": ") + CountOf(n, QStringLiteral("ponto"), QStringLiteral("pontos")) + QStringLiteral(", ")
        + range(QStringLiteral("x"), saidX[xs.indexOf(minX)], saidX[xs.indexOf(maxX)]) + QStringLiteral(", ")
        + range(QStringLiteral("y"), QString::number(minY), QString::number(maxY)) + QLatin1Char('.');

    account.toneLow = minY;
    account.toneHigh = maxY;
    account.headings = {QStringLiteral("x"), QStringLiteral("y")};
    for (int i = 0; i < n; ++i) {
        const ChartPoint &p = points[i];
        const QPoint at = positions.value(i);
        const QString spoken = QStringLiteral("Ponto %1 de %2: x ").arg(i + 1).arg(n) + saidX[i]
            + QStringLiteral(", y ") + QString::number(p.y);
        // The 7 x 7 area matches the marker: a centre at (100, 60) covers columns 97 to 103.
        account.elements.append({spoken, Extended(p.y), PanAt(at.x(), width), QRect(at - QPoint(3, 3), QSize(7, 7))});
        // The table keeps x in full, not as rounded for speech.
        account.rows.append({written[i], QString::number(p.y)});
    }
    return account;
}

} // namespace numivo

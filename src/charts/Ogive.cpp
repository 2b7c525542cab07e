/*
 * Groups a column's values into classes and draws their cumulative percentages as a polygon.
 * DrawOgive groups first, then passes the one GroupedTable to the picture, the description, the
 * spoken account and the panel lines, so all four rest on the same figures. OgiveGeometry turns
 * limits, percentages and quartiles into pixels by whole-number arithmetic, and the account gets
 * the same geometry as the picture, which keeps its areas on the drawn marks.
 */
#include "charts/Ogive.h"
#include "charts/ChartFrame.h"
#include "charts/OgiveAccount.h"
#include "stats/ClassTable.h"
#include "stats/FrequencyTable.h"
#include <algorithm>

namespace numivo {

bool ReadTickedGroupingData(const DataTable &table, const ColumnTicks &ticks, Beeper &beeper, InfoPanel &panel,
                            GroupingData &data)
{
    const ChartSelection selection = TickedColumns(ticks);
    // The data are read only once the ticks have passed; after a refusal there, `data` is left as
    // it was.
    return OneVariableTicks(selection, beeper, panel)
        && ReadGroupingData(table, selection.first, selection.second, beeper, panel, data);
}

OgiveGeometry OgiveGeometryFor(QSize size)
{
    OgiveGeometry geometry;
    geometry.right = size.width() - 40;
    geometry.base = size.height() - 15;
    return geometry;
}

// Pixels rounded half up from the exact fractions of the limits and the Fi.
int OgiveGeometry::limitX(const GroupedTable &table, int index) const
{
    const Whole k = table.classCount(), span = right - left;
    // Adding half the divisor before the division rounds to the nearest pixel. With left 40, right
    // 295 and 4 classes, limit 1 lies 63.75 pixels along: (510 + 4) / 8 gives 64, so x is 104.
    return left + int((2 * index * span + k) / (2 * k));
}

int OgiveGeometry::percentY(const GroupedTable &table, int index) const
{
    // The first limit has no class before it, so cumulative(index - 1) must not be asked for.
    if (index == 0)
        return base;
    const Whole n = table.total, cumulative = table.cumulative(index - 1);
    // One pixel a percent: 3 of 7 values give (600 + 7) / 14 = 43 pixels above the base.
    return base - int((200 * cumulative + n) / (2 * n));
}

int OgiveGeometry::quartileX(const GroupedTable &table, const ClassQuartile &q) const
{
    // q.units / (4 ni) classes from the first lower limit.
    const Whole k = table.classCount(), span = right - left, ni = table.counts[q.index];
    // The quartile's class must not be empty, as ni is in the divisor. With 4 classes over 255
    // pixels, ni 2 and units 12, the point is 1.5 classes along: (6120 + 32) / 64 gives 96 pixels.
    return left + int((2 * q.units * span + 4 * ni * k) / (8 * ni * k));
}

ChartResult OgivePicture(const GroupedTable &table, QSize size)
{
    ChartCanvas canvas(size.width(), size.height());
    const int w = canvas.width(), h = canvas.height();
    const OgiveGeometry at = OgiveGeometryFor(size);
    const int y0 = at.base, k = table.classCount();
    DrawChartFrame(canvas, 20, OgiveTitle);

    // The histogram's percent scale, numbered in quarters.
    DrawPercentScale(canvas, y0, 25);

    // Each level across to the polygon and down to the axis, under the polygon.
    canvas.setPenColor(OgiveLevelColor);
    for (const ClassQuartile *q : {&table.q1, &table.median, &table.q3}) {
        const int x = at.quartileX(table, *q), y = y0 - 25 * q->quarter;
        canvas.moveTo(21, y);
        canvas.lineTo(x, y);
        canvas.lineTo(x, y0);
    }
    canvas.setPenColor(ChartColor::Black);

    // The limits: ticks on the frame's lower edge, numbers centred under them,
    // every so many when they would touch.
    QVector<QString> labels;
    int widest = 0;
    for (int i = 0; i <= k; ++i) {
        labels << table.limitText(i);
        widest = std::max(widest, canvas.textWidth(labels.last()));
    }
    int every = 1;
    // Compares the gap between numbered limits, every * span / k, with the widest number plus 4
    // pixels, multiplied out to avoid fractions. With 10 classes over 255 pixels and a widest
    // number of 50, every third limit is numbered: 765 reaches 540 where 510 does not.
    while (every < k && every * (at.right - at.left) < (widest + 4) * k)
        ++every;
    // The last limit is always numbered; the one numbered before it gives way.
    const int lastBefore = k - k % every;
    // In that example limit 9 is only 25 pixels from limit 10, so 9 is dropped and 0, 3, 6 and 10
    // are numbered. When `every` divides k, the last limit is already in the series and nothing
    // gives way.
    const bool dropBefore = lastBefore != k && at.limitX(table, k) - at.limitX(table, lastBefore) < widest + 4;
    for (int i = 0; i <= k; ++i) {
        const int x = at.limitX(table, i);
        canvas.moveTo(x, h - 15);
        canvas.lineTo(x, h - 20);
        if ((i % every == 0 && !(dropBefore && i == lastBefore)) || i == k) {
            const int width = canvas.textWidth(labels[i]);
            // Numbers at the edges are pushed back inside the picture. The inner max keeps the
            // upper bound from falling below 0, which std::clamp does not allow, when a number is
            // wider than the canvas.
            canvas.textOut(std::clamp(x - width / 2, 0, std::max(0, w - width)), h - 13, labels[i]);
        }
    }

    // The polygon, its last pixel included, and a dot on each limit.
    canvas.moveTo(at.limitX(table, 0), at.percentY(table, 0));
    for (int i = 1; i <= k; ++i)
        canvas.lineTo(at.limitX(table, i), at.percentY(table, i));
    canvas.lineTo(at.limitX(table, k) + 1, at.percentY(table, k));
    canvas.setBrushColor(ChartColor::Black);
    for (int i = 0; i <= k; ++i) {
        const int x = at.limitX(table, i), y = at.percentY(table, i);
        canvas.rectangle(x - 1, y - 1, x + 2, y + 2);
    }
    canvas.setBrushColor(ChartColor::White);

    ChartResult drawn;
    drawn.picture = canvas.finish();
    drawn.drawing = canvas.drawing();
    return drawn;
}

QStringList OgiveLines(const GroupedTable &table)
{
    const QChar tab = QLatin1Char('\t');
    QStringList lines = GroupedHeadingLines(OgiveName, table);
    lines << QStringLiteral("limite") + tab + QStringLiteral("Fi (%)");
    lines << table.limitText(0) + tab + TenthsText(0);
    qint64 cumulative = 0;
    for (int i = 0; i < table.classCount(); ++i) {
        // The running sum is taken before the line is written, because each line pairs a class's
        // upper limit with all values up to it.
        cumulative += table.counts[i];
        lines << table.limitText(i + 1) + tab + TenthsText(RoundedTenths(cumulative, table.total, 100));
    }
    lines << ClosedClassLines(table);
    lines << QStringLiteral("As linhas azuis levam os níveis 25 %,");
    lines << QStringLiteral("50 % e 75 % a Q1, Me e Q3.");
    lines << InterpolationLines(table);
    return lines;
}

ChartResult DrawOgive(const GroupingData &data, int choice, const QString &first, const QString &width, QSize size,
                      Beeper &beeper, InfoPanel &panel)
{
    // Any other choice returns an empty result before the panel or the beeper is touched.
    if (choice != ClassChoice::Histogram && choice != ClassChoice::Chosen)
        return {};
    GroupedTable table;
    if (!GroupIntoClasses(data, choice, first, width, beeper, panel, table))
        return {};
    ChartResult result = OgivePicture(table, size);
    result.description = ChartDescription(OgiveName, GroupedColumnLines(table));
    result.account = OgiveAccount(ValuesSubject(table.columns), table, OgiveGeometryFor(size), size.width());
    beeper.beep();
    for (const QString &line : OgiveLines(table))
        panel.appendLine(line);
    return result;
}

} // namespace numivo

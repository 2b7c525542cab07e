/*
 * Draws box plots of one to three distributions on a common horizontal scale and explains them in
 * the panel. DrawBoxPlot and DrawFrequencyBoxPlot read the distributions, from ticked columns or
 * from a selection with optional frequencies, and hand them to BoxPlotOf. That reduces each one to
 * five numbers, adds the fences when outliers are marked, has BoxPlotPicture draw the boxes, and
 * appends the panel text. The lists of distributions, boxes, marks and widths are parallel, so an
 * index means the same box in each.
 */
#include "charts/BoxPlot.h"
#include "charts/BoxPlotAccount.h"
#include "charts/ChartFrame.h"
#include "stats/Distribution.h"
#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

// Titles start at this x; the scale begins 12 pixels after the widest title, which is fitted to
// the width below.
constexpr int LabelLeft = 24;
constexpr int MaxLabelWidth = 70;

// The five numbers of a box in the room of its band above and below it,
// each centred on its mark: the median above, the others below, each in
// the other row where it would touch a number already there, and left out
// where it fits in neither (the panel has them all).
void DrawFiveNumbers(Canvas &canvas, const FiveNumbers &box, const int marks[5], int y, int half, int bandTop,
                     int bandBottom)
{
    const int height = canvas.textHeight(QStringLiteral("0"));
    const int aboveTop = y - half - 2 - height, belowTop = y + half + 3;
    // A row is usable only if the text stays inside this box's band and clear of the frame, so
    // numbers cannot run into a neighbouring box.
    const bool above = aboveTop >= std::max(31, bandTop), below = belowTop + height <= std::min(canvas.height() - 16, bandBottom);
    const int left = 21, right = canvas.width() - 21; // inside the frame
    QVector<QPair<int, int>> taken[2];                 // columns used in each row
    const Extended values[5] = {box.min, box.q1, box.median, box.q3, box.max};
    // The median is placed first, then the quartiles, then the extremes, so when room runs out the
    // more central numbers have priority.
    for (const int i : {2, 1, 3, 0, 4}) {
        const QString text = FloatToStr(values[i]);
        const int width = canvas.textWidth(text);
        const int x = std::clamp(marks[i] - width / 2, left, right - width);
        if (x < left)
            continue;
        const int rows[2] = {i == 2 ? 0 : 1, i == 2 ? 1 : 0}; // 0 above, 1 below
        for (const int row : rows) {
            if (!(row == 0 ? above : below))
                continue;
            // Keeps at least 4 pixels between numbers: after one occupying 100 to 120, the next
            // may start at 124.
            const bool free = std::none_of(taken[row].begin(), taken[row].end(), [&](const QPair<int, int> &used) {
                return x < used.second + 4 && used.first < x + width + 4;
            });
            if (!free)
                continue;
            taken[row] << qMakePair(x, x + width);
            canvas.textOut(x, row == 0 ? aboveTop : belowTop, text);
            break;
        }
    }
}

} // namespace

// Draws the boxes in equal horizontal bands, top to bottom, and returns the picture with its
// account; the description is left for the caller. At least one box is needed, as the first one
// seeds the scale and the count divides the height. When widths is given, each box's span from
// minimum to maximum in pixels is appended to it.
ChartResult BoxPlotPicture(const QVector<FiveNumbers> &boxes, QSize size, QVector<int> *widths)
{
    ChartCanvas canvas(size.width(), size.height());
    const int w = canvas.width(), h = canvas.height();
    DrawChartFrame(canvas, 20, BoxPlotTitle);

    QVector<QString> labels;
    int labelWidth = 0;
    Extended lo = boxes[0].min, hi = boxes[0].max;
    for (const FiveNumbers &box : boxes) {
        labels << FittedText(canvas, box.title, MaxLabelWidth);
        labelWidth = std::max(labelWidth, canvas.textWidth(labels.last()));
        lo = std::min(lo, box.min);
        hi = std::max(hi, box.max);
    }
    const int left = LabelLeft + labelWidth + 12, right = w - 20 - 12;
    RoundScale scale = RoundScaleFor(lo, hi, left, right);

    // The scale: white grid lines, black ticks on the frame's lower edge and
    // the numbers under it, every other one when they would touch.
    const int ticks = int(std::lround(double((scale.last - scale.first) / scale.step)));
    QVector<QString> numbers;
    int widest = 0;
    for (int i = 0; i <= ticks; ++i) {
        numbers << FloatToStr(scale.first + i * scale.step);
        widest = std::max(widest, canvas.textWidth(numbers.last()));
    }
    // Long numbers at the ends, centred on their ticks, stay whole inside the
    // picture: the scale gives way to them.
    const int firstWidth = canvas.textWidth(numbers.first()), lastWidth = canvas.textWidth(numbers.last());
    // A number 41 pixels wide reaches 20 left of its tick and 21 right, which is why the right end
    // subtracts the width less its half. Both ends must be final before scale.x places the ticks
    // and boxes.
    scale.from = std::max(scale.from, 2 + firstWidth / 2);
    scale.to = std::min(scale.to, w - 3 - (lastWidth - lastWidth / 2));
    // Ten steps with numbers 40 pixels wide need 440 pixels; on a scale of 400 every second number
    // is written, though all ticks are drawn.
    const int every = (widest + 4) * ticks > scale.to - scale.from ? 2 : 1;
    for (int i = 0; i <= ticks; ++i) {
        const int x = scale.x(scale.first + i * scale.step);
        canvas.setPenColor(ChartColor::White);
        canvas.moveTo(x, 31);
        canvas.lineTo(x, h - 19);
        canvas.setPenColor(ChartColor::Black);
        canvas.moveTo(x, h - 15);
        canvas.lineTo(x, h - 20);
        if (i % every == 0)
            canvas.textOut(x - canvas.textWidth(numbers[i]) / 2, h - 13, numbers[i]);
    }

    const int count = int(boxes.size());
    // At a height of 153, three boxes get bands of 96 / 3 = 32 pixels, and half is 16 - 4 = 12.
    // Smaller bands make flatter boxes, while larger ones stop at 12.
    const int bandTop = 34, band = (h - 23 - bandTop) / count;
    const int half = std::min(12, band / 2 - 4);
    QVector<AccountedBox> accounted(count);
    for (int i = 0; i < count; ++i) {
        const FiveNumbers &box = boxes[i];
        const int y = bandTop + band * i + band / 2;
        canvas.textOut(LabelLeft, y - 6, labels[i]);
        const int xMin = scale.x(box.min), xQ1 = scale.x(box.q1), xMe = scale.x(box.median);
        const int xQ3 = scale.x(box.q3), xMax = scale.x(box.max);
        // The marks go in the order minimum, Q1, median, Q3, maximum, which DrawFiveNumbers relies
        // on; they stay at the extremes even when the whiskers stop at the fences.
        accounted[i] = {{xMin, xQ1, xMe, xQ3, xMax}, y, half, {}};
        if (widths)
            *widths << xMax - xMin;
        // The whiskers end at the extremes, or within the fences.
        const int xLow = box.fenced ? scale.x(box.fences.lowWhisker) : xMin;
        const int xHigh = box.fenced ? scale.x(box.fences.highWhisker) : xMax;
        canvas.moveTo(xLow, y);
        canvas.lineTo(xQ1, y);
        canvas.moveTo(xHigh, y);
        canvas.lineTo(xQ3, y);
        for (const int end : {xLow, xHigh}) {
            canvas.moveTo(end, y - 5);
            canvas.lineTo(end, y + 6);
        }
        canvas.setBrushColor(ChartColor::Bar);
        // The right and bottom edges are exclusive, so the + 1 takes in the Q3 column and keeps
        // the box one pixel wide when Q1 equals Q3.
        canvas.rectangle(xQ1, y - half, xQ3 + 1, y + half + 1);
        canvas.setBrushColor(ChartColor::White);
        // Drawn after the filled box, which would otherwise cover it.
        canvas.moveTo(xMe, y - half);
        canvas.lineTo(xMe, y + half + 1);
        // Each distinct datum beyond the fences: a white circle of 7 x 7.
        if (box.fenced)
            for (const Tally &t : box.fences.below + box.fences.above) {
                const int x = scale.x(t.value);
                canvas.ellipse(x - 3, y - 3, x + 4, y + 4);
                accounted[i].beyond << x;
            }
        DrawFiveNumbers(canvas, box, accounted[i].marks, y, half, bandTop + band * i, bandTop + band * (i + 1));
    }
    ChartResult drawn;
    drawn.picture = canvas.finish();
    drawn.drawing = canvas.drawing();
    drawn.account = BoxPlotAccount(boxes, accounted, scale.first, scale.last, w);
    return drawn;
}

namespace {

// The boxes of the distributions read, their picture and the panel's lines.
ChartResult BoxPlotOf(const QVector<Distribution> &read, QuartileRule rule, bool markOutliers, QSize size,
                      Beeper &beeper, InfoPanel &panel, const QStringList &parts)
{
    QVector<FiveNumbers> boxes;
    for (const Distribution &d : read) {
        const QuartileValues q = QuartilesOf(d, rule);
        boxes.append({d.columns.value(0), OrderedValue(d, 1), q.q1, q.median, q.q3, OrderedValue(d, d.total)});
        // The difference is tested too, because the scale has to span it: -1E308 and 1E308 are
        // each finite as doubles but lie 2E308 apart, which is not.
        if (!std::isfinite(double(boxes.last().min)) || !std::isfinite(double(boxes.last().max))
            || !std::isfinite(double(boxes.last().max - boxes.last().min)))
            return RefuseChart(beeper, panel, ValuesTooLargeLine);
    }
    if (markOutliers)
        for (int i = 0; i < boxes.size(); ++i) {
            boxes[i].fenced = true;
            boxes[i].fences = FencesOf(read[i], rule);
        }
    QVector<int> widths;
    ChartResult result = BoxPlotPicture(boxes, size, &widths);
    result.description = ChartDescription(BoxPlotName, parts);

    beeper.beep();
    panel.appendLine(QString(34, QLatin1Char('-')));
    panel.appendLine(BoxPlotName);
    for (int i = 0; i < boxes.size(); ++i) {
        const FiveNumbers &box = boxes[i];
        panel.appendLine(QString());
        panel.appendLine(box.title);
        panel.appendLine(QStringLiteral("mínimo: ") + FloatToStr(box.min));
        panel.appendLine(QStringLiteral("Q1: ") + FloatToStr(box.q1));
        panel.appendLine(QStringLiteral("mediana: ") + FloatToStr(box.median));
        panel.appendLine(QStringLiteral("Q3: ") + FloatToStr(box.q3));
        panel.appendLine(QStringLiteral("máximo: ") + FloatToStr(box.max));
        if (box.fenced)
            for (const QString &line : FenceLines(box.fences))
                panel.appendLine(line);
        for (const QString &line : QuartileExplanation(read[i], rule))
            panel.appendLine(line);
        // A box the common scale leaves a few pixels wide looks like a line.
        if (box.max > box.min && widths.value(i) < SquashedWidth) {
            // A column of equal values does not get here, as its box is a line at any scale.
            panel.appendLine(QStringLiteral("A escala comum espreme esta caixa"));
            const int width = widths.value(i);
            panel.appendLine(width == 0 ? QStringLiteral("(menos de um píxel): assinale")
                                        : QStringLiteral("(") + QString::number(width)
                                              + (width == 1 ? QStringLiteral(" píxel") : QStringLiteral(" píxeis"))
                                              + QStringLiteral(" de largura): assinale"));
            panel.appendLine(QStringLiteral("só esta coluna para a ver melhor."));
        }
    }
    return result;
}

} // namespace

ChartResult DrawBoxPlot(const DataTable &table, const ColumnTicks &ticks, QuartileRule rule, QSize size,
                        Beeper &beeper, InfoPanel &panel, bool markOutliers)
{
    // Ticks are indexed from 0, table columns from 1.
    QVector<int> columns;
    for (int c = 1; c <= 3; ++c)
        if (ticks[c - 1])
            columns << c;
    if (columns.isEmpty())
        return RefuseChart(beeper, panel, QStringLiteral("Tem que seleccionar, pelo menos, 1 coluna."));
    // Every ticked column is checked, so each problem is told at once.
    QVector<Distribution> read(columns.size());
    bool ok = true;
    for (int i = 0; i < columns.size(); ++i)
        if (!ReadDistribution(table, columns[i], 0, false, beeper, panel, read[i]))
            ok = false;
    if (!ok)
        return {};
    QStringList titles;
    for (const Distribution &d : read)
        titles << d.columns.value(0);
    return BoxPlotOf(read, rule, markOutliers, size, beeper, panel, titles);
}

ChartResult DrawFrequencyBoxPlot(const DataTable &table, int code, QuartileRule rule, QSize size, Beeper &beeper,
                                 InfoPanel &panel, bool markOutliers)
{
    Distribution d;
    StatResult ending;
    if (!ReadSelectedDistribution(table, code, false, beeper, panel, d, ending))
        return {};
    // A second column title means the first column's values were weighted by it, so the
    // description names both roles.
    const QStringList parts = d.columns.size() > 1
        ? QStringList{QStringLiteral("valores: ") + d.columns[0], QStringLiteral("frequências: ") + d.columns[1]}
        : QStringList{d.columns.value(0)};
    return BoxPlotOf({d}, rule, markOutliers, size, beeper, panel, parts);
}

} // namespace numivo

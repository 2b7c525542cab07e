/*
 * Lays out, draws and reports a plot of stacked dots. DrawDotPlot reads the ticked columns, drops
 * the rows without data and returns early on a refusal, before anything is drawn. DotLayoutFor
 * then settles the dot size, the data per dot and the pixel columns, and that one layout goes to
 * both DotPlotPicture and DotPlotAccount, so the picture and its account agree. The panel text
 * comes last, from the same distribution.
 */
#include "charts/DotPlot.h"
#include "charts/ChartFrame.h"
#include "charts/DotPlotAccount.h"
#include "stats/FrequencyTable.h"
#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

// Rows 33 to 131 hold the stacks, over the ticks on the frame's lower edge.
constexpr int StackRows = 99;
constexpr int Margin = 32; // from either side of the picture to the scale's ends

// Dots that fit in one stack. Each takes its diameter and a gap row, but the top one needs no gap,
// hence the + 1 on the rows: diameter 7 gives 100 / 8 = 12 dots, 5 gives 16 and 3 gives 25.
qint64 Capacity(int diameter) { return (StackRows + 1) / (diameter + 1); }

} // namespace

// Needs at least one row, and rows in ascending order of value: the first and last are taken as
// the range, and only neighbouring columns are compared.
DotLayout DotLayoutFor(const Distribution &distribution, QSize size)
{
    DotLayout layout;
    const Extended lo = distribution.rows.first().value, hi = distribution.rows.last().value;
    layout.scale = RoundScaleFor(lo, hi, Margin, size.width() - Margin);
    qint64 tallest = 0;
    for (const Tally &row : distribution.rows) {
        layout.xs << layout.scale.pixel(row.value);
        tallest = std::max(tallest, row.count);
    }
    // The largest dots that keep neighbouring stacks apart.
    int closest = size.width();
    // The right-hand row of the closest pair; of several equally close pairs the first is kept.
    int at = -1;
    for (int i = 1; i < layout.xs.size(); ++i)
        if (layout.xs[i] - layout.xs[i - 1] < closest) {
            closest = layout.xs[i] - layout.xs[i - 1];
            at = i;
        }
    layout.diameter = 0;
    // One pixel must stay free between stacks: columns 8 apart take dots of 7, columns 6 apart
    // dots of 5, and columns 3 apart take none.
    for (const int d : {7, 5, 3})
        if (closest >= d + 1) {
            layout.diameter = d;
            break;
        }
    // Naming the two values is what makes fits() false; the diameter of 3 only keeps the rest of
    // the layout computable.
    if (layout.diameter == 0) {
        layout.diameter = 3;
        layout.closeFirst = distribution.rows[at - 1].label;
        layout.closeSecond = distribution.rows[at].label;
    }
    const qint64 capacity = Capacity(layout.diameter);
    // Rounded up so that the tallest stack fits: 30 data with room for 12 dots give (30 + 11) / 12
    // = 3 data a dot, a stack of 10.
    layout.perDot = std::max<qint64>(1, (tallest + capacity - 1) / capacity);
    return layout;
}

ChartResult DotPlotPicture(const Distribution &distribution, const DotLayout &layout, QSize size)
{
    ChartCanvas canvas(size.width(), size.height());
    const int h = canvas.height();
    DrawChartFrame(canvas, 20, DotPlotTitle);

    // The scale: ticks on the frame's lower edge, the numbers under them,
    // every other one when they would come closer than 4 pixels.
    const RoundScale &scale = layout.scale;
    const int steps = scale.steps();
    QVector<QString> numbers;
    int widest = 0;
    for (int i = 0; i <= steps; ++i) {
        numbers << FloatToStr(scale.tick(i));
        widest = std::max(widest, canvas.textWidth(numbers.last()));
    }
    // Numbers up to 30 pixels wide on 10 steps need 340 pixels; on a shorter scale every second
    // number is left out, though its tick is still drawn.
    const int every = (widest + 4) * steps > scale.to - scale.from ? 2 : 1;
    for (int i = 0; i <= steps; ++i) {
        const int x = scale.pixel(scale.tick(i));
        canvas.moveTo(x, h - 15);
        canvas.lineTo(x, h - 20);
        if (i % every == 0)
            canvas.textOut(x - canvas.textWidth(numbers[i]) / 2, h - 13, numbers[i]);
    }

    // The stacks, from the bottom up.
    const int r = layout.diameter / 2;
    canvas.setBrushColor(ChartColor::Yellow);
    for (int i = 0; i < distribution.rows.size(); ++i) {
        const int x = layout.xs[i];
        for (qint64 j = 0; j < layout.dots(distribution.rows[i].count); ++j)
            canvas.ellipse(x - r, layout.bottom(j) - layout.diameter, x + r + 1, layout.bottom(j));
    }
    canvas.setBrushColor(ChartColor::White);

    ChartResult drawn;
    drawn.picture = canvas.finish();
    drawn.drawing = canvas.drawing();
    return drawn;
}

ChartResult DrawDotPlot(const DataTable &table, const ColumnTicks &ticks, QSize size, Beeper &beeper,
                        InfoPanel &panel)
{
    const ChartSelection selection = TickedColumns(ticks);
    Distribution distribution;
    if (!ReadTickedDistribution(table, selection, false, beeper, panel, distribution))
        return {};
    // Only the values that occur: a frequency of 0 has no stack.
    distribution.rows.erase(std::remove_if(distribution.rows.begin(), distribution.rows.end(),
                                           [](const Tally &row) { return row.count == 0; }),
                            distribution.rows.end());
    // Relies on at least one row having a count other than 0.
    const Extended lo = distribution.rows.first().value, hi = distribution.rows.last().value;
    // The difference is tested too, as it can overflow when both ends are finite: -1e308 and 1e308
    // are 2e308 apart, beyond a double.
    if (!std::isfinite(double(lo)) || !std::isfinite(double(hi)) || !std::isfinite(double(hi - lo)))
        return RefuseChart(beeper, panel, ValuesTooLargeLine);
    const DotLayout layout = DotLayoutFor(distribution, size);
    if (!layout.fits()) {
        beeper.beep();
        panel.appendLine(QStringLiteral("Os valores %1 e %2 ficam demasiado").arg(layout.closeFirst, layout.closeSecond));
        panel.appendLine(QStringLiteral("próximos para pontos separados: o"));
        panel.appendLine(QStringLiteral("histograma agrupa-os em classes."));
        return {};
    }

    ChartResult result = DotPlotPicture(distribution, layout, size);
    result.description = ChartDescription(DotPlotTitle, ValueColumnParts(table, selection));
    result.account = DotPlotAccount(ValuesSubject(table, selection), distribution, layout, size.width());
    const QChar tab = QLatin1Char('\t');
    beeper.beep();
    panel.appendLine(QString(34, QLatin1Char('-')));
    panel.appendLine(DotPlotTitle);
    for (const QString &line : DistributionColumnLines(distribution))
        panel.appendLine(line);
    panel.appendLine(QStringLiteral("n = ") + QString::number(distribution.total));
    panel.appendLine(QStringLiteral("xi") + tab + QStringLiteral("ni"));
    for (const Tally &row : distribution.rows)
        panel.appendLine(row.label + tab + QString::number(row.count));
    // Dots are rounded up, so the top one may stand for fewer data: at 3 a dot, a stack of 7 has 3
    // dots and the last stands for 1.
    if (layout.perDot == 1) {
        panel.appendLine(QStringLiteral("Cada ponto representa um dado."));
    } else {
        panel.appendLine(QStringLiteral("Cada ponto representa %1 dados (o").arg(layout.perDot));
        panel.appendLine(QStringLiteral("último de uma pilha, de 1 a %1).").arg(layout.perDot));
    }
    return result;
}

} // namespace numivo

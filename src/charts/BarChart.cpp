/*
 * Turns one column, or a value column with a frequency column, into a bar chart. Rows with equal
 * values are merged into one entry, the entries are sorted, a scale whose top is a multiple of 5
 * is fitted to the largest frequency, and the bars are drawn from left to right. While drawing,
 * each bar's value, frequency and rectangle are recorded for BarChartAccount, so the account
 * follows the picture. Refusals happen before the canvas is created.
 */
#include "charts/BarChart.h"
#include "charts/BarChartAccount.h"
#include "charts/ChartFrame.h"
#include "core/Numbers.h"
#include "table/ColumnChecks.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace numivo {

namespace {

// One distinct value with the sum of its rows' weights; a row weighs 1 when there is no frequency
// column.
struct Entry {
    Extended value;
    long long frequency;
};

// Scale labels end at x 25.
void RightAligned(Canvas &canvas, long long number, int y)
{
    const QString text = QString::number(number);
    canvas.textOut(25 - canvas.textWidth(text), y, text);
}

} // namespace

ChartResult DrawBarChart(const DataTable &table, const ColumnTicks &ticks, QSize size, Beeper &beeper,
                         InfoPanel &panel)
{
    const ChartSelection selection = TickedColumns(ticks);
    if (!CheckValueColumns(table, selection, QStringLiteral("Só pode seleccionar, no máximo, 2 colunas."), true,
                           beeper, panel))
        return {};
    const int a = selection.first, b = selection.second;

    const int n = CountColumnEntries(table, a);
    bool hasNegative = false;
    Extended largestNegative = 0;
    std::vector<Entry> entries;
    for (int row = 1; row <= n; ++row) {
        const Extended v = StrToFloat(table.cell(a, row));
        // Finds the negative value nearest zero, after whose bar the zero line is drawn: with -3,
        // -1 and 2 it is -1.
        if (v < 0 && (!hasNegative || v > largestNegative)) {
            hasNegative = true;
            largestNegative = v;
        }
        long long weight = 1;
        if (b) {
            const Extended w = std::trunc(StrToFloat(table.cell(b, row)));
            // Tested before the conversion, because a value too large for long long has no defined
            // result there.
            if (w > Extended(MaxFrequency))
                return RefuseChart(beeper, panel, ValuesTooLargeLine);
            weight = static_cast<long long>(w);
        }
        auto found = std::find_if(entries.begin(), entries.end(), [v](const Entry &e) { return e.value == v; });
        if (found == entries.end()) {
            entries.push_back({v, weight});
        } else if ((found->frequency += weight) > MaxFrequency) {
            return RefuseChart(beeper, panel, ValuesTooLargeLine);
        }
    }
    // Values are distinct, so any ascending sort gives the same order.
    std::sort(entries.begin(), entries.end(), [](const Entry &l, const Entry &r) { return l.value < r.value; });

    long long fmax = 0;
    for (const Entry &e : entries)
        fmax = std::max(fmax, e.frequency);
    // The smallest multiple of 5 not below the largest frequency; all zero
    // frequencies still get the scale of 0 to 5.
    long long top = fmax;
    // For 12 the fifth is 2.4, and 2.4 + 0.9 cut to 3 gives a top of 15; the smallest possible
    // fraction, 0.2, still reaches the next whole number.
    const Extended fifth = Extended(fmax) * 0.2L;
    if (fifth != std::trunc(fifth))
        top = 5 * static_cast<long long>(std::trunc(fifth + 0.9L));
    if (top == 0)
        top = 5;
    const long long step = static_cast<long long>(std::trunc(Extended(top) * 0.2L));

    ChartCanvas canvas(size.width(), size.height());
    const int w = canvas.width(), h = canvas.height();
    const int y0 = h - 14;
    auto gridRow = [h](int k) { return h - 14 - 20 * k; };
    DrawChartFrame(canvas, 30, BarChartTitle);

    canvas.moveTo(25, h - 15);
    canvas.lineTo(30, h - 15);
    for (int k = 1; k <= 5; ++k) {
        canvas.moveTo(25, gridRow(k));
        canvas.lineTo(30, gridRow(k));
        canvas.setPenColor(ChartColor::White);
        canvas.moveTo(30, gridRow(k));
        canvas.lineTo(w - 30, gridRow(k));
        canvas.setPenColor(ChartColor::Black);
    }

    canvas.textOut(25 - canvas.textWidth(QStringLiteral("0")), h - 21, QStringLiteral("0"));
    for (int k = 1; k <= 4; ++k)
        RightAligned(canvas, k * step, gridRow(k) - 6);
    RightAligned(canvas, top, gridRow(5) - 6);

    const int count = int(entries.size());
    // The bars share the width left by 40-pixel margins and 3-pixel gaps: at a width of 336, four
    // bars have 247 pixels and get 61 each.
    const double usable = (w - 80) - 3 * (count - 1);
    // Past 64 values the formula leaves no width: the bars keep the formula's
    // places but are drawn one pixel wide.
    const int formulaWidth = int(std::trunc(usable / count));
    const int barWidth = std::max(1, formulaWidth);
    int x = 40;
    std::vector<AccountedBar> accounted;
    for (const Entry &e : entries) {
        // Multiplying before dividing matters in whole numbers: 12 / 15 alone would be 0.
        const int height = int(e.frequency * (h - 53) / top);
        canvas.setBrushColor(ChartColor::Bar);
        canvas.rectangle(x, y0 - height, x + barWidth, y0);
        // QRect takes its corner points as inclusive, hence the - 1 where the drawn rectangle's
        // right and bottom edges are exclusive.
        accounted.push_back({e.value, e.frequency, QRect(QPoint(x, y0 - height), QPoint(x + barWidth - 1, y0 - 1))});
        canvas.setBrushColor(ChartColor::White);
        const QString label = FloatToStr(e.value);
        const int offset = int(std::trunc((barWidth - canvas.textWidth(label)) * 0.5));
        canvas.textOut(x + offset, y0 + 1, label);
        if (hasNegative && e.value == largestNegative) {
            canvas.moveTo(x + barWidth + 1, h - 14);
            canvas.lineTo(x + barWidth + 1, 30);
            canvas.setFontColor(ChartColor::Red);
            canvas.textOut(x + barWidth + 1, y0 + 1, QStringLiteral("0"));
            canvas.setFontColor(ChartColor::Black);
        }
        // Advances by the formula's width even when it is 0 or negative: in a picture wider than
        // 77 pixels it does not fall below -2, so the next bar still starts at least one pixel
        // further right.
        x += formulaWidth + 3;
    }

    beeper.beep();
    panel.appendLine(QString(60, QLatin1Char('-')));
    panel.appendLine(QStringLiteral("Neste gráfico de barras, as barras"));
    panel.appendLine(QStringLiteral("são dispostas verticalmente, sendo"));
    panel.appendLine(QStringLiteral("a altura de cada barra igual à"));
    panel.appendLine(QStringLiteral("frequência absoluta."));

    return {canvas.finish(), ChartDescription(BarChartTitle, ValueColumnParts(table, selection)),
            canvas.drawing(), BarChartAccount(ValuesSubject(table, selection), accounted)};
}

} // namespace numivo

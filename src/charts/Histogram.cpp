#include "charts/Histogram.h"
#include "charts/ChartFrame.h"
#include "charts/HistogramAccount.h"
#include "table/ColumnChecks.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace numivo {

double RoundPercent(double x)
{
    const Extended t = std::trunc(Extended(x) * 100);
    const Extended u = t * 0.01L + 0.04L;
    const Extended v = std::trunc(u * 10);
    return double(v * 0.1L);
}

namespace {

struct Row {
    double value;
    long long weight; // 1, or the whole part of the row's frequency
};

// Rows of column a, weighted by column b when b is not 0. False when a value
// or a frequency does not fit the histogram's arithmetic.
bool ReadRows(const DataTable &table, int a, int b, std::vector<Row> &rows, Extended &min, Extended &max,
              Extended &sum)
{
    const int n = CountColumnEntries(table, a);
    sum = 0;
    for (int row = 1; row <= n; ++row) {
        const Extended v = StrToFloat(table.cell(a, row));
        if (!std::isfinite(double(v)))
            return false; // beyond the double range of the class limits
        if (row == 1 || v < min)
            min = v;
        if (row == 1 || v > max)
            max = v;
        long long weight = 1;
        if (b) {
            const Extended f = StrToFloat(table.cell(b, row));
            sum += f;
            if (std::trunc(f) > Extended(MaxFrequency) || !std::isfinite(sum))
                return false;
            weight = static_cast<long long>(std::trunc(f));
        }
        rows.push_back({double(v), weight});
    }
    return true;
}

ChartResult Build(const DataTable &table, int a, int b, QSize size, Beeper &beeper, InfoPanel &panel)
{
    std::vector<Row> rows;
    Extended min = 0, max = 0, sum = 0;
    if (!ReadRows(table, a, b, rows, min, max, sum))
        return RefuseChart(beeper, panel, ValuesTooLargeLine);
    if (b && sum == 0)
        return RefuseChart(beeper, panel,
                           QStringLiteral("As frequências somam 0: não é possível construir o histograma."));
    const int n = int(rows.size());

    int k = HistogramClassCount(n);
    const Extended h0 = ClassWidth(k, min, max);
    if (!std::isfinite(h0))
        return RefuseChart(beeper, panel, ValuesTooLargeLine);
    Extended h = RoundedClassWidth(h0);
    // Equal values, or a spread far below 0,01: 0,1, the smallest width the
    // rounding gives, holds them all (k x 0,1 > max - min), and the panel states it.
    if (h == 0)
        h = 0.1L;

    std::vector<double> lower{0, double(min)}, upper{0};
    auto addClass = [&] {
        const int c = int(upper.size());
        upper.push_back(double(h + lower[c]));
        lower.push_back(upper[c]);
        return upper[c] > lower[c]; // false where the width vanishes at this size
    };
    for (int c = 1; c <= k + 1; ++c)
        if (!addClass())
            return RefuseChart(beeper, panel, ValuesTooLargeLine);
    // The width is truncated to hundredths before it is rounded up, so it may
    // come out below max - min over k: classes are added until the maximum
    // lies inside the last one, as when it falls exactly on the last limit.
    const double top = double(max);
    while (top >= upper[k]) {
        ++k;
        if (k >= int(upper.size()) && !addClass())
            return RefuseChart(beeper, panel, ValuesTooLargeLine);
    }
    if (!std::isfinite(upper[k]))
        return RefuseChart(beeper, panel, ValuesTooLargeLine); // the last limit leaves the double range

    std::vector<long long> count(k + 1, 0);
    for (const Row &row : rows) {
        for (int c = 1; c <= k; ++c) {
            if (lower[c] <= row.value && row.value < upper[c]) {
                if ((count[c] += row.weight) > MaxFrequency)
                    return RefuseChart(beeper, panel, ValuesTooLargeLine);
                break;
            }
        }
    }
    std::vector<double> percent(k + 1, 0);
    for (int c = 1; c <= k; ++c)
        percent[c] = b ? double(Extended(count[c] * 100) / sum) : double(Extended(count[c]) / n * 100);

    ChartCanvas canvas(size.width(), size.height());
    const int hgt = canvas.height();
    const int y0 = hgt - 15;
    DrawChartFrame(canvas, 20, HistogramTitle);
    DrawPercentScale(canvas, y0, 20);

    auto boundary = [&](int x, double limit) {
        canvas.moveTo(x, hgt - 10);
        canvas.lineTo(x, hgt - 20);
        canvas.textOut(x - 4, hgt - 12, FloatToStr(limit));
    };
    for (int c = 1; c <= k; ++c)
        boundary(40 + 20 * (c - 1), lower[c]);
    boundary(40 + 20 * k, upper[k]);

    std::vector<AccountedClass> accounted;
    for (int c = 1; c <= k; ++c) {
        const int x = 40 + 20 * (c - 1);
        const int height = int(std::trunc(percent[c]));
        canvas.setBrushColor(ChartColor::Bar);
        canvas.rectangle(x, y0 - height, x + 21, hgt - 14);
        accounted.push_back({lower[c], upper[c], count[c], 0, QRect(QPoint(x, y0 - height), QPoint(x + 20, hgt - 15))});
    }

    beeper.beep();
    panel.appendLine(QString(52, QLatin1Char('-')));
    panel.appendLine(QStringLiteral("Histograma - Regras de construção:"));
    panel.appendLine(QStringLiteral("nº de classes (k): ") + QString::number(k));
    panel.appendLine(QStringLiteral("k é o menor inteiro tal que 2^k >= n"));
    panel.appendLine(QStringLiteral("em que n = nº de dados."));
    panel.appendLine(QStringLiteral("Amplitude de cada classe:"));
    panel.appendLine(QStringLiteral("       máximo - mínimo"));
    const QString fraction = QStringLiteral("h » ----------------------------- » ") + FloatToStr(h);
    // The blank and the "»" after "h" and after the fraction bar read as "≈".
    panel.appendSymbolLine(fraction, {{1, 2}, {int(fraction.indexOf(QStringLiteral("- »"))) + 1, 2}});
    panel.appendLine(QStringLiteral("                 k"));
    panel.appendLine(QStringLiteral("h: valor aproximado por excesso do"));
    panel.appendLine(QStringLiteral("quociente (max-min)/k."));
    panel.appendLine(QString());
    panel.appendLine(QStringLiteral("Classes - Frequência"));
    auto classLine = [&](int c, double shown) {
        return QStringLiteral("[") + FloatToStr(lower[c]) + QStringLiteral("; ") + FloatToStr(upper[c])
            + QStringLiteral("[ - ") + FloatToStr(shown) + QStringLiteral("%");
    };
    double shownSum = 0;
    for (int c = 1; c < k; ++c) {
        const double shown = RoundPercent(percent[c]);
        shownSum += shown;
        panel.appendLine(classLine(c, shown));
        accounted[c - 1].percent = shown;
    }
    // The last line makes the shown percentages add up to 100, unless the
    // others, rounded up, already pass 100: no class shows less than 0.
    accounted[k - 1].percent = RoundPercent(std::max(0.0, 100.0 - shownSum));
    panel.appendLine(classLine(k, accounted[k - 1].percent));

    const ChartSelection selection{b ? 2 : 1, a, b};
    return {canvas.finish(), ChartDescription(HistogramTitle, ValueColumnParts(table, selection)), canvas.drawing(),
            HistogramAccount(ValuesSubject(table, selection), h, accounted)};
}

} // namespace

ChartResult DrawFrequencyHistogram(const DataTable &table, int a, int b, QSize size, Beeper &beeper,
                                   InfoPanel &panel)
{
    return Build(table, a, b, size, beeper, panel);
}

ChartResult DrawHistogram(const DataTable &table, const ColumnTicks &ticks, QSize size, Beeper &beeper,
                          InfoPanel &panel)
{
    const ChartSelection selection = TickedColumns(ticks);
    if (!CheckValueColumns(table, selection, QStringLiteral("Só pode seleccionar 1 coluna."), false, beeper, panel))
        return {};
    const int a = selection.first, b = selection.second;
    return b ? DrawFrequencyHistogram(table, a, b, size, beeper, panel) : Build(table, a, 0, size, beeper, panel);
}

} // namespace numivo

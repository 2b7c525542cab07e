#include "charts/BoxPlot.h"
#include "charts/BoxPlotAccount.h"
#include "charts/ChartFrame.h"
#include "stats/Distribution.h"
#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

constexpr int LabelLeft = 24;
constexpr int MaxLabelWidth = 70;

} // namespace

ChartResult BoxPlotPicture(const QVector<FiveNumbers> &boxes, QSize size)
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
    scale.from = std::max(scale.from, 2 + firstWidth / 2);
    scale.to = std::min(scale.to, w - 3 - (lastWidth - lastWidth / 2));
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
    const int bandTop = 34, band = (h - 23 - bandTop) / count;
    const int half = std::min(12, band / 2 - 4);
    QVector<AccountedBox> accounted(count);
    for (int i = 0; i < count; ++i) {
        const FiveNumbers &box = boxes[i];
        const int y = bandTop + band * i + band / 2;
        canvas.textOut(LabelLeft, y - 6, labels[i]);
        const int xMin = scale.x(box.min), xQ1 = scale.x(box.q1), xMe = scale.x(box.median);
        const int xQ3 = scale.x(box.q3), xMax = scale.x(box.max);
        accounted[i] = {{xMin, xQ1, xMe, xQ3, xMax}, y, half};
        canvas.moveTo(xMin, y);
        canvas.lineTo(xQ1, y);
        canvas.moveTo(xMax, y);
        canvas.lineTo(xQ3, y);
        for (const int end : {xMin, xMax}) {
            canvas.moveTo(end, y - 5);
            canvas.lineTo(end, y + 6);
        }
        canvas.setBrushColor(ChartColor::Bar);
        canvas.rectangle(xQ1, y - half, xQ3 + 1, y + half + 1);
        canvas.setBrushColor(ChartColor::White);
        canvas.moveTo(xMe, y - half);
        canvas.lineTo(xMe, y + half + 1);
    }
    ChartResult drawn;
    drawn.picture = canvas.finish();
    drawn.drawing = canvas.drawing();
    drawn.account = BoxPlotAccount(boxes, accounted, scale.first, scale.last, w);
    return drawn;
}

ChartResult DrawBoxPlot(const DataTable &table, const ColumnTicks &ticks, QuartileRule rule, QSize size,
                        Beeper &beeper, InfoPanel &panel)
{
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

    QVector<FiveNumbers> boxes;
    for (const Distribution &d : read) {
        const QuartileValues q = QuartilesOf(d, rule);
        boxes.append({d.columns.value(0), OrderedValue(d, 1), q.q1, q.median, q.q3, OrderedValue(d, d.total)});
        if (!std::isfinite(double(boxes.last().min)) || !std::isfinite(double(boxes.last().max))
            || !std::isfinite(double(boxes.last().max - boxes.last().min)))
            return RefuseChart(beeper, panel, ValuesTooLargeLine);
    }
    QStringList titles;
    for (const FiveNumbers &box : boxes)
        titles << box.title;
    ChartResult result = BoxPlotPicture(boxes, size);
    result.description = ChartDescription(BoxPlotName, titles);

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
        for (const QString &line : QuartileExplanation(read[i].total, rule))
            panel.appendLine(line);
    }
    return result;
}

} // namespace numivo

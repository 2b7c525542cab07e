/*
 * Turns a distribution into a pie with a legend, and explains its numbers in the panel.
 * DrawPieChart reads the ticked columns, refuses too many categories before anything is drawn,
 * then calls PiePicture and appends the text. PiePicture walks the frequency rows once, drawing
 * each sector with its legend line and collecting the legend rectangles, which go to
 * PieChartAccount in the same order. PieLayoutFor supplies the positions from the picture's size.
 */
#include "charts/PieChart.h"
#include "charts/ChartFrame.h"
#include "charts/PieChartAccount.h"
#include "charts/SectorStyles.h"
#include "stats/FrequencyTable.h"

namespace numivo {

namespace {

constexpr int SwatchWidth = 12, SwatchHeight = 10;


} // namespace

PieLayout PieLayoutFor(QSize size)
{
    // A 100-pixel pie in the frame's left part, the legend at its right.
    PieLayout layout;
    // Low pictures shrink the pie: a height of 153 leaves 102 and gives the full 100, a height of
    // 120 gives 69.
    const int top = 34, diameter = std::min(100, size.height() - 14 - 3 - top);
    layout.box = QRect(QPoint(32, top), QSize(diameter, diameter));
    layout.legendX = layout.box.left() + diameter + 10;
    layout.legendY = 35;
    layout.lineStep = 14;
    return layout;
}

ChartResult PiePicture(const Distribution &distribution, QSize size)
{
    ChartCanvas canvas(size.width(), size.height());
    const int w = canvas.width();
    DrawChartFrame(canvas, 20, PieChartTitle);
    const PieLayout layout = PieLayoutFor(size);
    const QRect &box = layout.box;
    const QVector<FrequencyRow> rows = FrequencyRows(distribution);
    const qint64 n = distribution.total;
    QVector<QRect> legend;
    for (int i = 0; i < rows.size(); ++i) {
        const SectorStyle style = SectorStyleAt(i);
        canvas.setBrushColor(style.color);
        canvas.setBrushHatch(style.hatch);
        // Both angles come from cumulative counts, so a sector starts exactly where the one before
        // ended and no rounding gap builds up. Counts 1, 2, 1 give 0–90, 90–270 and 270–360
        // degrees. The total is the divisor and must be positive.
        const double from = 360.0 * double(rows[i].cumulative - rows[i].ni) / double(n);
        const double to = 360.0 * double(rows[i].cumulative) / double(n);
        // QRect's right() and bottom() are the last pixel inside, hence the + 1: a box from 32
        // that is 100 wide has right() 131 and passes 132.
        canvas.pie(box.left(), box.top(), box.right() + 1, box.bottom() + 1, from, to);

        const int y = layout.legendY + i * layout.lineStep;
        canvas.rectangle(layout.legendX, y + 1, layout.legendX + SwatchWidth, y + 1 + SwatchHeight);
        // The swatch needed the sector's brush; the text must not inherit its colour or hatch.
        canvas.setBrushHatch(Hatch::None);
        canvas.setBrushColor(ChartColor::White);
        const int textX = layout.legendX + SwatchWidth + 4;
        const QString percent = QStringLiteral(": ") + TenthsText(rows[i].fiTenths) + QStringLiteral(" %");
        // The label gives way to its percentage when the line is too long.
        const int room = w - 20 - 3 - textX - canvas.textWidth(percent);
        // The percentage is added after the fitting, so it is never shortened. The label keeps at
        // least 8 pixels to fit in, even when room is negative.
        const QString text = FittedText(canvas, rows[i].label, std::max(room, 8)) + percent;
        canvas.textOut(textX, y, text);
        // Covers swatch and text together; index i here must stay the index of the row.
        legend << QRect(layout.legendX, y, textX + canvas.textWidth(text) - layout.legendX, layout.lineStep);
    }
    ChartResult drawn;
    drawn.picture = canvas.finish();
    drawn.drawing = canvas.drawing();
    drawn.account = PieChartAccount(distribution, rows, legend);
    return drawn;
}

ChartResult DrawPieChart(const DataTable &table, const ColumnTicks &ticks, QSize size, Beeper &beeper,
                         InfoPanel &panel)
{
    const ChartSelection selection = TickedColumns(ticks);
    Distribution distribution;
    if (!ReadTickedDistribution(table, selection, true, beeper, panel, distribution))
        return {};
    const int count = int(distribution.rows.size());
    if (count > MaxPieCategories) {
        beeper.beep();
        panel.appendLine(QStringLiteral("O gráfico circular mostra até %1").arg(MaxPieCategories));
        panel.appendLine(QStringLiteral("categorias; estes dados têm %1.").arg(count));
        return {};
    }

    ChartResult result = PiePicture(distribution, size);
    // PiePicture knows only the distribution, so the description naming the columns is added here.
    result.description = ChartDescription(PieChartTitle, ValueColumnParts(table, selection));
    const QChar tab = QLatin1Char('\t');
    beeper.beep();
    panel.appendLine(QString(34, QLatin1Char('-')));
    panel.appendLine(PieChartTitle);
    for (const QString &line : DistributionColumnLines(distribution))
        panel.appendLine(line);
    panel.appendLine(QStringLiteral("n = ") + QString::number(distribution.total));
    panel.appendLine(QStringList{QStringLiteral("xi"), QStringLiteral("ni"), QStringLiteral("fi (%)"),
                                 QStringLiteral("ângulo (°)")}.join(tab));
    // A tab inside a label would shift the columns, so it becomes a space. The angle is worked out
    // from ni and the total, not from the rounded share: 1 of 3 is 120°, while 33.3 % of 360°
    // would be 119.88°.
    for (const FrequencyRow &row : FrequencyRows(distribution))
        panel.appendLine(QString(row.label).replace(tab, QLatin1Char(' ')) + tab + QString::number(row.ni) + tab
                         + TenthsText(row.fiTenths) + tab
                         + TenthsText(RoundedTenths(row.ni, distribution.total, 360)));
    panel.appendLine(QStringLiteral("Ângulo de cada setor: fi × 360°;"));
    panel.appendLine(QStringLiteral("os setores começam nas 12 horas"));
    panel.appendLine(QStringLiteral("e seguem no sentido dos ponteiros"));
    panel.appendLine(QStringLiteral("do relógio, pela ordem da tabela."));
    for (const QString &line : LookAlikeLines(distribution))
        panel.appendLine(line);
    return result;
}

} // namespace numivo

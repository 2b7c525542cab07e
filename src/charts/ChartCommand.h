#pragma once
// What the chart commands share: the ticked columns, the outcome of a command,
// and the refusal of values the picture's integer geometry cannot hold.
#include "charts/ChartAccount.h"
#include "charts/ChartDrawing.h"
#include "core/Report.h"
#include "stats/Distribution.h"
#include "table/DataTable.h"
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace numivo {

// CheckBox1 to CheckBox3 of the group "Gráficos".
using ColumnTicks = std::array<bool, 3>;

struct ChartSelection {
    int count = 0; // ticked boxes
    int first = 0; // lowest ticked column (1 to 3), 0 when none
    int second = 0; // the other ticked column when two are ticked, else 0
};
ChartSelection TickedColumns(const ColumnTicks &ticks);

struct ChartResult {
    QImage picture;      // null: a check refused the chart and the previous one stays
    QString description; // the picture's caption: its title and columns, for its files
    // The operations that drew the picture, to draw it again as an SVG file.
    std::shared_ptr<const ChartDrawing> drawing;
    // What it shows, told and heard: its sentence, its elements, its table.
    ChartAccount account = {};
    bool drawn() const { return !picture.isNull(); }
};

// The checks of the charts of one value column, optionally weighted by a
// frequency column (bar chart, histogram): no box or three boxes ticked, the
// columns' statuses (negative frequencies refused), equal lengths. Each
// failure appends its line (with a beep, except the different lengths when
// `beepOnLengths` is false); true when the chart may read the columns.
bool CheckValueColumns(const DataTable &table, const ChartSelection &selection, const QString &threeTickedLine,
                       bool beepOnLengths, Beeper &beeper, InfoPanel &panel);
// The charts of one variable from the ticks: one column, or two for a
// value/frequency table. Three or none are refused with a beep and a line;
// true when the columns may be read.
bool OneVariableTicks(const ChartSelection &selection, Beeper &beeper, InfoPanel &panel);
// OneVariableTicks, then the columns read: values, weighted by whole
// frequencies when two are ticked; categories too when `categoriesAllowed`.
bool ReadTickedDistribution(const DataTable &table, const ChartSelection &selection, bool categoriesAllowed,
                            Beeper &beeper, InfoPanel &panel, Distribution &distribution);

// "Coluna 1", or "valores: Coluna 1" and "frequências: Coluna 2", by the columns' titles.
QStringList ValueColumnParts(const DataTable &table, const ChartSelection &selection);

// "Title — part; part", e.g. "Histograma — valores: Coluna 1; frequências: Coluna 2".
QString ChartDescription(const QString &title, const QStringList &parts);
// What a chart of values is of, in a sentence: "Notas", or "Notas (frequências em Alunos)".
QString ValuesSubject(const DataTable &table, const ChartSelection &selection);
// The same from the columns' titles: the values', then the frequencies' if any.
QString ValuesSubject(const QStringList &titles);

// The panel line of a chart refused because its values do not fit its arithmetic.
inline const QString ValuesTooLargeLine = QStringLiteral("Os valores são demasiado grandes para este gráfico.");

// One beep and one line; gives the refused (empty) result.
ChartResult RefuseChart(Beeper &beeper, InfoPanel &panel, const QString &line);

// The frequency rows of two-column charts hold counts in signed 32 bits.
inline constexpr long long MaxFrequency = 2147483647;

} // namespace numivo

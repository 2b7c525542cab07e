/*
 * Pairs a name with a function for each chart, so that a test can loop over the kinds and name the
 * one that fails. Nothing is drawn until a function is called. The functions capture nothing:
 * their tables, beeper and panel are statics that outlive the list.
 */
#pragma once
// Every chart kind drawn from small tables with decimals, signs, the points'
// coordinates and accented, long category names (cut with "…"): for tests
// that hold all the pictures to one rule.
#include "ChartTesting.h"
#include "charts/BarChart.h"
#include "charts/BoxPlot.h"
#include "charts/Histogram.h"
#include "charts/LineChart.h"
#include "charts/PieChart.h"
#include "charts/RegressionPlot.h"
#include "charts/ScatterPlot.h"

#include <functional>
#include <utility>

namespace charttest {

inline const QSize ChartSize(335, 153);

inline const Table &MixedValues()
{
    // Column 2 holds 1 twice, so the bar chart makes five bars from six rows.
    static const Table table({"1,5", "2,25", "7", "3,5", "12,75", "2,25"}, {"3", "1", "4", "1", "5", "9"},
                             {"-4", "8", "-15", "16", "23", "-42"});
    return table;
}
inline const Table &PlaceNames()
{
    // Évora comes twice: six rows make five sectors, within the seven categories that the pie
    // chart accepts.
    static const Table table({"Açores", "Évora", "Viseu", "Castelo Branco de Além-Tejo e Ribatejo", "Évora", "Ílhavo"});
    return table;
}

using DrawChart = std::function<numivo::ChartResult()>;

inline QList<std::pair<const char *, DrawChart>> EveryChartKind()
{
    using namespace numivo;
    // One beeper and one panel serve all the functions, so beeps and lines add up from call to
    // call.
    static CountingBeeper beeper;
    static RecordingPanel lines;
    return {
        {"barras", [] { return DrawBarChart(MixedValues(), {false, true, false}, ChartSize, beeper, lines); }},
        {"histograma", [] { return DrawHistogram(MixedValues(), {true, false, false}, ChartSize, beeper, lines); }},
        {"linhas", [] { return LineChart(MixedValues(), {true, true, false}, 1, ChartSize, beeper, lines); }},
        {"pontos centrados", [] { return ScatterPlot(MixedValues(), {true, false, true}, 1, ChartSize, beeper, lines); }},
        {"regressao", [] { return RegressionPlot(MixedValues(), {true, true, false}, 0, ChartSize, beeper, lines).chart; }},
        {"extremos e quartis",
         [] { return DrawBoxPlot(MixedValues(), {true, true, true}, QuartileRule::Halves, ChartSize, beeper, lines); }},
        {"circular", [] { return DrawPieChart(PlaceNames(), {true, false, false}, ChartSize, beeper, lines); }},
    };
}

} // namespace charttest

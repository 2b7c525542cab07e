#pragma once
// The cumulative frequency polygon ("polígono de frequências acumuladas") of
// data grouped in classes: Fi (%) against the class limits, from 0 % at the
// first lower limit to 100 % at the last upper one, with the 25, 50 and 75 %
// levels led to Q1, the median and Q3 on the axis of the values.
#include "charts/ChartCommand.h"
#include "stats/GroupedData.h"

namespace numivo {

inline const QString OgiveName = QStringLiteral("Polígono de frequências acumuladas");
// The picture's title, as wide as the picture allows in the charts' title font.
inline const QString OgiveTitle = QStringLiteral("Frequências acumuladas");
// The lines from the 25, 50 and 75 % levels to the quartiles.
inline const QColor OgiveLevelColor{0, 0, 255};

// The values of the ticked columns (one, or values and frequencies), checked
// and read for grouping; a refusal is reported, false then.
bool ReadTickedGroupingData(const DataTable &table, const ColumnTicks &ticks, Beeper &beeper, InfoPanel &panel,
                            GroupingData &data);

// Groups the data by the classes dialog's choice and draws the polygon on a
// fresh white bitmap of `size`, with its table and quartiles in the panel.
// A cancelled dialog draws nothing; a refusal is reported.
ChartResult DrawOgive(const GroupingData &data, int choice, const QString &first, const QString &width, QSize size,
                      Beeper &beeper, InfoPanel &panel);

// Where the picture puts things: the plotting band between the first and the
// last limit, and one pixel a percent up from the base line.
struct OgiveGeometry {
    int left = 40, right = 295, base = 138;
    int limitX(const GroupedTable &table, int index) const;
    int percentY(const GroupedTable &table, int index) const; // Fi of class index - 1; index 0 is 0 %
    int quartileX(const GroupedTable &table, const ClassQuartile &q) const;
};
OgiveGeometry OgiveGeometryFor(QSize size);
ChartResult OgivePicture(const GroupedTable &table, QSize size);
QStringList OgiveLines(const GroupedTable &table);

} // namespace numivo

#pragma once
// "Tabela de classes": a variable grouped into classes, with each class's
// mark, ni, fi (%), Ni and Fi (%), the modal class, the mean and deviations
// estimated from the marks and the interpolated median and quartiles.
#include "core/Report.h"
#include "stats/GroupedData.h"
#include "stats/Statistics.h"
#include <QStringList>

namespace numivo {

// The columns a code of "Seleccione" names, checked and read for grouping;
// three columns are refused as by the mean (`ending` then scrolls the panel),
// a cancelled or closed dialog does nothing.
bool ReadSelectedGroupingData(const DataTable &table, int code, Beeper &beeper, InfoPanel &panel,
                              GroupingData &data, StatResult &ending);

// The columns' titles: "Coluna 1", or "valores: …" and "frequências: …".
QStringList GroupedColumnLines(const GroupedTable &table);
// Which classes: "Classes do histograma (k = 4, h = 2,6)." or the learner's,
// on two lines where one would not fit the panel.
QStringList ClassesChosenLines(const GroupedTable &table);
// What a command on grouped data writes first: a line of dashes, its title,
// the columns, n and the classes.
QStringList GroupedHeadingLines(const QString &title, const GroupedTable &table);
// The closed last class said in words; none when it is open.
QStringList ClosedClassLines(const GroupedTable &table);
// The modal class (or classes, or that there is none).
QStringList ModalClassLines(const GroupedTable &table);
// The median and the quartiles, each with the class and the cumulative
// frequencies its interpolation used.
QStringList InterpolationLines(const GroupedTable &table);

// The whole table for the panel, its columns separated by tabs (so the lines
// paste into a spreadsheet as columns, as "Tabela de frequências" does).
QStringList ClassTableLines(const GroupedTable &table);

// Groups the data by the dialog's choice (ClassChoice) and writes the table;
// a cancelled dialog does nothing.
StatResult ClassTableCommand(const GroupingData &data, int choice, const QString &first, const QString &width,
                             Beeper &beeper, InfoPanel &panel);

} // namespace numivo

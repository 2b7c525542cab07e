#pragma once
// What the window tests of the point charts share: the coordinates toggle's
// captions, a sink for the pictures the window is compared with, and the
// filling of a column.
#include "../WindowFixture.h"
#include "table/DataTable.h"

#include <QStringList>

namespace pointchartwindow {

inline const QString OfferWith = QStringLiteral("&Gráfico com coordenadas");
inline const QString OfferWithout = QStringLiteral("&Gráfico sem coordenadas");

// Takes beeps and lines nowhere: for the pictures the window is compared with.
struct Nowhere : numivo::Beeper, numivo::InfoPanel {
    void beep() override {}
    void appendLine(const QString &) override {}
};

// Rows 1 to 200 of the column: the values from row 1, then empty cells.
inline void FillColumn(TForm1 &form, int column, const QStringList &values)
{
    for (int r = 1; r <= numivo::DataRows; ++r)
        form.table.setCell(column, r, r <= values.size() ? values[r - 1] : QString());
}

} // namespace pointchartwindow

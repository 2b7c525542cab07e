#pragma once
// The box plot told and heard: the five numbers of each box; each mark
// (minimum, Q1, median, Q3, maximum) of each box in turn.
#include "charts/ChartAccount.h"
#include <QVector>

namespace numivo {

struct FiveNumbers;

// Where one box was drawn: each mark's column and the box's middle row.
struct AccountedBox {
    int marks[5] = {0, 0, 0, 0, 0}; // minimum, Q1, median, Q3, maximum
    int y = 0, half = 0;            // the box spans rows y - half to y + half
    QVector<int> beyond;            // the columns of the outliers' circles, below then above
};

// `low` and `high` are the ends of the common scale, so a mark's pitch goes
// with its place on it.
ChartAccount BoxPlotAccount(const QVector<FiveNumbers> &boxes, const QVector<AccountedBox> &drawn, Extended low,
                            Extended high, int width);

} // namespace numivo

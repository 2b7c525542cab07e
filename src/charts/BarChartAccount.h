#pragma once
// The bar chart told and heard: how many values, their range and the tallest
// bar; each bar with its value, frequency and share.
#include "charts/ChartAccount.h"
#include <vector>

namespace numivo {

struct AccountedBar {
    Extended value = 0;
    long long frequency = 0;
    QRect area; // the bar in the picture
};

// `subject` names the columns ("Notas", "Notas (frequências em Alunos)");
// the bars in increasing order of value.
ChartAccount BarChartAccount(const QString &subject, const std::vector<AccountedBar> &bars);

} // namespace numivo

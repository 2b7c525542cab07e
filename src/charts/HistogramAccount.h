#pragma once
// The histogram told and heard: its classes, their width and range, and the
// fullest class; each class with its limits, frequency and share.
#include "charts/ChartAccount.h"
#include <vector>

namespace numivo {

struct AccountedClass {
    double lower = 0, upper = 0; // [lower; upper[
    long long frequency = 0;
    double percent = 0; // as the panel shows it, to one decimal
    QRect area;         // the bar in the picture
};

ChartAccount HistogramAccount(const QString &subject, Extended width, const std::vector<AccountedClass> &classes);

} // namespace numivo

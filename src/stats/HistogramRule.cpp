/*
 * Works out the number and width of a histogram's classes, the caller passing the count to
 * ClassWidth and its result to RoundedClassWidth.
 */
#include "stats/HistogramRule.h"
#include <cmath>

namespace numivo {

int HistogramClassCount(int n)
{
    const Extended r = std::sqrt(Extended(n));
    return r > std::trunc(r) ? int(std::trunc(r)) + 1 : int(r);
}

Extended ClassWidth(int k, Extended min, Extended max)
{
    // The margin keeps the width above 0 even for equal values.
    const Extended d = max - min;
    Extended margin = 1;
    if (d <= 0.01L)
        margin = 0.0001L;
    else if (d <= 0.1L)
        margin = 0.001L;
    else if (d <= 1)
        margin = 0.01L;
    else if (d <= 10)
        margin = 0.1L;
    return (d + margin) / k;
}

Extended RoundedClassWidth(Extended h0)
{
    // 2,345 gives m = 234, j = 23,4, then 24 and 2,4.
    const Extended m = std::trunc(h0 * 100);
    Extended j = m * 0.1L;
    const Extended whole = std::trunc(j);
    j = double(j - whole) > 0 ? whole + 1 : whole;
    return j * 0.1L;
}

} // namespace numivo

#include "charts/RoundScale.h"

#include <algorithm>
#include <cmath>

namespace numivo {

namespace {

// A value's place in whole steps, down or up; a quotient a few units of the
// last binary place from a whole number (10000000,1 / 0,05) is that number,
// where typed decimals, at most 15 digits, would differ far more.
Extended WholeSteps(Extended quotient, bool up)
{
    const Extended nearest = std::round(quotient);
    if (std::fabs(quotient - nearest) <= std::max<Extended>(1, std::fabs(quotient)) * 1e-17L)
        return nearest;
    return up ? std::ceil(quotient) : std::floor(quotient);
}

} // namespace

int RoundScale::steps() const { return int(std::lround(double((last - first) / step))); }

Extended RoundScale::exact(Extended value) const { return from + (value - first) / (last - first) * (to - from); }

int RoundScale::pixel(Extended value) const { return int(std::floor(exact(value) + 0.5L)); }

int RoundScale::x(Extended value) const
{
    const Extended t = (value - first) / (last - first);
    return from + int(std::lround(double(t * (to - from))));
}

RoundScale RoundScaleFor(Extended lo, Extended hi, int from, int to)
{
    if (!(hi > lo)) {
        // One value: a unit either side, or a tenth of it for large ones.
        const Extended around = std::max<Extended>(1, std::fabs(lo) / 10);
        lo -= around;
        hi += around;
    }
    const Extended raw = (hi - lo) / 5;
    const Extended power = std::pow(10.0L, std::floor(std::log10(raw)));
    Extended step = 10 * power;
    for (const int m : {1, 2, 5}) {
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    }
    RoundScale scale;
    scale.step = step;
    scale.first = WholeSteps(lo / step, false) * step;
    scale.last = WholeSteps(hi / step, true) * step;
    // Values whose spread is near the last digit they hold: five equal steps.
    const Extended steps = (scale.last - scale.first) / step;
    if (!(steps >= 1 && steps <= 12)) {
        scale.first = lo;
        scale.last = hi;
        scale.step = (hi - lo) / 5;
    }
    scale.from = from;
    scale.to = to;
    return scale;
}

} // namespace numivo

#pragma once
// A scale of round steps (1, 2 or 5 times a power of ten) fitted to the
// values it must hold, and where a value lies along it in pixels: the box
// plot's, and both axes of the charts of points on scales of their own.
#include "core/Numbers.h"

namespace numivo {

// From `first` to `last`, both multiples of `step`, holding lo to hi; `from`
// and `to` are the pixels of `first` and `last` (to < from for an upward axis).
struct RoundScale {
    Extended first = 0, last = 1, step = 1;
    int from = 0, to = 0;
    // Steps from first to last.
    int steps() const;
    Extended tick(int i) const { return first + i * step; }
    // Where `value` lies, before any rounding, and its pixel (half up).
    Extended exact(Extended value) const;
    int pixel(Extended value) const;
    // The box plot's pixel, rounded half away from zero.
    int x(Extended value) const;
};
RoundScale RoundScaleFor(Extended lo, Extended hi, int from, int to);

} // namespace numivo

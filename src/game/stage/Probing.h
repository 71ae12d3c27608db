#pragma once

#include "game/core/Types.h"

// Feeling along the edge of a box for what it has run into.

namespace zorp {

inline constexpr float kProbeSpacing = 8;

/// Tries coordinates from `first` to `last`, both included, until `stops` is true of one.
template <class Stops>
bool probe(float first, float last, Stops stops) {
    const float sign = last < first ? -1 : 1;
    for (float at = first; (last - at) * sign > 0; at += sign * kProbeSpacing)
        if (stops(at))
            return true;
    return stops(last);
}

inline bool hasArea(const Rect& overlap) {
    return overlap.width > 0 && overlap.height > 0;
}

} // namespace zorp

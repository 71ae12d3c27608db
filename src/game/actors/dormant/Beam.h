#pragma once

#include "game/core/Numbers.h"

namespace zorp {

/// The straight line that a laser or a bolt follows.
struct Beam {
    static constexpr float kMaxLength = 200;

    Vec2 origin;
    /// Clockwise, as a node's rotation is.
    float angle = 0;

    Vec2 at(float length) const { return origin + headingOf(-angle) * length; }

    /// The first whole length, from the muzzle on, that is in a wall, too long, or at a point that `stops`
    /// it.
    template <class Stops>
    float reach(const std::vector<Rect>& walls, Stops stops) const {
        constexpr int kMuzzle = 10;
        for (int step = kMuzzle;; ++step) {
            const auto length = static_cast<float>(step);
            const auto blocks = [point = at(length)](const Rect& wall) { return wall.contains(point); };
            if (std::ranges::any_of(walls, blocks) || stops(at(length)) || length > kMaxLength)
                return length;
        }
    }
};

} // namespace zorp

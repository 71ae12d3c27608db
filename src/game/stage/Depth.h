#pragma once

#include "game/core/Types.h"

// Whatever stands lower on the screen is nearer, and is drawn later.

namespace zorp {

/// Flat on the floor, under everything that stands.
inline constexpr int kFloorDepth = -1000;

// On the world layer, where the actors are one batch.
inline constexpr int kRoofOrder = 1;
inline constexpr int kSeeThroughRoofOrder = 100;

inline int depthAt(float y) {
    return static_cast<int>(-y);
}

inline int depthOfFeet(const Node* node) {
    return depthAt(node->boundingBox().bottom());
}

} // namespace zorp

#pragma once

#include "game/core/Types.h"

namespace zorp {

// The title and the world map are seen whole, from further away than a room.
inline constexpr float kOverviewScale = 2.6f;
inline constexpr Vec2 kOverviewCentre{128, 129};

/// Null for the empty name, and for a map that is missing or lacks its ground or its placement codes.
TileMap* loadPlayMap(const std::string& file);

/// Where play resumes, as it is stored: it need not name a room.
std::string savePoint();
/// The edge at which the hero enters the next room.
Direction spawnSide();

} // namespace zorp

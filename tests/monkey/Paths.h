#pragma once

#include "game/core/Types.h"

namespace zorp::monkey {

/// The first step of the hero's shortest walk to a point of the room, or up against it if it is a wall.
/// It goes round the characters. Nothing when there is no such walk.
std::optional<Direction> wayTo(Vec2 goal);

} // namespace zorp::monkey

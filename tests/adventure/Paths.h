#pragma once

#include "Senses.h"

// Finding the way within the room.

namespace zorp::bot {

/// The cell under the feet of a figure whose middle is there.
Cell cellUnder(Vec2 position);
/// Where in a cell the hero walks, so that he grazes nothing in the cells around it.
Vec2 laneOf(Cell cell);

/// Whether a walk may end by touching a door, a dungeon's mouth or a character.
enum class Touching { Nothing, Anything };

/// The arrow to hold now for the nearest cell that is a goal, working switches on the way and keeping clear
/// of what hurts. `Direction::None` once the hero is there; nothing when there is no way.
std::optional<Direction> wayTo(const std::function<bool(Cell)>& isGoal, Touching touching);

} // namespace zorp::bot

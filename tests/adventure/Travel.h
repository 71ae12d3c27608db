#pragma once

#include "Pad.h"

// Each of these is one frame's worth of walking.

namespace zorp::bot {

/// `Direction::None` is the dungeon's mouth.
void headForExit(Pad& pad, Direction side);
void walkInto(Pad& pad, const Node& thing);

} // namespace zorp::bot

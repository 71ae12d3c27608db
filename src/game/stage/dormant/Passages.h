#pragma once

#include "game/core/Types.h"

namespace zorp {

/// Digs a way, two cells wide, between a room and the one that has just been put on that side of it.
void carvePassage(TileMap& placed, TileMap& added, Direction side);

} // namespace zorp

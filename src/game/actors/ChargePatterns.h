#pragma once

#include "game/stage/HelloWorld.h"

namespace zorp {

/// The shots of a weapon's charged attack. `plain` says who fires from where: its power, its start, its side,
/// its picture and, as its angle, the way the hero faces.
std::vector<Missile> chargedVolley(int weaponIndex, const Missile& plain);

} // namespace zorp

#pragma once

#include "game/core/Types.h"

// What several of the stage's effects are made of.

namespace zorp {

/// One of the snowflakes, which also serve as sparks and smoke.
std::string_view anyFlake();
/// Each axis from -reach to reach - 1.
Vec2 scatter(int reach);
/// Turns a copy of a sprite into light that keeps swelling out of it.
void startThrobbing(Sprite* glow);

} // namespace zorp

#pragma once

#include "game/stage/HelloWorld.h"

namespace bench {

inline constexpr auto kRedDragonsLair = "3_1_4";

/// Makes a fresh save that of a hero who is past the opening walk and keeps all three pets.
void writeSeasonedHero();

/// Goes straight to a play scene in that room.
zorp::HelloWorld& enterRoom(std::string_view room);

/// Stands the hero, whom nothing hurts, below the dragon with the weapon whose charged attack has 36 shots.
void faceTheDragon(zorp::HelloWorld& lair);

} // namespace bench

#pragma once

#include "Dice.h"
#include "game/core/RoomId.h"
#include "game/core/Types.h"

namespace zorp::monkey {

std::vector<RoomId> allRooms();

/// Saves a game from anywhere along the story, and enters its room or the arena.
void startSomewhere(Dice& dice);

/// Negative, huge, of the wrong type or plain rubbish.
const std::vector<Store::Value>& absurdValues();
/// One or more of each kind of key that the game reads.
std::vector<std::string> savedKeys();

} // namespace zorp::monkey

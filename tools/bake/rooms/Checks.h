#pragma once

#include "bake/rooms/Room.h"

namespace bake {

/// Stops the bake at the first room where the hero could be stuck, locked out or ambushed, or the story
/// break.
void checkRooms(const std::vector<Room>& rooms);

} // namespace bake

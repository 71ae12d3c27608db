#pragma once

#include "bake/rooms/Room.h"

namespace bake {

/// The room much as a player finds it: its scenery and roofs, with a frame for each thing that has one.
Image preview(const Room& room, Image scenery, const Gallery& gallery);

} // namespace bake

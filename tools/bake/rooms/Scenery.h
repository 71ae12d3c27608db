#pragma once

#include "bake/rooms/Room.h"

namespace bake {

/// Everything in a room that never moves, roofs aside.
struct Scenery {
    Image room;
    /// The same with its surround on every side; empty when it has none.
    Image surrounded;
};

Scenery paintScenery(const Room& room);

/// Adds the room's landmarks of that height.
void paintLandmarks(Image& canvas, const Room& room, Landmark::Height height);

} // namespace bake

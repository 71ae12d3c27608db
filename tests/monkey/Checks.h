#pragma once

#include "Handheld.h"

// Every check throws `std::runtime_error` with what it found, and where.

namespace zorp::monkey {

/// What must hold after every frame, whatever the save held.
void checkScene();
/// Draws the frame, on no screen.
void checkDrawing();
// These two hold for a sound save. An item that no table knows has neither a name nor a picture.
void checkAssets();
void checkBelongings();
/// Lets go of everything. A few presses of A and B must then bring back a hero who can walk, leave the room
/// and open the menu.
void checkNotStuck(Handheld& handheld);

} // namespace zorp::monkey

#pragma once

#include "Pad.h"

// Whole visits to a screen, each of which ends with the hero back in the room.

namespace zorp::bot {

/// Equips or drinks what is in that slot of the bag.
void useFromBag(Pad& pad, int slot);
/// From the shop in the menu.
void buyPotions(Pad& pad, std::string_view potion, int count);
/// With the smith's shop open: sells what is of no use and buys what is.
void tradeWithSmith(Pad& pad);
/// With the clinic open.
void evolve(Pad& pad);
void closeScreens(Pad& pad);

} // namespace zorp::bot

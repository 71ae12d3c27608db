#pragma once

#include "Pad.h"

#include <set>

// The bot fights like a beginner, which is whom the tables are tuned for: it walks up and swings, and never
// dashes, charges or blocks.

namespace zorp::bot {

/// One frame of hunting those monsters in this room, and of picking up what they drop.
void hunt(Pad& pad, const std::set<std::string>& prey);

// By the monster's row in the table, against the hero as he is now and at full health.
int swingsToKill(const std::string& monster);
int blowsToDie(const std::string& monster);

/// The most that one blow in this room can take off the hero.
int worstBlow();

} // namespace zorp::bot

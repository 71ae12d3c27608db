#pragma once

#include "Atlas.h"

#include <set>

namespace zorp::bot {

/// What to do next: go to a room, and there walk into a character or hunt.
struct Errand {
    std::string room;
    std::string character;
    std::set<std::string> prey;
    /// The way out of the hero's room, unless that is the errand's.
    Direction exit = Direction::None;
    std::string purpose;
    /// The hunt is for EXP or coins, and so for nothing that anybody asked.
    bool isGrinding = false;
};

/// Decided from the tables and the saved game alone, so the bot can take over at any point of the story.
Errand nextErrand(const Atlas& atlas);

} // namespace zorp::bot

#pragma once

#include "bake/sheets/Story.h"
#include "bake/sheets/Tables.h"

#include <set>

namespace bake {

class Gallery;

/// The names of the monsters and characters in each room.
using Residents = std::map<std::string, std::set<std::string>>;

// What the game's code demands of its data. Each check stops the bake at the first line that falls short.

/// Goods, drops, the smith's wares and the tiers.
void checkTables(const Tables& tables);
/// The order, requirements and rewards of the npcEvent rows.
void checkQuests(const Tables& tables);
/// Both languages agree on their marks, and the fonts can draw them.
void checkTexts(const Story& story);
/// Everything in the tables has its texts, and every event its script.
void checkScripts(const Tables& tables, const Story& story);
/// Clients stand where their quests lead, and what is asked for can be had by the level that asks.
void checkSupply(const Tables& tables, const Residents& residents);
/// Every picture that the tables name has been drawn.
void checkSprites(const Tables& tables, const Gallery& gallery);

} // namespace bake

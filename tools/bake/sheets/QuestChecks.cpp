/*
 * Holds the quest rows to the numbering and level order that the game relies on, and to names it
 * can count or hand out. The rows must first be known to be numbered from 0, because the index
 * check takes each key for the row's position. The level check needs the evolution tiers to be in
 * rising order already, as it takes the last one for the highest.
 */
#include "bake/sheets/Checks.h"

#include <fmt/format.h>

namespace bake {
namespace {

// The code knows these quests by their row in one place and by their event index in another.
constexpr int kFirstFixedRow = 8;
constexpr int kLastFixedRow = 11;
// Starting over clears the done flags up to here.
constexpr int kLastEventIndex = 102;

void checkIndexes(const Sheet& events) {
    std::set<int> used;
    for (const auto& event : events.rows()) {
        const int row = event.line.toInt(event.key);
        const int index = event.number("event index");
        // insert runs only for an index in range, and its second is false when an earlier row has
        // the index.
        if (index < 0 || index > kLastEventIndex || !used.insert(index).second)
            event.line.fail(fmt::format("each row needs its own event index, 0 to {}", kLastEventIndex));
        if (row >= kFirstFixedRow && row <= kLastFixedRow && index != row)
            event.line.fail("in this row the event index must be the row's number");
    }
}

// Equal limits may follow each other: 5, 5, 8 passes for one character, while 5, 8, 6 fails at the
// 6. An empty limit reads as 0, so it fails after any higher one.
void checkLevelLimits(const Tables& tables) {
    const int highestLevel = tables.evolution.rows().back().number("max level");
    std::map<std::string, int> previousLimits;
    for (const auto& event : tables.events.rows()) {
        const int limit = event.number("level limit");
        int& previous = previousLimits[event.text("npc name")];
        if (limit > highestLevel)
            event.line.fail("no hero can reach this level");
        if (limit < previous)
            event.line.fail("a lower level limit would let this overtake the character's earlier rows");
        previous = limit;
    }
}

// The game ignores any other requirement, so the quest would be met at once.
bool canBeRequired(const Tables& tables, const std::string& name) {
    const auto* unit = tables.units.find(name);
    return tables.items.find(name) || tables.weapons.find(name) || (unit && isMonster(*unit));
}

} // namespace

void checkQuests(const Tables& tables) {
    tables.events.requireNumberedRows();
    checkIndexes(tables.events);
    checkLevelLimits(tables);
    for (const auto& event : tables.events.rows()) {
        for (const auto& requirement : requirementsOf(event))
            if (!canBeRequired(tables, requirement.name))
                event.line.fail(
                    fmt::format("\"{}\" is not an item, a weapon or a monster", requirement.name));
        for (const auto& reward : rewardsOf(event))
            if (reward.name != "exp" && reward.name != "coin" && !tables.findGood(reward.name))
                event.line.fail(fmt::format("\"{}\" cannot be a reward", reward.name));
    }
}

} // namespace bake

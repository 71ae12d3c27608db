/*
 * Checks that what quests, evolutions and daily quests ask for can be found by the level that
 * asks, and that each client is present at the stage. It builds two sets of obtainable names, one
 * without the rooms beyond the pass and one with them, and the level limit of the pass event
 * decides which set a demand is held to. Only names are compared: how many are needed plays no
 * part.
 */
#include "bake/sheets/Checks.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kPassEvent = 99;
constexpr std::string_view kBeyondThePass = "3_";
constexpr std::string_view kAfterlife = "purgatory";

struct DailyTarget {
    std::string_view monster;
    int fromLevel;
};

constexpr DailyTarget kDailyTargets[] = {
    {"slime", 0},
    {"wolf", 0},
    {"eyed slime", 0},
    {"rat", 10},
    {"baby yeti", 10},
    {"baby falcon", 10},
    {"baby ice golem", 10},
    {"baby horny yeti", 10},
    {"child yeti", 20},
    {"child horny yeti", 20},
    {"child ice golem", 20},
    {"adult yeti", 30},
    {"adult falcon", 30},
    {"adult ice golem", 30},
    {"adult horny yeti", 30},
};

/// The monsters, their drops and the smith's wares, with or without the deep dungeon's.
std::set<std::string> supply(const Tables& tables, const Residents& residents, bool passIsOpen) {
    std::set<std::string> supply;
    for (const auto& shop : tables.shop.rows())
        for (const auto& ware : waresOf(shop))
            supply.insert(ware);
    for (const auto& [room, names] : residents) {
        // The afterlife counts in neither set, so a demand for something found only there fails.
        if (room == kAfterlife || (room.starts_with(kBeyondThePass) && !passIsOpen))
            continue;
        // A resident without a row in units adds nothing.
        for (const auto& name : names)
            if (const auto* unit = tables.units.find(name)) {
                supply.insert(name);
                for (const auto& drop : dropsOf(*unit))
                    supply.insert(drop);
            }
    }
    return supply;
}

int levelOfThePass(const Tables& tables) {
    for (const auto& event : tables.events.rows())
        if (event.number("event index") == kPassEvent)
            return event.number("level limit");
    // A pass level of 0 holds every tier and daily target to the full supply.
    return 0;
}

void requireAll(const SheetRow& row, const std::vector<Amount>& needs, const std::set<std::string>& supply) {
    for (const auto& need : needs)
        if (!supply.contains(need.name))
            row.line.fail(fmt::format("\"{}\" cannot be found by this level", need.name));
}

void checkClient(const SheetRow& event, const Residents& residents) {
    const auto& stage = event.text("stage");
    // The girl takes the fairy's place; John comes to the afterlife when its dragon falls.
    const std::string client = event.text("npc name") == "girl" ? "fairy" : event.text("npc name");
    const auto room = residents.find(stage);
    if (room == residents.end() || (stage != kAfterlife && !room->second.contains(client)))
        event.line.fail(fmt::format("there is no \"{}\" in a room \"{}\"", client, stage));
}

} // namespace

void checkSupply(const Tables& tables, const Residents& residents) {
    const auto early = supply(tables, residents, false);
    const auto late = supply(tables, residents, true);
    const int passLevel = levelOfThePass(tables);
    const auto supplyAt = [&](int level) -> auto& {
        return level >= passLevel ? late : early;
    };

    for (const auto& event : tables.events.rows()) {
        checkClient(event, residents);
        // number() reads an empty cell as 0, so only the text tells an epilogue, which gets the
        // full supply, from a limit of 0.
        const bool isEpilogue = event.text("level limit").empty();
        // The comparison is strict, unlike the one in supplyAt. With a pass level of 30, a quest
        // limited to 30 must do without what lies beyond the pass and one limited to 31 need not,
        // whereas a tier with a max level of 30 already gets the late set.
        const bool isLate = isEpilogue || event.number("level limit") > passLevel;
        requireAll(event, requirementsOf(event), isLate ? late : early);
    }
    for (const auto& tier : tables.evolution.rows())
        requireAll(tier, ingredientsOf(tier), supplyAt(tier.number("max level")));
    // A target without a row in units is skipped. The lookup uses the row's key because this set
    // of strings cannot be searched by a string_view.
    for (const auto& [monster, level] : kDailyTargets)
        if (const auto* unit = tables.units.find(monster); unit && !supplyAt(level).contains(unit->key))
            unit->line.fail(
                fmt::format("daily quests ask for this from level {}, so it must live within reach", level));
}

} // namespace bake

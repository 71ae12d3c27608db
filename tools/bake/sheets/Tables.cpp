/*
 * Loads the nine sheets and turns their numbered columns into lists. The lists close up over empty
 * cells, so an entry's place in one does not tell which column it came from. Every cell up to the
 * fixed count is read by its column name, so a sheet that lacks one of those columns fails.
 */
#include "bake/sheets/Tables.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kRequirementCells = 3;
constexpr int kRewardCells = 2;
constexpr int kWareCells = 9;

std::vector<Amount> amounts(const SheetRow& row, std::string_view column, int cells) {
    std::vector<Amount> amounts;
    for (int i = 0; i < cells; ++i) {
        Amount amount{row.text(fmt::format("{} {}", column, i)),
                      row.number(fmt::format("{} {} count", column, i))};
        // The two sides differ when just one of the cells is filled. "wood" with an empty count
        // fails, as does a count of 2 without a name; a count of 0 or less is taken as missing.
        if (amount.name.empty() != (amount.count <= 0))
            row.line.fail(fmt::format("\"{} {}\" needs both a name and a count, or neither", column, i));
        if (!amount.name.empty())
            amounts.push_back(std::move(amount));
    }
    return amounts;
}

std::vector<std::string> names(const SheetRow& row, std::string_view column, int cells) {
    std::vector<std::string> names;
    for (int i = 0; i < cells; ++i)
        if (const auto& name = row.text(fmt::format("{} {}", column, i)); !name.empty())
            names.push_back(name);
    return names;
}

} // namespace

Tables::Tables(const std::filesystem::path& folder)
    : units(folder / "unitStat.csv"),
      weapons(folder / "weaponStat.csv"),
      helmets(folder / "helmetStat.csv"),
      shields(folder / "shieldStat.csv"),
      shoes(folder / "shoesStat.csv"),
      items(folder / "itemStat.csv"),
      events(folder / "npcEvent.csv"),
      shop(folder / "shop.csv"),
      evolution(folder / "evolution.csv") {}

// The sheets are searched in the order of goods() and the first match wins. The pointer leads into
// this object's rows, so it must not outlive the tables.
const SheetRow* Tables::findGood(std::string_view name) const {
    for (const auto* sheet : goods())
        if (const auto* row = sheet->find(name))
            return row;
    return nullptr;
}

std::vector<Amount> requirementsOf(const SheetRow& event) {
    return amounts(event, "item", kRequirementCells);
}

std::vector<Amount> rewardsOf(const SheetRow& event) {
    return amounts(event, "reward", kRewardCells);
}

std::vector<Amount> ingredientsOf(const SheetRow& tier) {
    return amounts(tier, "ingredient", kIngredientCells);
}

// An empty EXP cell reads as 0, which makes the unit no monster.
bool isMonster(const SheetRow& unit) {
    return unit.number("exp") > 0;
}

std::vector<std::string> dropsOf(const SheetRow& unit) {
    return names(unit, "drop", kDropCells);
}

std::vector<std::string> waresOf(const SheetRow& shop) {
    return names(shop, "item", kWareCells);
}

} // namespace bake

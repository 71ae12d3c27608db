#pragma once

#include "bake/sheets/Sheet.h"

#include <array>

namespace bake {

/// The game's nine tables.
struct Tables {
    explicit Tables(const std::filesystem::path& folder);

    Sheet units, weapons, helmets, shields, shoes, items, events, shop, evolution;

    auto all() const {
        return std::array{&units, &weapons, &helmets, &shields, &shoes, &items, &events, &shop, &evolution};
    }
    /// The tables of what the bag can hold.
    auto goods() const { return std::array{&weapons, &helmets, &shields, &shoes, &items}; }
    const SheetRow* findGood(std::string_view name) const;
};

/// A name with its count, from a pair of columns such as "item 0" and "item 0 count".
struct Amount {
    std::string name;
    int count = 0;
};

// Each of these leaves out the row's empty cells.
std::vector<Amount> requirementsOf(const SheetRow& event);
std::vector<Amount> rewardsOf(const SheetRow& event);
std::vector<Amount> ingredientsOf(const SheetRow& tier);
std::vector<std::string> dropsOf(const SheetRow& unit);
std::vector<std::string> waresOf(const SheetRow& shop);

/// A unit that the hero is rewarded for defeating.
bool isMonster(const SheetRow& unit);

inline constexpr int kDropCells = 3;
inline constexpr int kIngredientCells = 4;

} // namespace bake

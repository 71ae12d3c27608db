/*
 * Loads the game's CSV sheets and answers questions about units, items and weapon evolution from
 * them. loadUnitSheet has to fill the tables before the lookups can find anything. Unit stats grow
 * with level, while item lookups go through tableOf, which maps an item type to its sheet.
 */
#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

// Growth is linear on the base value, not compounded: 100 HP is 150 at level 10, and an attack of
// 20 is 30 at level 5. Level 0 gives the base itself.
constexpr float kHpGrowthPerLevel = 0.05f;
constexpr float kPowerGrowthPerLevel = 0.1f;

constexpr std::pair<UnitType, std::string_view> kMonsterNames[] = {
    {UnitType::Slime, "slime"},
    {UnitType::Wolf, "wolf"},
    {UnitType::SwordGoblin, "sword goblin"},
    {UnitType::ArcherGoblin, "archer goblin"},
    {UnitType::Goblin, "goblin"},
    {UnitType::Skull, "skull"},
    {UnitType::EyedSlime, "eyed slime"},
    {UnitType::Rat, "rat"},
    {UnitType::BabyFalcon, "baby falcon"},
    {UnitType::BabyYeti, "baby yeti"},
    {UnitType::BabyIceGolem, "baby ice golem"},
    {UnitType::BabyHornyYeti, "baby horny yeti"},
    {UnitType::ChildFalcon, "child falcon"},
    {UnitType::ChildYeti, "child yeti"},
    {UnitType::ChildIceGolem, "child ice golem"},
    {UnitType::ChildHornyYeti, "child horny yeti"},
    {UnitType::Snake, "snake"},
    {UnitType::Harpy, "harpy"},
    {UnitType::MutatedGreenOnion, "mutated green onion"},
    {UnitType::MutatedTomato, "mutated tomato"},
    {UnitType::BabyFranky, "baby franky"},
    {UnitType::Spider, "spider"},
    {UnitType::MutatedBigGreenOnion, "mutated big green onion"},
    {UnitType::AdultIceGolem, "adult ice golem"},
    {UnitType::AdultFalcon, "adult falcon"},
    {UnitType::AdultYeti, "adult yeti"},
    {UnitType::AdultHornyYeti, "adult horny yeti"},
};

/// In single precision, which the tables were balanced with: 60 HP is 62 at level 1, not 63.
int grown(int base, int level, float growthPerLevel) {
    return truncated((static_cast<float>(level) * growthPerLevel + 1) * static_cast<float>(base));
}

} // namespace

void HelloWorld::loadUnitSheet() {
    // The pairs hold references, so loading fills the member tables directly. The name completes
    // the path, as in pinecragSheet/unitStat-Table 1.csv.
    const std::pair<SheetTable&, std::string_view> sheets[] = {
        {m_unitStat, "unitStat"},     {m_weaponStat, "weaponStat"},
        {m_shieldStat, "shieldStat"}, {m_itemStat, "itemStat"},
        {m_shoesStat, "shoesStat"},   {m_npcEvent, "npcEvent"},
        {m_helmetStat, "helmetStat"}, {m_shop, "shop"},
        {m_evolution, "evolution"},
    };
    for (const auto& [table, name] : sheets)
        GameManager::loadCSV(table, fmt::format("pinecragSheet/{}-Table 1.csv", name));
}

// A unit that has no row gives -1.
int HelloWorld::getUnitStat(std::string_view unit, std::string_view column) const {
    return m_unitStat.contains(unit) ? toInt(cellOf(m_unitStat, unit, column)) : -1;
}

int HelloWorld::getUnitMaxHP(std::string_view unit, int level) const {
    return grown(getUnitStat(unit, "hp"), level, kHpGrowthPerLevel);
}

int HelloWorld::getUnitAP(std::string_view unit, int level) const {
    return grown(getUnitStat(unit, "ap"), level, kPowerGrowthPerLevel);
}

int HelloWorld::getUnitDP(std::string_view unit, int level) const {
    return grown(getUnitStat(unit, "dp"), level, kPowerGrowthPerLevel);
}

int HelloWorld::getUnitSP(std::string_view unit) const {
    return getUnitStat(unit, "sp");
}

std::string HelloWorld::getUnitDropItem(std::string_view unit, int tier) const {
    // The tier becomes part of the column's name: tier 2 reads the column "drop 2".
    return cellOf(m_unitStat, unit, fmt::format("drop {}", tier));
}

std::string HelloWorld::getUnitName(UnitType type) {
    for (const auto& [monster, name] : kMonsterNames)
        if (monster == type)
            return std::string(name);
    // Giant Franky has no row above and depends on this line. So does every other type not listed,
    // which gets the same name.
    return "giant franky";
}

// The pointer refers to a member table and is null for a type without a sheet, so callers check it
// before use.
const SheetTable* HelloWorld::tableOf(ItemType type) const {
    switch (type) {
    case ItemType::Weapon: return &m_weaponStat;
    case ItemType::Helmet: return &m_helmetStat;
    case ItemType::Shield: return &m_shieldStat;
    case ItemType::Shoes: return &m_shoesStat;
    case ItemType::Item: return &m_itemStat;
    default: return nullptr;
    }
}

ItemType HelloWorld::getItemType(std::string_view name) const {
    using enum ItemType;
    // A sheet's last line break leaves a row of no name, and that is an empty slot's name too.
    if (name.empty())
        return None;
    // The order matters if two sheets share a name: a name found among both weapons and items
    // counts as a weapon.
    for (const ItemType type : {Weapon, Shield, Helmet, Shoes, Item})
        if (tableOf(type)->contains(name))
            return type;
    return None;
}

std::string HelloWorld::getItemStat(ItemType type, std::string_view name, std::string_view column) const {
    const SheetTable* table = tableOf(type);
    // A missing table or an empty name gives an empty string before the sheet is consulted.
    return table && !name.empty() ? cellOf(*table, name, column) : "";
}

std::string HelloWorld::getItemStat(std::string_view name, std::string_view column) const {
    // A name found in no sheet has type None, which has no table, so the result is an empty
    // string.
    return getItemStat(getItemType(name), name, column);
}

// This and the three lookups below name their sheet outright, so they skip the search through all
// sheets that getItemType makes.
int HelloWorld::getWeaponStat(std::string_view name, std::string_view column) const {
    return toInt(getItemStat(ItemType::Weapon, name, column));
}

int HelloWorld::getHelmetStat(std::string_view name, std::string_view column) const {
    return toInt(getItemStat(ItemType::Helmet, name, column));
}

int HelloWorld::getShieldStat(std::string_view name, std::string_view column) const {
    return toInt(getItemStat(ItemType::Shield, name, column));
}

int HelloWorld::getShoesStat(std::string_view name, std::string_view column) const {
    return toInt(getItemStat(ItemType::Shoes, name, column));
}

int HelloWorld::getItemPrice(ItemType type, std::string_view name) const {
    // A price of -1 means the type has no sheet; it says nothing about whether the name was found.
    return tableOf(type) ? toInt(getItemStat(type, name, "price")) : -1;
}

std::string HelloWorld::getItemSpriteName(ItemType type, std::string_view name) const {
    return getItemStat(type, name, "sprite");
}

std::string HelloWorld::getWeaponOfIndex(int index) const {
    for (const auto& [name, row] : m_weaponStat)
        if (!name.empty() && getWeaponStat(name, "index") == index)
            return name;
    return "";
}

std::string HelloWorld::getEvolutionStat(int tier, std::string_view column) const {
    // Rows of this sheet are keyed by the tier written as text, so tier 3 looks up the row "3".
    return cellOf(m_evolution, std::to_string(tier), column);
}

} // namespace zorp

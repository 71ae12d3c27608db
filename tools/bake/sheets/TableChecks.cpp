/*
 * Checks that the tables agree with each other and with the drawn pictures. checkTables goes
 * through goods, units and evolution tiers, and each part resolves the names it finds through
 * findGood; checkSprites looks up file names in the gallery instead. Other checks build on the
 * result: the tiers are proved to exist and to rise, so the last of them gives the highest level.
 */
#include "bake/art/Gallery.h"
#include "bake/sheets/Checks.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kUnbreakableHp = 1'000'000;

void requireGood(const Tables& tables, const SheetRow& row, std::string_view name) {
    if (!tables.findGood(name))
        row.line.fail(fmt::format("\"{}\" is neither an item nor equipment", name));
}

// The values are dropped: reading them is the check, since number() fails on a missing column and
// hands the cell's text to toInt. Empty cells pass as 0.
void requireNumbers(const Sheet& sheet, std::initializer_list<std::string_view> columns) {
    for (const auto& row : sheet.rows())
        for (const auto column : columns)
            row.number(column);
}

void checkGoods(const Tables& tables) {
    for (const auto* sheet : {&tables.weapons, &tables.helmets, &tables.shields, &tables.shoes})
        requireNumbers(*sheet, {"hp", "ap", "dp", "gp", "sp"});
    for (const auto* sheet : tables.goods())
        for (const auto& good : sheet->rows()) {
            // findGood returns the first match in the order of goods(), so a shield named like a
            // weapon finds the weapon's row, and the differing address gives the clash away.
            if (tables.findGood(good.key) != &good)
                good.line.fail("another sheet has a row of this name");
            if (good.number("price") <= 0)
                good.line.fail("everything has a price");
        }
    for (int index = 0; const auto& weapon : tables.weapons.rows())
        if (weapon.number("index") != index++)
            weapon.line.fail("weapons are indexed from 0 without gaps");
    for (const auto& item : tables.items.rows())
        if (item.number("ability") > 0 && item.key.find("HP") == std::string::npos)
            item.line.fail("an item heals only if it has \"HP\" in its name");
    for (const auto& shop : tables.shop.rows())
        for (const auto& ware : waresOf(shop))
            requireGood(tables, shop, ware);
}

void checkUnits(const Tables& tables) {
    requireNumbers(tables.units, {"hp", "ap", "dp", "sp", "exp", "coin"});
    for (const auto& unit : tables.units.rows()) {
        const auto drops = dropsOf(unit);
        // Characters may leave drop cells empty; a monster must fill all three.
        if (isMonster(unit) && drops.size() < kDropCells)
            unit.line.fail("an empty drop cell would forfeit the kill's coin and EXP");
        for (const auto& drop : drops)
            requireGood(tables, unit, drop);
        if (unit.key == "meteor" && unit.number("hp") < kUnbreakableHp)
            unit.line.fail(fmt::format("a meteor must never be killed: give it {} HP", kUnbreakableHp));
    }
}

void checkEvolution(const Tables& tables) {
    tables.evolution.requireNumberedRows();
    const auto& tiers = tables.evolution.rows();
    int previousCap = 0;
    for (const auto& tier : tiers) {
        // The cap starts at 0, so the first tier needs at least 1, and equal caps fail.
        if (tier.number("max level") <= previousCap)
            tier.line.fail("each tier raises the max level");
        previousCap = tier.number("max level");
        if (tier.number("coin") <= 0)
            tier.line.fail("without a coin cell here, the clinic refuses the tier before");

        const auto ingredients = ingredientsOf(tier);
        // The addresses are compared to tell the last row from the rest. With rows 0 to 3, rows 0
        // to 2 need four ingredients each and row 3 must have none, though it still needs its
        // coin.
        if (&tier == &tiers.back() && !ingredients.empty())
            tier.line.fail("this evolution cannot be bought without one more row after it");
        if (&tier != &tiers.back() && ingredients.size() < kIngredientCells)
            tier.line.fail("an evolution takes four ingredients");
        for (const auto& ingredient : ingredients)
            requireGood(tables, tier, ingredient.name);
    }
}

void requirePicture(const Gallery& gallery, const SheetRow& row, const std::filesystem::path& file) {
    // The lookup goes by the bare name, so the full file name is compared afterwards to catch a
    // different extension or folder.
    const auto* picture = gallery.find(file.stem().string());
    if (!picture || picture->kind == Picture::Kind::Part || picture->fileName() != file)
        row.line.fail(fmt::format("there is no picture \"{}\"", file.string()));
}

} // namespace

void checkTables(const Tables& tables) {
    checkGoods(tables);
    checkUnits(tables);
    checkEvolution(tables);
}

void checkSprites(const Tables& tables, const Gallery& gallery) {
    for (const auto* sheet : tables.goods())
        for (const auto& good : sheet->rows())
            requirePicture(gallery, good, good.text("sprite"));
    // A weapon needs a second picture: "sword.png" also asks for "swordMs.png".
    for (const auto& weapon : tables.weapons.rows())
        requirePicture(gallery, weapon, std::filesystem::path(weapon.text("sprite")).stem().concat("Ms.png"));
    for (const auto& event : tables.events.rows())
        requirePicture(gallery, event, event.text("file"));
}

} // namespace bake

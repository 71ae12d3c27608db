/*
 * Judges the bag, the worn equipment and the smith's shop from the live game, keeping nothing
 * between calls. The slot searches return the first match from slot 0 up, or nothing. They fit
 * together: what beats the worn equipment is not for sale, and nothing is bought while such a
 * thing waits in the bag.
 */
#include "Belongings.h"

namespace zorp::bot {
namespace {

constexpr int kIngredients = 4;
constexpr int kSmithsGoods = 9;

std::optional<int> firstSlot(const std::function<bool(int slot, const std::string& item)>& fits) {
    for (int slot = 0; slot < bag().getOccupiedSlotCount(); ++slot)
        if (fits(slot, bag().getItemName(slot)))
            return slot;
    return std::nullopt;
}

/// Dearer is better, in every table of equipment.
bool beatsWhatIsWorn(const std::string& item) {
    const auto beats = [&](const std::string& worn) { return worn.empty() || priceOf(item) > priceOf(worn); };
    switch (world().getItemType(item)) {
    case ItemType::Weapon: return beats(HelloWorld::getWeapon());
    case ItemType::Helmet: return beats(HelloWorld::getHelmet());
    case ItemType::Shield: return beats(HelloWorld::getShield());
    case ItemType::Shoes: return beats(HelloWorld::getShoes());
    default: return false;
    }
}

// Adds up the full demands of each unfinished quest and of each evolution from the current tier
// on, whatever is already in the bag.
int stillAskedFor(const std::string& item) {
    int total = 0;
    const auto add = [&](const auto& amounts) {
        for (const Amount& amount : amounts)
            total += amount.name == item ? amount.count : 0;
    };
    for (const QuestRow& row : QuestRow::allOf(world().m_npcEvent))
        if (!isQuestDone(row.event()))
            add(row.requirements());
    for (int tier = HelloWorld::getHeroTier(); tier < std::ssize(world().m_evolution); ++tier)
        add(evolutionCost(tier));
    return total;
}

} // namespace

std::optional<int> slotOf(std::string_view item) {
    return firstSlot([item](int, const std::string& held) { return held == item; });
}

std::optional<int> slotToEquip() {
    return firstSlot([](int, const std::string& item) { return beatsWhatIsWorn(item); });
}

std::optional<int> slotToSell() {
    return firstSlot([](int slot, const std::string& item) {
        const bool isPotion = !world().getItemStat(item, "ability").empty();
        // What remains if this slot alone is sold. Of 12 held as 10 and 2 with 9 still asked for,
        // the 2 may go, since 10 remain, but the 10 may not.
        const int left = bag().getTotalItemCount(item) - bag().getItemCount(slot);
        return !isPotion && !beatsWhatIsWorn(item) && left >= stillAskedFor(item);
    });
}

// Half the coins of the next evolution are held back: with 1000 in the purse and a cost of 600, a
// good may cost up to 700. Among those that qualify the dearest wins, and the first of equals.
std::optional<std::string> goodToBuy() {
    if (slotToEquip() || bag().getOccupiedSlotCount() == bag().getMaxSlotCount())
        return std::nullopt;
    // The next evolution comes first, and shoes make nobody faster.
    const int spare = game().getCoin() - evolutionCost(HelloWorld::getHeroTier()).back().count / 2;
    std::optional<std::string> best;
    for (int index = 0; index < kSmithsGoods; ++index) {
        const std::string& good = cellOf(world().m_shop, "smith", fmt::format("item {}", index));
        const bool helps = world().getItemType(good) != ItemType::Shoes && beatsWhatIsWorn(good);
        if (helps && priceOf(good) <= spare && (!best || priceOf(good) > priceOf(*best)))
            best = good;
    }
    return best;
}

int priceOf(std::string_view item) {
    return world().getItemPrice(world().getItemType(item), item);
}

std::vector<Amount> evolutionCost(int tier) {
    const auto cell = [tier](const std::string& column) { return world().getEvolutionStat(tier, column); };
    std::vector<Amount> cost;
    for (int index = 0; index < kIngredients; ++index) {
        const std::string column = fmt::format("ingredient {}", index);
        cost.push_back({cell(column), toInt(cell(column + " count"))});
    }
    // Has to stay last: `goodToBuy()` reads the coins with `back()`, and `deliver()` gathers in
    // this order, so ingredients come before grinding for coins.
    cost.push_back({std::string(QuestRow::kCoin), toInt(cell("coin"))});
    return cost;
}

} // namespace zorp::bot

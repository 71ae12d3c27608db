/*
 * Offers what can be done with an item picked in the bag, then carries out the answer.
 * offerItemActions puts up the labels, and chooseItemAction turns the option number into an action
 * through actionOf, so a change in what is offered has to be matched there. A set m_shopLayer
 * stands for being at the smith, where the item is sold instead of thrown away. Selling, throwing
 * away and equipping happen at once, while a potion's effect is left to useItem.
 */
#include "game/town/Shopfront.h"
#include "game/town/SlotGrid.h"

namespace zorp {

using namespace shopfront;

namespace {

// Shows unit price, count and total. The unit price is a whole-number tenth, so an item priced 95
// is offered at 9.
std::string saleOffer(const Inventory& bag, int slot) {
    return fmt::format("{} ({}x{}={}{})", textOf("sell"), sellingPrice(priceOf(bag.getItemName(slot))),
                       bag.getItemCount(slot), saleValue(bag, slot), textOf("coin"));
}

/// Empty for what can only be thrown away.
std::string useOffer(const std::string& item) {
    if (isEquipment(world().getItemType(item)))
        return textOf("equip");
    return world().getItemStat(item, "ability").empty() ? "" : textOf("use");
}

// Option 0 cancels and 1 parts with the item. Any other number equips whatever is not a plain
// item, and uses a plain item only if its ability is above 0.
InventoryAction actionOf(int option, const std::string& item, bool atSmith) {
    if (option == 0)
        return InventoryAction::Cancel;
    if (option == 1)
        return atSmith ? InventoryAction::Sell : InventoryAction::ThrowAway;
    if (world().getItemType(item) != ItemType::Item)
        return InventoryAction::Equip;
    return abilityOf(item) > 0 ? InventoryAction::Use : InventoryAction::Cancel;
}

} // namespace

void HudLayer::offerItemActions(int slot) {
    const std::string item = m_inventory->getItemName(slot);
    if (item.empty())
        return;
    if (m_shopLayer)
        offerActions(saleOffer(*m_inventory, slot), "");
    else if (getItemTypeInSlot(slot) != ItemType::None)
        offerActions(textOf("throw away"), useOffer(item));
}

void HudLayer::chooseItemAction(int option) {
    if (!m_inventoryPopup || !m_inventorySlot)
        return closePopup();

    const int slot = slot_grid::bagIndexOf(m_inventorySlot);
    const std::string item = m_inventory->getItemName(slot);
    const InventoryAction action = actionOf(option, item, m_shopLayer != nullptr);
    m_abcDialog->setName(item);
    // The dialog carries the item's name and the action as its tag, so both are still known after
    // the slot has been emptied below.
    m_abcDialog->setTag(toInt(action));

    switch (action) {
    case InventoryAction::Cancel: return closePopup();
    case InventoryAction::Equip: equipItem(slot); break;
    case InventoryAction::Use: break; // It is drunk when the dialog closes.
    // The coins are added before the fall through, because saleValue reads the slot that the next
    // case empties.
    case InventoryAction::Sell: game().addCoin(saleValue(*m_inventory, slot)); [[fallthrough]];
    case InventoryAction::ThrowAway:
        // The whole stack goes, not a single piece.
        m_inventory->removeItem(slot, m_inventory->getItemCount(slot));
        updateInventory();
        break;
    }
    confirmOption(option);
}

void HudLayer::useItem(const std::string& item) {
    Movable* hero = world().m_player;
    if (item.find("HP") != std::string::npos) {
        // Healing stops at the maximum: 80 HP plus an ability of 50 gives 100 when m_maxHp is 100.
        hero->m_hp = std::min(clampedSum(hero->m_hp, abilityOf(item)), hero->m_maxHp);
        setEnergy(hero->m_hp, hero->m_maxHp);
        playSound(SoundId::Potion);
        takeFromBag(item, 1);
        world().savePlayerHp();
    }
    hero->showEffect(HeroEffect::Sparkles, 0);
    playSound(SoundId::LevelUp);
    closeScreen(m_inventoryPopup);
    world().updatePlayerStat();
}

} // namespace zorp

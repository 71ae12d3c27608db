/*
 * Checks what a trade needs and moves items in and out of the bag, saving after each change. The
 * checks tell the player why they refuse but reserve and charge nothing, so callers check first
 * and pay afterwards.
 */
#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

bool HudLayer::checkRoomFor(std::string_view item, int count) {
    return checkRoomFor(item, count, *m_inventory);
}

bool HudLayer::checkRoomFor(std::string_view item, int count, const Inventory& bag) {
    const bool fits = bag.isSlotAvailableForThisItem(item, slotTypeOf(item), count);
    if (!fits)
        refuse("not enough inventory slot");
    return fits;
}

bool HudLayer::checkCoins(int price) {
    // A balance equal to the price is enough.
    const bool enough = game().getCoin() >= price;
    if (!enough)
        refuse("not enough coin");
    return enough;
}

bool HudLayer::checkGems(int price) {
    const bool enough = game().getGem() >= price;
    if (!enough)
        refuse("not enough gem");
    return enough;
}

void HudLayer::putInBag(std::string_view item, int count) {
    m_inventory->addItem(std::string(item), slotTypeOf(item), count);
    m_inventory->saveData();
}

void HudLayer::takeFromBag(std::string_view item, int count) {
    m_inventory->removeItem(std::string(item), count);
    m_inventory->saveData();
}

// The entry must sit directly in the current popup, so entries of another popup do not react.
bool HudLayer::canPress(const Node* entry) const {
    return entry && !m_isBusy && m_currentPopup && entry->parent() == m_currentPopup;
}

} // namespace zorp

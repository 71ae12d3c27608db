/*
 * Looks up what an item costs, is called and does, and fits out the screens that show or sell it.
 * The lookups go by the item's name through the world's tables and the language texts, and keep no
 * state here. The cursor helpers share a screen's "sptSelect", and confirmChoice holds the HUD
 * busy between a choice and its effect.
 */
#include "game/town/Shopfront.h"

namespace zorp::shopfront {
namespace {

// The empty node carries the position and the animated icon it is turned into carries the scale,
// so the caller gets back the node that animate returned.
Node* addAnimatedIcon(Node* parent, Vec2 position, float scale, Movable* (*animate)(Node*)) {
    Node* place = parent->add<Node>();
    place->setPosition(position);
    Node* icon = animate(place);
    icon->setScale(scale);
    return icon;
}

} // namespace

bool isEquipment(ItemType type) {
    return type != ItemType::None && type != ItemType::Item;
}

int abilityOf(std::string_view item) {
    // The type is checked first, so the "ability" column is not read for equipment.
    return world().getItemType(item) == ItemType::Item ? toInt(world().getItemStat(item, "ability")) : 0;
}

int priceOf(std::string_view item) {
    return world().getItemPrice(world().getItemType(item), item);
}

InventorySlotType slotTypeOf(std::string_view item) {
    return HudLayer::getInventoryTypeForItemType(world().getItemType(item));
}

std::string nameOf(std::string_view item) {
    return languages().findText(item);
}

std::string descriptionOf(std::string_view item) {
    const std::string text = languages().findText(fmt::format("{} desc", item));
    const int ability = abilityOf(item);
    return ability > 0 ? withNumber(text, ability) : text;
}

// The product is taken in double and cut to a whole number only at the end, so price times count
// is not worked out in int.
int saleValue(const Inventory& bag, int slot) {
    return truncated(static_cast<double>(sellingPrice(priceOf(bag.getItemName(slot)))) *
                     bag.getItemCount(slot));
}

void showCoins(Node* screen) {
    setText(screen, "lblCoin", game().getCoin());
}

void showGems(Node* screen) {
    setText(screen, "lblGemCount", game().getGem());
}

void showPurse(Node* screen) {
    HudLayer::changeCoinToAnimation(screen->need("sptCoin"));
    HudLayer::changeGemToAnimation(screen->need("sptGem"));
    showCoins(screen);
    showGems(screen);
}

Node* addCoinIcon(Node* parent, Vec2 position, float scale) {
    return addAnimatedIcon(parent, position, scale, HudLayer::changeCoinToAnimation);
}

Node* addGemIcon(Node* parent, Vec2 position, float scale) {
    return addAnimatedIcon(parent, position, scale, HudLayer::changeGemToAnimation);
}

void onTap(Button* button, HudLayer* hud, void (HudLayer::*handler)(Node*)) {
    button->setZoomOnPress(true);
    button->onClick([=] { (hud->*handler)(button); });
}

bool moveCursorTo(Node* entry) {
    Node* cursor = entry->parent()->need("sptSelect");
    // The comparison must come before the cursor is moved, since afterwards the two positions are
    // equal. The cursor is a sibling of the entry, so both positions are in the same space.
    const bool moves = cursor->position() != entry->position();
    cursor->setPosition(entry->position());
    return moves;
}

void setCursorScale(Node* screen, float scale) {
    Node* cursor = screen->need("sptSelect");
    cursor->setScale(scale);
    // The squash and stretch swings about the scale that it started with.
    if (cursor->hasActions()) {
        // The running swing is stopped and begun again after the new scale is set; otherwise it
        // would go on about the old one.
        cursor->stopAllActions();
        GameManager::makeItSiluk(cursor);
    }
}

} // namespace zorp::shopfront

namespace zorp {

// Sets the lock at once and runs the effect a second later. The popup on top at the time of the
// call is held weakly: if it has gone by then, the effect is dropped, but the lock is still
// released.
void HudLayer::confirmChoice(Node* shown, std::function<void()> effect) {
    m_isBusy = true;
    shown->runAction(shopfront::wink());
    // The HUD keeps the time, so that the lock ends even if the screen goes with its blink.
    runAction(sequence(delay(shopfront::kConfirmationTime),
                       call([this, screen = Weak<Node>(m_currentPopup.get()), effect = std::move(effect)] {
                           m_isBusy = false;
                           if (screen)
                               effect();
                       })));
}

} // namespace zorp

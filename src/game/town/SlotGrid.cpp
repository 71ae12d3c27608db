/*
 * Runs the paged grid of bag slots inside whichever screen setUpSlotGrid was last given. The open
 * page lives in the tag of "lblPage", and a slot's own tag plus that page gives its place in the
 * bag. A first press moves the cursor, a second acts, and updateInventory then redraws the grid
 * from the bag.
 */
#include "game/town/SlotGrid.h"

#include "game/town/Shopfront.h"

namespace zorp {

using namespace shopfront;

using namespace slot_grid;

namespace {

constexpr float kPageCursorScale = 4.2f;

// Counts full pages: 27 slots make 3.
int pageCount(const Inventory& bag) {
    return bag.getMaxSlotCount() / kSlotsPerPage;
}

void turnPage(const Node* button, const Inventory& bag) {
    Node* screen = button->parent();
    const int page = pageOf(screen) + (button->tag() == kNextPageTag ? 1 : -1);
    // Clamping keeps the page in range at both ends: with 3 pages, a step right from page 2 stays
    // at 2. It needs a bag with at least one full page.
    screen->need("lblPage")->setTag(std::clamp(page, 0, pageCount(bag) - 1));
}

void fillSlot(Node* slot, const Inventory& bag) {
    const std::string item = bag.getItemName(bagIndexOf(slot));
    const int count = bag.getItemCount(bagIndexOf(slot));
    slot->removeAllChildren();
    slot->setVisible(count > 0 && !item.empty());
    if (!slot->isVisible())
        return;
    HudLayer::addSpriteToButton(item, slot);
    addCountLabel(slot, std::to_string(count));
}

} // namespace

std::string slot_grid::describeSlot(const Inventory& bag, int index) {
    const std::string item = bag.getItemName(index);
    return fmt::format("[{}]x{}\n{}", nameOf(item), bag.getItemCount(index), descriptionOf(item));
}

std::string slot_grid::describeEntry(const Inventory& bag, const Node* entry) {
    // Tags 9 and 10 must be ruled out before the index is used: on page 0, tag 9 would give index
    // 9, which is the first slot of page 1.
    if (!isSlot(entry) || bag.getItemName(bagIndexOf(entry)).empty())
        return "";
    return describeSlot(bag, bagIndexOf(entry));
}

void HudLayer::setUpSlotGrid(Node* screen, void (HudLayer::*onSlotTap)(Node*)) {
    m_inventoryPopup = screen;
    m_inventorySlot = nullptr;
    // The page buttons go to selectInventorySlot whatever handler the caller gives for the slots.
    for (const char* name : {"btnLeft", "btnRight"})
        onTap(screen->need<Button>(name), this, &HudLayer::selectInventorySlot);
    for (int i = 0; i < kSlotsPerPage; ++i) {
        auto* slot = screen->need<Button>(numbered("btnSlot", i));
        slot->setTag(i);
        onTap(slot, this, onSlotTap);
    }

    auto* page = screen->need<Text>("lblPage");
    page->setTag(0);
    page->setFont(GameManager::getFont(FontKind::Visitor));
}

void HudLayer::updateInventory() {
    Node* screen = m_inventoryPopup;
    if (!screen)
        return;

    for (int i = 0; i < kSlotsPerPage; ++i)
        fillSlot(screen->need(numbered("btnSlot", i)), *m_inventory);
    setText(screen, "lblPage", fmt::format("{}/{}", pageOf(screen) + 1, pageCount(*m_inventory)));

    // With an item picker open, just the slots and the page number are refreshed; the coins and
    // the lines below belong to the other screens.
    if (m_itemSelectPopup)
        return;
    showCoins(screen);
    if (m_shopLayer)
        showSelectedLines();
    else
        updateHeroSheet();
}

void HudLayer::selectInventorySlot(Node* entry) {
    if (!canPress(entry))
        return;
    Node* screen = entry->parent();
    const bool pages = isPageButton(entry);
    // Set before updateInventory, because showSelectedLines reads it to choose the description and
    // the price.
    m_inventorySlot = entry;

    if (moveCursorTo(entry)) {
        setText(screen, "lblDescription", describeEntry(*m_inventory, entry));
        setCursorScale(screen, pages ? kPageCursorScale : kSlotCursorScale);
    } else if (pages) {
        turnPage(entry, *m_inventory);
    } else {
        offerItemActions(bagIndexOf(entry));
    }
    updateInventory();
}

} // namespace zorp

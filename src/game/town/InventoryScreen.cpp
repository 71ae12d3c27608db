/*
 * Shows the hero's bag beside his level, statistics and worn equipment, and lets him change what
 * he wears. A table ties each wearable type to its button and to the functions that read and set
 * it, so display, comparison and equipping share the same rows. Selecting a slot previews how its
 * item would change the statistics; equipping swaps the item with the worn piece and then
 * refreshes the screen.
 */
#include "game/town/Shopfront.h"
#include "game/town/SlotGrid.h"

namespace zorp {

using namespace shopfront;

namespace {

constexpr Color kGainColor{38, 122, 62};
constexpr Color kLossColor{190, 38, 51};

// One kind of equipment. The name from shown is what the screen displays and what goes back into
// the bag; the name from counted is what previews are compared with.
struct WornPiece {
    ItemType type;
    std::string_view button;
    std::string (*counted)(int hero);
    std::string (*shown)(int hero);
    void (*wear)(int hero, std::string_view name);
};
using World = HelloWorld;
constexpr WornPiece kWornPieces[] = {
    {ItemType::Helmet, "btnHelmet", World::getHelmet, World::getHeroHelmet, World::setHeroHelmet},
    {ItemType::Shield, "btnShield", World::getShield, World::getHeroShield, World::setHeroShield},
    {ItemType::Weapon, "btnWeapon", World::getWeapon, World::getHeroWeapon, World::setHeroWeapon},
    {ItemType::Shoes, "btnShoes", World::getShoes, World::getHeroShoes, World::setHeroShoes},
};

// A preview label and the function that gives an item's share of that statistic.
struct StatPreview {
    std::string_view label;
    int (*of)(std::string_view item);
};
constexpr StatPreview kStatPreviews[] = {
    {"lblStatHP_0", HudLayer::getHPFromItem}, {"lblStatAP_0", HudLayer::getAPFromItem},
    {"lblStatDP_0", HudLayer::getDPFromItem}, {"lblStatGP_0", HudLayer::getGPFromItem},
    {"lblStatSP_0", HudLayer::getSPFromItem},
};

/// Null for what cannot be worn.
const WornPiece* wornPieceOf(ItemType type) {
    const auto* piece = std::ranges::find(kWornPieces, type, &WornPiece::type);
    return piece == std::end(kWornPieces) ? nullptr : piece;
}

void showLevel(Node* screen) {
    const int level = HelloWorld::getHeroLevel();
    const int exp = HelloWorld::getHeroExp();
    const int needed = HelloWorld::getMaxExp(level);
    setText(screen, "lblLevel", fmt::format("ADIN LV.{}/{}", level, world().getHeroMaxLevel()));
    // The lower limit of 1 avoids a division by zero, and 100.0 keeps the fraction: 30 of 120
    // gives 25 percent.
    screen->need<LoadingBar>("pbExp")->setPercent(static_cast<float>(exp * 100.0 / std::max(needed, 1)));
    setText(screen, "lblExp", fmt::format("{}/{}", exp, needed));
}

void showStats(Node* screen) {
    const HelloWorld& stage = world();
    setText(screen, "lblStatHP", fmt::format("HP {}/{}", stage.m_player->m_hp, stage.getHeroMaxHP()));
    setText(screen, "lblStatAP", fmt::format("AP {}", stage.getHeroAP()));
    setText(screen, "lblStatDP", fmt::format("DP {}", stage.getHeroDP()));
    setText(screen, "lblStatGP", fmt::format("GP {}", stage.getHeroGP()));
    setText(screen, "lblStatSP", fmt::format("SP {}", stage.getUnitSP("adin")));
}

void showWornPieces(Node* screen) {
    for (const WornPiece& piece : kWornPieces) {
        Node* button = screen->need(piece.button);
        const std::string item = piece.shown(0);
        // Called again after each change, so the last sprite is removed before a new one is added.
        // An empty place stays grey.
        button->removeChild("sprite");
        button->setColor(item.empty() ? kGrey : kWhite);
        if (!item.empty())
            HudLayer::addSpriteToButton(item, button);
    }
}

void showStatChanges(Node* screen, const std::string& item, int hero) {
    const WornPiece* piece = wornPieceOf(world().getItemType(item));
    const std::string worn = piece ? piece->counted(hero) : "";
    for (const StatPreview& stat : kStatPreviews) {
        // An item with 12 against a worn piece with 9 shows "+3" in green; 5 against 9 shows "-4"
        // in red, the sign coming from the number itself. No difference hides the label.
        const int change = truncated(static_cast<double>(stat.of(item)) - stat.of(worn));
        Text* label = setText(screen, stat.label, fmt::format("{}{}", change > 0 ? "+" : "", change));
        label->setTextColor(change > 0 ? kGainColor : kLossColor);
        label->setVisible(change != 0);
    }
}

} // namespace

void HudLayer::showInventory() {
    Node* screen = openScreen("Inventory.csb", {.pausesWorld = true, .closeBadge = true});
    GameManager::makeItSiluk(screen->need("sptSelect"));
    GameManager::makeLabelShrink(screen->need<Text>("lblDescription"));
    screen->need("lblTip")->setVisible(false);
    showPurse(screen);
    showLevel(screen);
    showStats(screen);

    setUpSlotGrid(screen, &HudLayer::selectInventorySlot);
    selectInventorySlot(screen->need("btnSlot0"));
    toast("a to select b to cancel");
}

// Worn pieces and gems are refreshed even when nothing is selected; each check below stops at what
// the cursor can still tell.
void HudLayer::updateHeroSheet() {
    Node* screen = m_inventoryPopup;
    showWornPieces(screen);
    showGems(screen);

    if (!m_inventorySlot)
        return;
    // Whatever was done, the slot under the cursor may hold something else now, or nothing.
    setText(screen, "lblDescription", slot_grid::describeEntry(*m_inventory, m_inventorySlot));
    // The cursor may stand on something other than a bag slot, which has a description but no item
    // to compare.
    if (!slot_grid::isSlot(m_inventorySlot))
        return;
    const std::string item = m_inventory->getItemName(slot_grid::bagIndexOf(m_inventorySlot));
    if (item.empty())
        return;
    showStats(screen);
    showStatChanges(screen, item, m_heroIndex);
}

// Does nothing for an item that cannot be worn.
void HudLayer::equipItem(int slot) {
    const WornPiece* piece = wornPieceOf(getItemTypeInSlot(slot));
    if (!piece)
        return;

    // Must be read before the new piece is put on, which replaces it.
    const std::string takenOff = piece->shown(0);
    piece->wear(0, m_inventory->getItemName(slot));
    // The name has been used by now, so the slot can be emptied. Doing this before the old piece
    // is added means that even a full bag has room for it.
    m_inventory->removeItem(slot);
    // Nothing goes back when the place was empty.
    if (!takenOff.empty())
        m_inventory->addItem(takenOff, InventorySlotType::Single);
    m_inventory->saveData();
    // The rest of what he wears follows when the bag closes; his health is on show, and must agree at once.
    world().fitHealthToEquipment();

    // The slot may be empty now, and an empty slot leaves the statistics as they were.
    if (m_inventoryPopup) {
        // Comes after the health has been fitted, so that the line shows the corrected value.
        showStats(m_inventoryPopup);
        showStatChanges(m_inventoryPopup, "", m_heroIndex);
    }
    updateInventory();
}

} // namespace zorp

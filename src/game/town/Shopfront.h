#pragma once

#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"
#include "game/town/Prices.h"

// What the bag and the village's shops have in common.

namespace zorp::shopfront {

/// The counter of a character whom the hero has walked into.
inline constexpr ScreenStyle kCounter{.pausesWorld = true, .popsIn = true};

/// Seconds from a confirmed choice to its effect.
inline constexpr float kConfirmationTime = 1;
inline constexpr float kSlotCursorScale = 6.3f;
inline constexpr float kPriceCoinScale = 4.5f;

/// A statistic's column in the equipment tables, and its name on the screen.
struct Stat {
    std::string_view column;
    std::string_view caption;

    std::string label() const { return fmt::format("lblStat{}", caption); }
};
inline constexpr std::array<Stat, 5> kStats{
    {{"hp", "HP"}, {"ap", "AP"}, {"dp", "DP"}, {"gp", "GP"}, {"sp", "SP"}}};

inline HelloWorld& world() {
    return *game().getWorld();
}

inline double serverNow() {
    return leagueClient().getCurrentTime();
}

// Items

bool isEquipment(ItemType type);
/// The HP that a potion restores; 0 for everything else.
int abilityOf(std::string_view item);
int priceOf(std::string_view item);
InventorySlotType slotTypeOf(std::string_view item);
/// Both are empty for an empty slot.
std::string nameOf(std::string_view item);
std::string descriptionOf(std::string_view item);
/// What selling the whole stack in a slot of the bag pays.
int saleValue(const Inventory& bag, int slot);

// Widgets

void showCoins(Node* screen);
void showGems(Node* screen);
/// Shows both sums and brings their icons to life.
void showPurse(Node* screen);
/// An animated coin or gem where the layout has none.
Node* addCoinIcon(Node* parent, Vec2 position, float scale);
Node* addGemIcon(Node* parent, Vec2 position, float scale);

/// Makes a button swell under the finger and hand itself to one of the HUD's operations.
void onTap(Button* button, HudLayer* hud, void (HudLayer::*handler)(Node*));

/// Moves the screen's "sptSelect" to the entry. False when it was there already, which makes a second press.
bool moveCursorTo(Node* entry);
void setCursorScale(Node* screen, float scale);

/// Draws the eye to a chosen option, or to the reason for a refusal.
inline Action wink() {
    return blink(0.5f, 2);
}

} // namespace zorp::shopfront

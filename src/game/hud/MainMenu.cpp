/*
 * Builds the main menu from a table and opens what its entries stand for. An entry's number is at
 * once its MainMenuEntry value, its row in kMenu and the suffix of its label and button in the
 * layout, so the three must stay in step. Taps and the selection cursor both end in openMenuEntry,
 * which calls the row's member function on the HUD.
 */
#include "game/core/GameManager.h"
#include "game/core/HostBridge.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

// The label is a key for the language tables, not the text shown.
struct MenuRow {
    std::string_view labelKey;
    std::string_view icon;
    void (HudLayer::*open)();
};

/// By `MainMenuEntry`.
constexpr MenuRow kMenu[] = {
    {"quest", "questScroll.png", &HudLayer::showQuest},
    {"map", "map.png", &HudLayer::showMap},
    {"shop", "shop_icon.png", &HudLayer::showCashShop},
    {"insurance", "insurance.png", &HudLayer::showPeterInsuranceShop},
    {"achievement", "trophy.png", &HudLayer::showAchievement},
    {"pvp", "pvp.png", &HudLayer::showPVP},
    {"weapon", "alchy0.png", &HudLayer::showAlchyShop},
    {"cafe", "icon_cafe.png", &HudLayer::onCafeClick},
    {"", "", &HudLayer::onLoadClick},
    {"daily quest", "wanted.png", &HudLayer::showDailyQuest},
    {"setting", "setting.png", &HudLayer::showSetting},
    {"reset", "alert.png", &HudLayer::onResetClick},
};
constexpr int kEntryCount = std::ssize(kMenu);

bool isOffered(MainMenuEntry entry) {
    // The community writes in Korean, and without its page's address the entry would lead nowhere.
    if (entry == MainMenuEntry::Cafe)
        return languages().getLanguageType() == Language::Korean && !game().m_settings.communityUrl.empty();
    return entry != MainMenuEntry::Load;
}

void setUpEntry(HudLayer& hud, Node* menu, int index) {
    const auto entry = static_cast<MainMenuEntry>(index);
    auto* label = menu->need<Text>(numbered("lblMenu", index));
    auto* button = menu->need<Button>(numbered("btnMenu", index));
    // Returning here leaves the rest of the row unread, which is why the Load row can do without a
    // label and an icon.
    if (!isOffered(entry)) {
        label->setVisible(false);
        button->setVisible(false);
        return;
    }
    languages().setLocalizedString(label, kMenu[index].labelKey);
    // The handler keeps a reference to the HUD, which must outlive the button; the menu is the
    // HUD's own child.
    button->onClick([&hud, entry] { hud.openMenuEntry(entry); });

    Sprite* icon = HudLayer::addSpriteToButton(kMenu[index].icon, button, entry != MainMenuEntry::Cafe);
    icon->setScale(0.8f);
    if (entry == MainMenuEntry::Alchemy)
        icon->crop(Rect({}, icon->contentSize()).inset(0, 2));
}

} // namespace

void HudLayer::showMenus() {
    // Must come first: openScreen with pausesWorld clears m_eventRunning, and would cut off a
    // running event.
    if (game().getWorld()->m_eventRunning)
        return;
    Node* menu = openScreen("Menus.csb", {.pausesWorld = true, .closeBadge = true});
    menu->setTag(toInt(PopupTag::MainMenu));
    // Needs the screen opened above, because the cursor is looked up in m_currentPopup.
    startSelecting(menu->need("btnMenu0"));
    for (int index = 0; index < kEntryCount; ++index)
        setUpEntry(*this, menu, index);
}

void HudLayer::openMenuEntry(MainMenuEntry entry) {
    // Entry tags are cast to the enum unchecked, so a number outside the table is dropped here.
    if (const int index = toInt(entry); index >= 0 && index < kEntryCount)
        (this->*kMenu[index].open)();
}

void HudLayer::showAchievement() {
    toast("coming soon");
}

// The story condition is tested before the login, so a player lacking both is told about the quest
// first.
void HudLayer::showPVP() {
    if (!isQuestDone(story::kArena))
        toast("meet girl first");
    else if (!HostBridge::IsGPGAvailable())
        toast("log in first google");
    else
        showArena();
}

void HudLayer::onCafeClick() {
    host().openUrl(game().m_settings.communityUrl);
}

void HudLayer::onLoadClick() {
    showABDialog(textOf("load confirm"), textOf("yes"), textOf("no"), ABDialogKind::Load);
}

void HudLayer::onResetClick() {
    showABDialog(textOf("reset ask"), textOf("yes"), textOf("no"), ABDialogKind::Reset);
}

} // namespace zorp

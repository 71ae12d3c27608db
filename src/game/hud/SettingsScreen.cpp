/*
 * Runs the settings screen, where music and effects are switched on or off and a review can be
 * asked for. One table ties each button to its label, its language key and its action, and both
 * clicks and the A button end in that action. The volumes live in the game manager; after a change
 * showSwitches reads them back, so the ticks follow the real volume.
 */
#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"

namespace zorp {
namespace {

// Switching on restores this fixed volume, not the one from before the music was switched off.
constexpr float kMusicOn = 0.4f;
constexpr float kEffectsOn = 1;

struct SettingRow {
    std::string_view button;
    std::string_view label;
    std::string_view labelKey;
    void (HudLayer::*action)();
};

constexpr SettingRow kSettings[] = {
    {"btnMusic", "lblMusic", "music", &HudLayer::onMusicClick},
    {"btnEffect", "lblEffect", "sound effect", &HudLayer::onEffectClick},
    {"btnReview", "lblReview", "review", &HudLayer::onReviewClick},
};

void showSwitches(Node* screen) {
    const auto tick = [screen](std::string_view button, float volume) {
        screen->need<Button>(button)->setPicture(volume > 0 ? "checked.png" : "unchecked.png");
    };
    tick("btnMusic", game().getMusicVolumn());
    tick("btnEffect", game().getSoundVolumn());
}

/// Without a store page the review would lead nowhere: its row goes, and the two switches move down to the
/// middle of the room that the three rows had. The panel keeps its size, and so still covers the menu.
void leaveOutTheReview(Node* screen) {
    for (const std::string_view entry : {"btnReview", "lblReview", "imgRow2"})
        screen->need(entry)->setVisible(false);
    // If the rows stood at y 300, 200 and 100, row would be 100 and the two that stay would move
    // down 50 to 250 and 150, still centred on 200.
    const float row = screen->need("imgRow1")->position().y - screen->need("imgRow2")->position().y;
    for (const std::string_view entry :
         {"imgRow0", "imgRow1", "btnMusic", "lblMusic", "btnEffect", "lblEffect"}) {
        Node* node = screen->need(entry);
        node->setPosition(node->position() - Vec2{0, row / 2});
    }
}

} // namespace

void HudLayer::showSetting() {
    Node* screen = openScreen("Setting.csb");
    m_settingPopup = screen;
    // This has to come before the cursor is placed, since it moves btnMusic.
    if (game().m_settings.storeUrl.empty())
        leaveOutTheReview(screen);
    m_cursor = screen->need("sptCursor");
    startNodding(m_cursor);
    // m_settingItem must not hold this button yet: the first call selects it and places the
    // cursor, while a second would switch the music.
    selectSettingItem(screen->need("btnMusic"));

    setTextOf(screen, "lblTitle", "setting");
    for (const SettingRow& row : kSettings) {
        const auto act = [this, action = row.action] { (this->*action)(); };
        setTextOf(screen, row.label, row.labelKey)->onClick(act);
        screen->need<Button>(row.button)->onClick(act);
    }
    showSwitches(screen);
}

// An entry that is not yet selected just gets the cursor; the selected one, passed again, runs its
// action. That is how arrows and A can share this one method.
void HudLayer::selectSettingItem(Node* entry) {
    if (!entry)
        return;
    if (entry != m_settingItem) {
        m_settingItem = entry;
        return pointAt(m_cursor, entry);
    }
    for (const SettingRow& row : kSettings)
        if (row.button == entry->name())
            (this->*row.action)();
}

void HudLayer::onMusicClick() {
    game().setMusicVolumn(game().getMusicVolumn() > 0 ? 0 : kMusicOn);
    showSwitches(m_settingPopup);
}

void HudLayer::onEffectClick() {
    game().setSoundVolumn(game().getSoundVolumn() > 0 ? 0 : kEffectsOn);
    showSwitches(m_settingPopup);
}

void HudLayer::onReviewClick() {
    toast("move to store link");
}

} // namespace zorp

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"

namespace zorp {
namespace {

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

} // namespace

void HudLayer::showSetting() {
    Node* screen = openScreen("Setting.csb");
    m_settingPopup = screen;
    m_cursor = screen->need("sptCursor");
    startNodding(m_cursor);
    selectSettingItem(screen->need("btnMusic"));

    setTextOf(screen, "lblTitle", "setting");
    for (const SettingRow& row : kSettings) {
        const auto act = [this, action = row.action] { (this->*action)(); };
        setTextOf(screen, row.label, row.labelKey)->onClick(act);
        screen->need<Button>(row.button)->onClick(act);
    }
    showSwitches(screen);

    // Without a store page the review would lead nowhere.
    if (game().m_settings.storeUrl.empty())
        for (const std::string_view entry : {"btnReview", "lblReview", "imgRow2"})
            screen->need(entry)->setVisible(false);
}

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

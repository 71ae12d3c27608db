// What the stage-based game asked of its platform.

#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"

namespace zorp {

void GameManager::exitGame() {
    director().quit();
}

bool GameManager::getNotificationOn() {
    return store().getBool(key::kNotifications, true);
}

void GameManager::setNotificationOn(bool wanted) {
    store().setBool(key::kNotifications, wanted);
}

float GameManager::getButtonSize() {
    constexpr float kTabletWidth = 960;
    // The default, chosen by window width, counts only until a size has been saved.
    return store().getFloat(key::kButtonSize, director().winSize().width < kTabletWidth ? 0.4f : 0.9f);
}

void GameManager::setButtonSize(float size) {
    // A running stage takes the new size at once; otherwise it is only stored.
    if (m_hudLayer && m_stageReady)
        m_hudLayer->setButtonSize(size);
    store().setFloat(key::kButtonSize, size);
    saveCoin();
}

// Only sets the counter back to zero; no advertisement is requested here.
void GameManager::showInterstitialAds() {
    store().setInt(key::kAdsCounter, 0);
}

// The other way for showVideo to end: the music resumes here too, with or without a HUD.
void GameManager::showVideoFailed() {
    if (m_hudLayer)
        m_hudLayer->videoFailed();
    audio().resumeMusic();
}

} // namespace zorp

// Answers of the host that are acted on a moment later, from the game's own loop.

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"

namespace zorp {

void HudLayer::shareFacebook() {
    scheduleOnce(&HudLayer::facebookSafe, 0.1f);
}

void HudLayer::facebookSafe(float) {
    playCoinSoundLater();
}

void HudLayer::playCoinSoundLater() {
    playSound(SoundId::Coin);
}

void HudLayer::closeWaitMessageBoxLater() {
    scheduleOnce(&HudLayer::closeWaitMessageBox, 0.01f);
}

void HudLayer::closeWaitMessageBoxLaterAndShowSucess() {
    scheduleOnce(&HudLayer::closeWaitMessageBoxAndShowSuccess, 0.01f);
}

} // namespace zorp

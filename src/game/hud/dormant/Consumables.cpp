// The bomb and potion buttons of the stage-based game.

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

/// False when there is none to use.
bool takeOne(bool unlimited, int count, void (*setCount)(int)) {
    // The world ignores both once the stage is over, and they must not be spent on that.
    if (game().getWorld()->m_stageOver || (!unlimited && count <= 0))
        return false;
    if (!unlimited)
        setCount(count - 1);
    return true;
}

} // namespace

void HudLayer::useBomb() {
    if (!game().getWorld()->m_bombTicking &&
        takeOne(m_unlimitedBombs, GameManager::getBombCount(), GameManager::setBombCount))
        game().getWorld()->useBomb();
}

void HudLayer::usePotion() {
    if (takeOne(m_unlimitedPotions, GameManager::getPotionCount(), GameManager::setPotionCount))
        game().getWorld()->usePotion();
}

} // namespace zorp

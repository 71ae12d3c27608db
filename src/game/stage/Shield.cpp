#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {

void HelloWorld::shieldUp(bool up) {
    EnemyBase* hero = m_player;
    if (!hero)
        return;
    // A raised shield always comes down. Were B let go during a hit stop, a screen or a talk and the release
    // ignored, the hero would stay frozen behind it.
    if (!up && hero->m_shieldUp)
        return lowerShield();
    if (game().m_gameMode != GameMode::Play || m_eventRunning || m_paused)
        return;

    if (!hero->m_shieldSprite) {
        if (up)
            game().getHudLayer()->refuse("no shield");
        return;
    }
    if (!up)
        return lowerShield();
    if (!hero->m_busy) {
        hero->m_shieldUp = true;
        hero->m_busy = true;
        hero->m_shieldSprite->setVisible(true);
        hero->pause();
    }
    hero->m_weaponSprite->setVisible(false);
}

void HelloWorld::lowerShield() {
    EnemyBase* hero = m_player;
    hero->m_busy = false;
    if (std::exchange(hero->m_shieldUp, false) && !m_eventRunning)
        hero->walkOnAsHeld();
    if (hero->m_shieldSprite)
        hero->m_shieldSprite->setVisible(false);
    hero->m_weaponSprite->setVisible(true);
    if (!m_actorsHeld)
        hero->resume();
}

} // namespace zorp

/*
 * Opens a talk with an NPC: it marks the HUD and stage as busy, takes over the camera and walks
 * the hero one tile back from where he was heading. stepBackDone carries on once that walk is
 * over.
 */
#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kStepBackSeconds = 0.6f;

// Sideways movement wins over upright: a velocity of (-3, 5) counts as Left.
Direction directionOf(Vec2 velocity) {
    if (velocity.x != 0)
        return velocity.x > 0 ? Direction::Right : Direction::Left;
    if (velocity.y != 0)
        return velocity.y > 0 ? Direction::Up : Direction::Down;
    return Direction::None;
}

} // namespace

void HelloWorld::showNPCEvent(Vec2) {
    EnemyBase* hero = m_player;
    game().getHudLayer()->m_isBusy = true;
    if (hero->m_facing == Direction::Up)
        m_cameraOffset = {0, 32};
    m_eventRunning = true;
    m_customCamera = true;

    const Direction away = opposite(directionOf(hero->m_velocity));
    if (away != Direction::None) {
        hero->runMoveAnimation(away);
        // Makes room for the talk box above their heads.
        runAction(moveBy(1, {0, -96}));
    }

    Vec2 step = stepOf(away) * kTileSize;
    const Cell behind = getCoordinateFromPosition(hero->position() + step);
    // A blocked tile only empties the step. The move still runs its 0.6 seconds, so stepBackDone
    // comes at the same moment either way.
    if (isWall(behind) || !isWay(m_stageLayer->tileAt(behind)))
        step = {};

    // While the action carries him, the hero is not among the units listed as moving.
    removeFrom(m_movingUnits, hero);
    hero->runAction(sequence(moveBy(kStepBackSeconds, step), call([this] { stepBackDone(); })));
    // The weapon is a sprite of its own and needs the same move to stay in his hand.
    if (Sprite* weapon = hero->m_weaponSprite)
        weapon->runAction(moveBy(kStepBackSeconds, step));
}

} // namespace zorp

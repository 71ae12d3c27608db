#include "game/core/GameManager.h"
#include "game/stage/Depth.h"
#include "game/stage/HelloWorld.h"
#include "game/stage/Tiles.h"

namespace zorp {
namespace {

constexpr float kLongestStep = 0.03f;
constexpr float kDashWindow = 0.3f;
constexpr float kDefaultFireInterval = 0.3f;
constexpr int kSeeThroughRoof = 167;

void countDown(float& timer, float dt) {
    if (timer > 0)
        timer -= dt;
}

/// A weapon is held in front of its bearer, which is behind him when he faces up.
void sortWeapon(const Movable* unit) {
    if (Sprite* weapon = unit->m_weaponSprite)
        weapon->setZOrder(unit->zOrder() + (unit->m_facing == Direction::Up ? -1 : 1));
}

} // namespace

void HelloWorld::gravityUpdate(float dt) {
    if (m_stageOver || m_paused || m_eventRunning)
        return;
    if (!m_customCamera)
        setViewPointCenter(m_player->position() + m_cameraOffset, false);
    if (m_walkInMode)
        return;

    if (m_dungeonEntrance && heroStepsOnto(*m_dungeonEntrance)) {
        m_dungeonEntrance = nullptr;
        return enterDungeon();
    }
    fadeRoofOverHero();
    countDown(m_dashWindow, dt);
    if (!m_blockers.empty())
        workSwitches();
    if (m_snowEnabled) {
        addSnowflake();
        addSnowflake();
    }

    dt = std::min(dt, kLongestStep);
    countDown(game().m_runTimeLeft, dt);
    updateUnitMove(dt);
    updateRegen(dt);
    moveEveryone(dt);
    // A hero who has just met somebody is out of the fight: a blow now would cut across his step back.
    if (m_eventRunning)
        return;
    runAttackTimer(dt);
    resolveHits(dt);
}

void HelloWorld::moveEveryone(float dt) {
    EnemyBase* hero = m_player;
    if (!m_teleporting) {
        hero->updatePosition(dt);
        checkForAndResolveCollisions(hero);
    }
    if (Sprite* shield = hero->m_shieldSprite)
        shield->setPosition(hero->position());

    for (Movable* unit : m_movingUnits) {
        unit->setZOrder(depthOfFeet(unit));
        if (unit->m_busy)
            continue;
        unit->updatePosition(dt);
        checkForAndResolveCollisions(unit);
        sortWeapon(unit);
    }
    hero->setZOrder(depthOfFeet(hero));
    sortWeapon(hero);
}

void HelloWorld::runAttackTimer(float dt) {
    countDown(m_fireCooldown, dt);
    if (!game().m_aHeld)
        return;
    log::info("firePressed  ");
    if (m_fireCooldown > 0)
        return;
    if (m_fireInterval < 0.001f)
        m_fireInterval = kDefaultFireInterval;
    m_fireCooldown = m_fireInterval;
    log::info("firePressed  1");
}

void HelloWorld::resolveHits(float dt) {
    for (Movable* shot : m_physicsShots) {
        shot->updatePosition(dt);
        if (checkMovableMissileCollision(shot))
            break; // The hit took the shot out of this list.
    }
    chasingMissileUpdate(dt);
    enemyUpdate(dt);
    missileUpdate(dt);
    coinUpdate(dt);
    // Through a door, the next room is already built and the HUD that answers is its own.
    if (game().getWorld() != this)
        return;
    missileEffectUpdate(dt);
    enemyFireLoop(dt);
    destructableUpdate();
    for (Pet* pet : m_pets) {
        pet->update(dt);
        pet->setZOrder(depthAt(pet->y()));
    }
}

void HelloWorld::fadeRoofOverHero() {
    if (!m_coverLayer)
        return;
    const bool underRoof =
        m_coverLayer->tileAt(getCoordinateFromPosition(m_player->position())) != tile::kEmpty;
    if (std::exchange(m_roofFaded, underRoof) != underRoof)
        setStageCoverOpacity(underRoof ? kSeeThroughRoof : kOpaque);
}

void HelloWorld::setStageCoverOpacity(int opacity) {
    if (!m_coverLayer)
        return;
    m_coverLayer->setOpacity(opacity);
    m_coverLayer->setZOrder(opacity < kOpaque ? kSeeThroughRoofOrder : kRoofOrder);
}

void HelloWorld::movePlayer(Direction direction) {
    // Two steps down a menu are no dash.
    if (m_player->m_dashUnlocked && direction == m_lastMoveDirection && m_dashWindow > 0 && !m_actorsHeld)
        return m_player->dash(direction);
    m_dashWindow = kDashWindow;
    m_lastMoveDirection = direction;
    m_player->move(direction);
}

} // namespace zorp

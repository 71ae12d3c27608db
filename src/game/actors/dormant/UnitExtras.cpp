/*
 * Holds further ways to create and control enemies: a factory that also sets movement and ranges,
 * switches for the energy bar and walking, and a turret with a gun sprite.
 */
#include "game/actors/dormant/FireableBase.h"

namespace zorp {

EnemyBase* EnemyBase::createEnemy(UnitType type, int hp, float speed, std::string_view frame,
                                  MoveType moveType, int attackRange, int sightRange) {
    // The shorter overload builds the unit; this one then sets its move type and ranges on top.
    EnemyBase* unit = createEnemy(type, hp, speed, frame);
    unit->setCurrentMoveType(moveType);
    unit->m_attackRange = attackRange;
    unit->m_sightRange = sightRange;
    return unit;
}

void EnemyBase::hideEnergy() {
    // Only the bar is tested, so the bar and its fill must exist together.
    if (!m_hpBar)
        return;
    m_hpBar->setVisible(false);
    m_hpBarFill->setVisible(false);
}

void EnemyBase::stopSchedule() {
    // Cancelling this too keeps a pending resume from setting the unit walking later. The
    // direction flags themselves stay as they are.
    unschedule(&EnemyBase::resumeWalking);
    unschedule(&EnemyBase::movingSchedule);
}

void EnemyBase::resumeWalking(float) {
    // The unit walks on the way it faces: flipped means left.
    m_moveLeft = m_flipped;
    m_moveRight = !m_flipped;
}

FireableBase* FireableBase::create(UnitType type, int hp, float speed, std::string_view frame) {
    auto* turret = make<FireableBase>();
    turret->initEnemy(type, hp, speed, frame);
    turret->m_gun = turret->add<Sprite>("handGun.png");
    turret->m_gun->setPosition(turret->contentSize().centre());
    return turret;
}

} // namespace zorp

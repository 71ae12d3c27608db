/*
 * Launches missiles, lets the hero's shots strike monsters, and deals direct and splash damage.
 * createMissile files a shot under its side and sets it flying; it ends either in missileMoveDone,
 * when the flight is over, or in missileUpdate, when it hits. Kills and spent shots are gathered
 * during the update and removed only after its loop, since removal changes the lists being walked.
 */
#include "game/core/Numbers.h"
#include "game/stage/CombatRules.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kShotOrder = 11;

/// By `MissileType`.
constexpr std::array<std::string_view, 3> kShotFrames{"slash.png", "arrow.png", "fire0.png"};

} // namespace

void HelloWorld::createMissile(const Missile& missile) {
    // The power given here is what landShot later reads back from the shot's m_hp.
    Movable* shot =
        Movable::createMovable(ShotTag::Straight, missile.power, 0, kShotFrames[toInt(missile.type)]);
    if (missile.type == MissileType::Fire)
        shot->runAnimation("fire", true);
    if (!missile.spriteBase.empty())
        shot->setPicture(missile.spriteBase + "Ms.png");
    shot->setPosition(missile.start);
    // A shot at angle 90 is shown just as it was drawn; at angle 0 it is turned by 90.
    shot->setRotation(90 - missile.angle);
    shot->setAnchor(missile.anchor);
    m_batchNode->addChild(shot, kShotOrder);
    (missile.enemySide ? m_enemyShots : m_playerShots).push_back(shot);

    // The spin waits out the same delay as the flight, so both begin and end together. A spin
    // below 1, negative ones included, is ignored.
    if (missile.spin >= 1)
        shot->runAction(sequence(delay(missile.delay), rotateBy(missile.duration, missile.spin)));
    // Speed times duration is the distance: speed 200 for 0.5 seconds covers 100.
    const Vec2 flight = headingOf(missile.angle) * (missile.speed * missile.duration);
    shot->runAction(sequence(delay(missile.delay), moveBy(missile.duration, flight),
                             call([this, shot] { missileMoveDone(shot); })));
}

void HelloWorld::missileMoveDone(Movable* shot) {
    // The position is read while the shot is still in the scene, so the spark must come before
    // removeShot.
    Sprite* spark = addEffect("twinkle1.png", shot->position());
    spark->runAction(animate("twinkleFade"));
    spark->runAction(sequence(fadeOut(0.14f), removeSelf()));
    removeShot(shot);
}

// Callers need not know which lists hold the shot. It is struck from each before it leaves the
// scene, so none of them keeps a pointer to it.
void HelloWorld::removeShot(Movable* shot) {
    for (auto* list :
         {&m_playerShots, &m_enemyShots, &m_straightShots, &m_customShots, &m_homingShots, &m_physicsShots})
        removeFrom(*list, shot);
    removeFrom(m_enemies, shot);
    shot->removeFromParent();
}

void HelloWorld::missileUpdate(float) {
    if (m_stageOver)
        return;
    std::vector<Movable*> spent;
    for (Movable* shot : m_playerShots) {
        EnemyBase* unit = firstInTheWay(m_enemies, *shot, shotBox(*shot));
        if (!unit)
            continue;
        // An invulnerable unit takes no damage but still stops the shot and shows the slash.
        if (!unit->m_invulnerable)
            landShot(shot, unit);
        // A piercing shot flies on, and can strike again in a later update while it still overlaps
        // a unit.
        if (!pierces(shot->m_variant))
            spent.push_back(shot);
        runEffect(EffectType::Slash, unit->position());
    }
    // The list is emptied before the walk, so a unit added to it during removeEnemy waits for the
    // next update instead of disturbing this loop.
    for (EnemyBase* unit : std::exchange(m_defeatedEnemies, {}))
        removeEnemy(unit);
    for (Movable* shot : spent)
        removeShot(shot);
}

void HelloWorld::landShot(const Movable* shot, EnemyBase* unit) {
    const double power = rollShotPower(shot->m_hp, m_shotPowerBonus);
    attackEnemy(unit, truncated(power), true);
    if (unit != m_boss && contains(m_movingUnits, unit)) {
        constexpr Vec2 kHop{0, 2};
        // Both positions move by the same amount, so the hop leaves the distance between them
        // unchanged. The boss and units outside m_movingUnits stay put.
        unit->m_desiredPosition += kHop;
        unit->setPosition(unit->position() + kHop);
    }
    // The splash gets half the rolled power, cut to a whole number: a roll of 25 passes on 12.
    if (splashes(shot->m_variant))
        splashDemage(shot->position(), kSplashRadius, truncated(power / 2));
    if (unit->tag() == toInt(UnitType::StrawTarget))
        scatterStraw(unit, shot);
}

void HelloWorld::attackEnemy(EnemyBase* unit, int amount, bool heavy) {
    const int damage = damageThrough(amount, unit->m_dp);
    unit->m_hp = clampedSum(unit->m_hp, -damage);
    unit->onHit();
    showDamage(damage, unit->position());
    if (unit->m_hp > 0)
        unit->blinkForAWhile();
    // A fan of shots can finish one monster several times in a frame; it dies once.
    else if (!contains(m_defeatedEnemies, unit))
        m_defeatedEnemies.push_back(unit);
    unit->showEnergy();
    if (heavy)
        startHitStop();
}

// Hits a single unit, the first in the order of m_enemies that lies strictly inside the radius,
// which need not be the nearest.
void HelloWorld::splashDemage(Vec2 centre, int radius, int power) {
    const auto caught = std::ranges::find_if(m_enemies, [&](const EnemyBase* unit) {
        return !unit->m_untargetable && (unit->position() - centre).length() < radius;
    });
    if (caught == m_enemies.end() || (*caught)->m_invulnerable)
        return;
    EnemyBase* unit = *caught;
    // The blow is capped at the unit's remaining health before defence is applied: with 30 HP
    // left, a roll of 50 counts as 30.
    const int damage = damageThrough(std::min(unit->m_hp, rollBluntPower(power)), unit->m_dp);
    unit->m_hp = clampedSum(unit->m_hp, -damage);
    unit->showEnergy();
    showDamage(damage, unit->position());
    runEffect(EffectType::Burst, unit->position());
    unit->blinkForAWhile();
}

} // namespace zorp

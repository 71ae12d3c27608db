/*
 * Chooses targets for allies and monsters and walks them there, attacking when close enough. Each
 * update steers the allies first, except the player, and then every combatant monster that isn't
 * busy. Both kinds take the nearest targetable opponent in sight and share move, which follows the
 * unit's route and asks for a new heading about twice a second.
 */
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kAllySightRange = 160;
constexpr float kSecondsBetweenTurns = 0.5f;

// Adds the sideways and upright distances, so 30 across and 40 up is 70 and not 50. Sight and
// attack ranges are measured this way too.
float walkingDistance(const Node* a, const Node* b) {
    return std::abs(a->x() - b->x()) + std::abs(a->y() - b->y());
}

} // namespace

void HelloWorld::updateUnitMove(float dt) {
    for (EnemyBase* ally : m_allies)
        if (ally != m_player)
            steerAlly(ally, dt);
    for (EnemyBase* monster : m_enemies)
        if (monster->m_combatant && !monster->m_busy)
            steerMonster(monster, dt);
}

void HelloWorld::steerAlly(EnemyBase* ally, float dt) {
    EnemyBase* nearest = nullptr;
    float best = kAllySightRange;
    bool attacked = false;
    for (EnemyBase* monster : m_enemies) {
        const float distance = walkingDistance(ally, monster);
        // best shrinks with each find, so only a strictly nearer monster gets past; of two equally
        // far, the earlier in the list wins.
        if (monster->m_untargetable || distance >= best)
            continue;
        // The new target is stored only after the loop, so the lock is asked about before this
        // update's choice is known.
        if (distance < ally->m_attackRange && ally->isTargetLockedOn()) {
            move(dt, ally, monster);
            ally->attack();
            attacked = true;
        }
        nearest = monster;
        best = distance;
    }
    // With nothing in sight this clears the target, and move then does nothing.
    ally->setTarget(nearest);
    if (!attacked)
        move(dt, ally, nearest);
}

void HelloWorld::steerMonster(EnemyBase* monster, float dt) {
    EnemyBase* nearest = nullptr;
    float best = monster->m_sightRange;
    for (EnemyBase* ally : m_allies) {
        if (const float distance = walkingDistance(monster, ally); !ally->m_untargetable && distance < best) {
            nearest = ally;
            best = distance;
        }
    }
    // Unlike an ally, a monster that sees nobody keeps the target it had.
    if (!nearest)
        return;

    move(dt, monster, nearest);
    const bool attacks = best < monster->m_attackRange && monster->isTargetLockedOn();
    if (attacks)
        monster->attack();
    monster->setTarget(nearest);
    // Steered a second time, a monster on the chase turns twice as often as one that is fighting.
    if (!attacks)
        move(dt, monster, nearest);
}

// Each call adds dt to the turn timer. At 0.02 a frame, one call per frame turns the unit every 25
// frames; a chasing monster gets two calls and turns after 12 or 13, following its route twice per
// frame as well.
void HelloWorld::move(float dt, Movable* unit, const Movable* target, bool) {
    if (!target)
        return;
    if (!unit->m_route.empty())
        unit->move();
    unit->m_steerTimer += dt;
    // Twenty-five frames of 0.02 add up to a hair under a half.
    if (unit->m_steerTimer >= kSecondsBetweenTurns - 1e-4f) {
        unit->m_steerTimer = 0;
        unit->moveToTarget();
    }
}

} // namespace zorp

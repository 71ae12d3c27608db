/*
 * Settles what follows an enemy's death: the tallies, the rewards and its return. removeEnemy ends
 * dragon and afterlife fights their own way, and in normal play hands the fallen unit to
 * queueRespawn, which builds its replacement at once and keeps it hidden in m_respawnQueue.
 * updateRegen advances the timers there and enlists a unit again when its delay has passed.
 */
#include "game/arena/Colosseum.h"
#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kScorePerKill = 100;
constexpr int kArenaExpDivisor = 3;

} // namespace

void HelloWorld::removeEnemy(EnemyBase* unit) {
    if (unit == m_dragonHead)
        endDragonFight();
    // Fights in the afterlife skip the tallies, rewards and respawn below.
    if (m_currentRoom == room::kAfterlife)
        return endAfterlifeFight(unit);
    // Has to come before createRewards, which is handed the unit.
    if (m_gameMode == GameMode::Arena)
        unit->m_expReward /= kArenaExpDivisor;
    countKill(unit);

    unit->onDead();
    loseHomingOn(unit);
    runEffect(EffectType::Burst, unit->position());
    createRewards(unit);
    removeUnit(unit);

    if (m_gameMode == GameMode::Arena)
        m_colosseum->onEnemyDead();
    else if (unit == m_dragonHead)
        removeDragon(); // It is back, whole, when the room is next built.
    else if (m_gameMode == GameMode::Play)
        queueRespawn(unit);
}

void HelloWorld::countKill(const EnemyBase* unit) {
    checkDailyQuest(unit->m_unitType.asUnit());
    addToCounter(key::killsOfType(unit->m_unitType.number));
    addToCounter(key::killsOf(unit->name()));
    checkQuestDone();
    m_roomKills += 1;
    game().m_runKills += 1;
    game().m_runScore = clampedSum(game().m_runScore, kScorePerKill);
}

void HelloWorld::queueRespawn(const EnemyBase* fallen) {
    // Mirrored like the one that fell, or it would come back walking backwards.
    EnemyBase* unit = createUnit(fallen->m_unitType.asUnit(), true, fallen->position(), 0, fallen->name(),
                                 fallen->scaleX());
    unit->setPresent(false);
    m_respawnQueue.push_back(unit);
    forgetUnit(unit);
    showSkullWarning(m_respawnDelay - 1, unit->position());
}

void HelloWorld::updateRegen(float dt) {
    for (EnemyBase* unit : m_respawnQueue) {
        unit->m_respawnTimer += dt;
        if (unit->m_respawnTimer > m_respawnDelay) {
            unit->setPresent(true);
            enlist(unit);
            removeFrom(m_respawnQueue, unit);
            // The removal changes the list being walked, so the loop must stop here; at most one
            // unit returns per call.
            return;
        }
    }
}

} // namespace zorp

/*
 * Watches the game and turns its progress into steps, both as data for the tests and as rows of a
 * printed table. `look()` notices finished quests, new tiers and fallen dragons, while
 * `noteHunt()` fills in the step under way. `addStep()` closes that step and starts an empty one.
 */
#include "Journal.h"

#include "Fighting.h"
#include "game/town/QuestRow.h"

namespace zorp::bot {
namespace {

// Shared by the heading and the rows, so both must pass 14 values in this order.
constexpr std::string_view kColumns =
    "{:<22}{:>8}{:>8}{:>8}{:>6}{:>7}{:>6}{:>8}{:>7}{:>5}{:>5}{:>5}{:>7}{:>6}\n";

// For example, 125.8 seconds become 2:05.
std::string clockText(double seconds) {
    const int whole = truncated(seconds);
    return fmt::format("{}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

} // namespace

void Journal::look() {
    // The first look only records what a loaded save already holds, so old progress makes no
    // steps.
    const bool firstLook = !m_tier;
    if (firstLook)
        m_table = fmt::format(kColumns, "step", "time", "took", "grind", "level", "deaths", "kills",
                              "potions", "coins", "HP", "AP", "DP", "swings", "blows");
    watchDragon();
    for (const QuestRow& row : QuestRow::allOf(world().m_npcEvent))
        if (isQuestDone(row.event()) && m_eventsDone.insert(row.event()).second && !firstLook)
            addStep(fmt::format("row {} {}", row.index(), row.client()));
    if (const int tier = HelloWorld::getHeroTier(); std::exchange(m_tier, tier).value_or(tier) != tier)
        addStep(fmt::format("tier {}", tier));
}

void Journal::noteHunt(const Errand& errand, double seconds) {
    if (errand.isGrinding)
        m_step.grinding += seconds;
    // Grinding time has been counted by now, the walk included. The blows are judged only in the
    // hunting room and without a dragon.
    if (errand.room != world().m_currentRoom || world().m_dragonHead)
        return;
    for (const std::string& monster : errand.prey) {
        const int blows = blowsToDie(monster);
        m_step.swings = std::max(m_step.swings, swingsToKill(monster));
        // The fewest blows and the most swings, so the step shows its hardest prey.
        m_step.blows = std::min(m_step.blows.value_or(blows), blows);
    }
}

void Journal::watchDragon() {
    // Leaving the lair drops the fight unrecorded, so a lost one does not count as a dragon slain.
    if (m_fight && m_fight->lair != world().m_currentRoom)
        m_fight.reset();
    const EnemyBase* dragon = world().m_dragonHead;
    const bool isAlive = dragon && dragon->m_hp > 0;
    if (isAlive && !m_fight)
        m_fight = {dragon->name(), world().m_currentRoom, playTime()};
    if (isAlive || !m_fight)
        return;
    m_dragonFights.push_back({m_fight->dragon, playTime() - m_fight->start});
    // Before the line on the fight, which belongs under this row.
    addStep(m_fight->dragon);
    m_table += fmt::format("  a fight of {}\n", clockText(m_dragonFights.back().seconds));
    m_fight.reset();
}

void Journal::addStep(const std::string& name) {
    m_step.name = name;
    m_step.seconds = sinceLastStep();
    // The exchange empties `m_step`, so times and blows do not leak into the next step.
    const Step& step = m_steps.emplace_back(std::exchange(m_step, {}));
    m_table +=
        fmt::format(kColumns, name, clockText(playTime()), clockText(step.seconds), clockText(step.grinding),
                    HelloWorld::getHeroLevel(), m_deaths, game().m_runKills, m_potions, game().getCoin(),
                    hero().m_maxHp, hero().m_ap, hero().m_dp, step.swings, step.blows.value_or(0));
    m_lastStep = playTime();
}

} // namespace zorp::bot

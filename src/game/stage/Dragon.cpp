/*
 * Runs the dragon's attacks from a single tick counter and clears them away afterwards.
 * dragonUpdate compares the counter with the tables and starts tail strikes, fire, ripples and
 * meteors, then begins again. Tail and meteor both use landStrike, which makes a unit harmful at
 * the moment it lands. endDragonFight stops the script and removes meteors and their marks but
 * leaves the dragon's body, which removeDragon takes away.
 */
#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

// The dragon's script, in ticks of 0.1 s.
constexpr std::array kFireTicks{40, 60, 80, 100, 150, 200};
constexpr std::array kTailTicks{50, 70, 90, 110};
constexpr int kRippleTick = 150;
constexpr int kFirstMeteorTick = 151;
constexpr int kLastMeteorTick = 249;
constexpr int kTicksPerMeteor = 3;
constexpr int kTicksPerAimedMeteor = 21;
constexpr int kLastTick = 301;

constexpr Vec2 kMeteorFall{-60, -200};
/// The skull and the rings that mark where a meteor will land.
constexpr std::string_view kMeteorMark = "meteorMark";

bool isOneOf(int tick, std::span<const int> ticks) {
    return std::ranges::find(ticks, tick) != ticks.end();
}

Vec2 anyTileOfTheLair() {
    // Six columns rightwards from x 88, and nine rows downwards from y 216.
    return {88 + kTileSize * randomBelow(6), 216 - kTileSize * randomBelow(9)};
}

void addFlame(Node* meteor) {
    auto* flame = meteor->add<Sprite>("meteoEffect0.png");
    flame->setPosition({meteor->width() / 2 - 1, 12});
    flame->setOpacity(150);
    flame->setRotation(-180);
    GameManager::runAnimation(flame, "meteorEffect", true);
}

} // namespace

void HelloWorld::dragonUpdate(float) {
    // The counter stands still during a pause, so the script resumes at the tick where it stopped.
    if (m_paused)
        return;
    const int tick = ++m_dragonTicks;
    if (isOneOf(tick, kTailTicks))
        strikeWithTail();
    // Only the afterlife hangs on a grid.
    if (tick == kRippleTick && m_gridNode)
        m_gridNode->runAction(repeat(5, GridNode::waves(2, 15, 15, 4, 4)));
    if (isOneOf(tick, kFireTicks))
        breatheFire();
    // Meteors fall on every third tick from 153 to 249, 33 in a round. Those at 168, 189, 210 and
    // 231 aim at the hero. The aimed interval must stay a multiple of kTicksPerMeteor, or some
    // aimed ticks would be skipped.
    if (tick >= kFirstMeteorTick && tick <= kLastMeteorTick && tick % kTicksPerMeteor == 0)
        dropMeteor(tick % kTicksPerAimedMeteor == 0 ? m_player->position() : anyTileOfTheLair());
    if (tick >= kLastTick)
        m_dragonTicks = 0;
}

void HelloWorld::strikeWithTail() {
    // The spot is fixed when the strike begins, so a hero who keeps moving can get out from under
    // the tail.
    const Vec2 hero = m_player->position();
    m_dragonTail->setPosition(hero + Vec2(0, 100));
    m_dragonTail->runAction(sequence(moveTo(0.3f, hero + Vec2(0, -15)), landStrike(m_dragonTail), delay(0.5f),
                                     moveBy(1, {0, 200})));
}

void HelloWorld::breatheFire() {
    // The head's name is also the name of its idle animation, and "_fire" is added for the attack.
    const std::string& idle = m_dragonHead->name();
    m_dragonHead->runAnimation(idle + "_fire", false);
    m_dragonHead->runAnimation(idle, true, 3);
    shakeScreen(10);
}

void HelloWorld::dropMeteor(Vec2 impact) {
    // Starts one whole fall away from the target: for an impact at (100, 50) it appears at (160,
    // 250), and the move by (-60, -200) brings it down exactly there.
    EnemyBase* meteor = createUnit(UnitType::Meteor, true, impact - kMeteorFall, 0, "meteor", 1, "rock.png");
    removeFrom(m_movingUnits, meteor);
    meteor->m_busy = true;
    // Harmless through the 1 s wait and the 1 s fall, until landStrike switches the damage on.
    meteor->m_damagesOnTouch = false;
    meteor->m_auraType = kSmokeAura;
    meteor->setColor(kGrey);
    meteor->setRotation(190);
    addFlame(meteor);
    meteor->runAction(sequence(delay(1), moveBy(1, kMeteorFall), landStrike(meteor), fadeOut(0.1f),
                               call([this, meteor] { enemyBaseMoveDone(meteor); })));
    // The name lets endDragonFight tell these marks from others in m_skullMarks.
    for (Sprite* mark : showSkullWarning(0, impact))
        mark->setName(kMeteorMark);
}

// Only builds the action. The damage and the shake happen when the sequence reaches it.
Action HelloWorld::landStrike(EnemyBase* unit) {
    return call([this, unit] {
        turnOnEnemyDamaging(unit);
        shakeScreenOnce();
    });
}

void HelloWorld::turnOnEnemyDamaging(EnemyBase* unit) {
    unit->m_damagesOnTouch = true;
    runEffect(EffectType::Burst, unit->position());
}

void HelloWorld::endDragonFight() {
    // What the dragon sent on its way falls with it: a meteor still in the air would kill the hero who has
    // just won, and in the afterlife the script would go on raining them through the dragon's last moments.
    unschedule(&HelloWorld::dragonUpdate);
    // Walks a copy, so that units can leave m_enemies during the loop.
    for (EnemyBase* unit : RefList<EnemyBase>(m_enemies)) {
        if (unit->m_unitType == UnitType::Meteor)
            enemyBaseMoveDone(unit);
    }
    for (Sprite* mark : RefList<Sprite>(m_skullMarks)) {
        if (mark->name() == kMeteorMark) {
            removeFrom(m_skullMarks, mark);
            mark->removeFromParent();
        }
    }
}

void HelloWorld::removeDragon() {
    // Stopped first, so that no later tick moves parts that are gone.
    unschedule(&HelloWorld::dragonUpdate);
    for (EnemyBase* part : {m_dragonHead, m_dragonWing, m_dragonBody, m_dragonTail}) {
        forgetUnit(part);
        spriteMoveDone(part);
    }
}

} // namespace zorp

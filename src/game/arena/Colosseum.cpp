/*
 * Runs the timed arena fight on a tick of 0.1 s. Each tick checks whether the run is over,
 * delivers a rank that has arrived, and then counts down and starts a wave if one is due. A wave
 * is a warning followed by one monster; its death raises the flag for the next. The ready flag and
 * the rank flag work as mailboxes: others raise them, and update clears them.
 */
#include "game/arena/Colosseum.h"

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kWarningSeconds = 1.1f;
constexpr Color kCharcoal = Color::grey(45);
/// Monsters come in at this tile of the arena.
constexpr Cell kSpawnCell{5, 5};
constexpr float kTimerTextSize = 30;
constexpr float kBannerTextSize = 60;
/// From the middle of the console: the countdown's top left corner, and the banners' top.
constexpr Vec2 kTimerPlace{-332, 592};
constexpr Vec2 kBannerPlace{0, 500};

Vec2 spawnPoint() {
    return game().getWorld()->getPositionFromTileCoordinate(kSpawnCell.x, kSpawnCell.y);
}

Label* addHudLabel(std::string_view text, float size) {
    auto* label = game().getHudLayer()->add<Label>(text, GameManager::getFont(FontKind::Visitor), size);
    label->setTextColor(kCharcoal);
    return label;
}

/// The countdown takes the corner where the hero's level and bars usually are.
void makeRoomForCountdown() {
    constexpr float kCountdownWidth = 96;
    const Node* panel = game().getHudLayer()->m_hudRoot;
    // Only widgets in the left half of the panel move, each 96 to the right. The countdown is a
    // child of the HUD layer, not of this panel, so it is not among them.
    for (Node* widget : panel->children())
        if (widget->x() < panel->width() / 2)
            widget->setX(widget->x() + kCountdownWidth);
}

Action shudder() {
    constexpr Vec2 kJolts[] = {{4, 4}, {-8, -8}, {4, 4}, {-4, -4}, {8, 4}, {-4, -8}, {4, 4}, {-8, -4}};
    std::vector<Action> moves;
    // Each jolt starts where the last one ended. The eight take 0.56 s and add up to (-4, -8).
    for (const Vec2 jolt : kJolts)
        moves.push_back(moveBy(0.07f, jolt));
    return Action::inTurn(std::move(moves));
}

} // namespace

Colosseum* Colosseum::create() {
    return makeAndInit<Colosseum>();
}

bool Colosseum::init() {
    m_winSize = director().winSize();
    schedule(&Colosseum::update, kTickSeconds);
    showStartText();

    makeRoomForCountdown();
    m_timerLabel = addHudLabel("03:00.00", kTimerTextSize);
    m_timerLabel->setOutline(kWhite, 3);
    m_timerLabel->setAnchor({0, 1});
    m_timerLabel->setPosition(designArea().centre() + kTimerPlace);
    return true;
}

void Colosseum::showStartText() {
    const Action widen = scaleTo(0.3f, 1);
    const Action narrow = scaleTo(0.3f, 0, 1);
    const Action callSecondMonster = call([this] { setReadyForNextWave(); });
    // The banners are timed to follow one another. This one takes 0.5 + 0.3 + 1 + 0.3 = 2.1 s,
    // which is the delay of the next; that one ends at 3.7 s, when START! begins. Changing one
    // duration means changing the later delays.
    addBanner("COLOSSEUM")->runAction(sequence(delay(0.5f), widen, delay(1), narrow, removeSelf()));
    // The first monster needs no call, since the ready flag starts out true. This call brings a
    // second one at 3.7 s, whether or not the first is dead.
    addBanner("TIMEATTACK")
        ->runAction(sequence(delay(2.1f), widen, delay(1), narrow, callSecondMonster, removeSelf()));
    addBanner("START!")->runAction(sequence(delay(3.7f), widen, shudder(), narrow, removeSelf()));
}

Label* Colosseum::addBanner(std::string_view text) const {
    Label* banner = addHudLabel(text, kBannerTextSize);
    banner->setAlignment(Align::Centre);
    banner->setAnchor({0.5f, 1});
    banner->setPosition(designArea().centre() + kBannerPlace);
    // Zero width hides the banner until its widen action runs.
    banner->setScaleX(0);
    return banner;
}

void Colosseum::update(float dt) {
    HelloWorld* world = game().getWorld();
    if (!m_resultShown && (m_timeLeft <= 0 || world->m_player->m_hp <= 0))
        return showColosseumResult();
    // This stands before the return below because the rank usually matters after the result is
    // shown, when the countdown and the waves have stopped.
    if (std::exchange(m_rankReceived, false))
        onRankReceived(m_rank);
    if (m_resultShown)
        return;

    m_timeLeft -= dt;
    GameManager::setTimeLeft(m_timerLabel, truncated(m_timeLeft));
    // The flag holds one request, so several raised between two ticks bring one monster.
    if (std::exchange(m_readyForNextWave, false)) {
        world->showSkullWarning(0, spawnPoint());
        runAction(sequence(delay(kWarningSeconds), call([this] { createMonster(); })));
    }
}

void Colosseum::createMonster() {
    game().getWorld()->createUnit(m_nextUnitType, true, spawnPoint(), 0,
                                  HelloWorld::getUnitName(m_nextUnitType), -1);
    // Each monster is the next type in the enum's order. From GiantFranky on, the type stays the
    // same.
    m_nextUnitType = std::min(static_cast<UnitType>(toInt(m_nextUnitType) + 1), UnitType::GiantFranky);
}

void Colosseum::onEnemyDead() {
    // Kills after the end still count here, but update no longer starts waves then.
    ++m_killCount;
    setReadyForNextWave();
}

} // namespace zorp

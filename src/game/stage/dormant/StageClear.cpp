// The end of a stage: its winnings are saved, and a beam takes the hero on to the next.

#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

/// No room holds more: a larger haul is a cheat's.
constexpr int kMostCoinsInRoom = 690;
constexpr int kStarsForMastery = 3;
constexpr std::string_view kSandglass = "sandglass";
constexpr float kTitleCardSeconds = 4;
constexpr int kBeamOrder = 11;
constexpr int kNoNextStage = -9999;

struct StageId {
    int chapter;
    int stage;
};

// A stage number is the chapter times the stages per chapter, plus the stage counted from zero.
// With ten to a chapter, 23 would be stage 3 of chapter 2.
StageId stageIdOf(int number) {
    return {number / GameManager::kStagesPerChapter, number % GameManager::kStagesPerChapter};
}

int nextStageOf(const HelloWorld& world) {
    return world.m_nextStage == kNoNextStage ? world.m_stageNumber + 1 : world.m_nextStage;
}

/// The room's count began at the purse, so adding it would pay the purse out a second time.
void bankCoins(const HelloWorld& world) {
    // The larger amount wins, so the purse never shrinks here: a purse of 100 and a count of 130
    // give 130, not 230. A count of 691 leaves the purse alone.
    if (world.m_runCoins <= kMostCoinsInRoom)
        game().setCoin(std::max(game().getCoin(), world.m_runCoins));
}

// Only the improvement goes into the total. With a best of 1, a run of 3 stars adds 2, and a later
// run of 2 changes nothing. A stored value below zero counts as no stars.
void recordStars(int stageNumber, int stars) {
    const auto [chapter, stage] = stageIdOf(stageNumber);
    const std::string best = key::bestStars(chapter, stage);
    if (const int before = std::max(store().getInt(best), 0); stars > before) {
        store().setInt(best, stars);
        addToCounter(key::kTotalStars, stars - before);
    }
    // Stands outside the test for a new best, so each run with three stars reports its mastery.
    if (stars >= kStarsForMastery)
        game().addMastery(stageNumber);
}

} // namespace

void HelloWorld::endGame() {
    unschedule(&HelloWorld::gravityUpdateForCoins);
    unschedule(&HelloWorld::gravityUpdateForStraight);
    unschedule(&HelloWorld::gravityUpdateForCustomMoving);
    unschedule(&HelloWorld::gravityUpdateForFlyingOrSwimingEnemies);
    std::ranges::for_each(m_enemies, &Node::pause);
}

// Each call sets off one effect at a random spot around the boss, so a lasting explosion needs
// repeated calls. Smoke starts at least 10 below the boss's position, flames right from it.
void HelloWorld::bossExplode(float) {
    constexpr EffectType kFlames{10};
    constexpr EffectType kSmoke{4};
    if (!m_boss)
        return;
    const bool flames = randomBelow(2) == 0;
    const Vec2 offset{randomBetween(-10, 10), -randomBetween(flames ? 0 : 10, 29)};
    runEffect(flames ? kFlames : kSmoke, m_boss->position() + offset);
}

void HelloWorld::saveCoinIfStarCollected() {
    bankCoins(*this);
    game().saveCoin();
    // The room's kills are zeroed as they are read, so calling this again does not count them
    // twice.
    addToCounter(key::kTotalKills, std::exchange(m_roomKills, 0));
}

void HelloWorld::showSuccessLayer() {
    bankCoins(*this);
    m_stageOver = true;
    recordStars(m_stageNumber, m_runStars);

    HudLayer* hud = game().getHudLayer();
    hud->setVisible(true);
    Sprite* sandglass = hud->addChild(make<Sprite>("sandglass.png"), hudOrder::kOverConsole);
    // showStageClearLayer finds the sandglass by this name.
    sandglass->setName(kSandglass);
    sandglass->setPosition(designArea().centre());
    sandglass->runAction(forever(rotateBy(1, 360)));

    game().saveCoin();
    showStageClearLayer(false);
}

void HelloWorld::showStageClearLayer(bool) {
    game().getHudLayer()->removeChild(kSandglass);
}

void HelloWorld::onUpdateResultErrorComplete() {
    showStageClearLayer(false);
}

// Needs the hero in place, since the beam is aimed at the feet. Its colour tells whether a boss
// comes next, and checkEnding runs when its animation is over.
void HelloWorld::showWarpAnimation() {
    constexpr Vec2 kFall{0, -100};
    const auto [chapter, stage] = stageIdOf(nextStageOf(*this));
    const Vec2 feet{m_player->x(), m_player->boundingBox().bottom()};
    // The beam starts 100 above the feet and drops by the same 100. Anchored at its base, it lands
    // with its lower end on them.
    Sprite* beam = addEffect("blueBeamVertical0.png", feet - kFall, kBeamOrder);
    beam->setAnchor({0.5f, 0});
    beam->setScale(2, 10);
    beam->runAction(moveBy(0.05f, kFall));
    beam->runAction(sequence(animate(GameManager::isBoss(chapter, stage) ? "redBeam" : "blueBeam"),
                             call([this] { checkEnding(); }), removeSelf()));

    playSound(SoundId::Dash);
    // This timer runs on the stage rather than on the beam, so it does not depend on how long the
    // beam lives.
    runAction(sequence(delay(0.72f), call([this] { stopWoongSound(); })));
    shakeScreen(6);
}

void HelloWorld::warp() {
    game().getHudLayer()->showStageTitle();
    runAction(sequence(delay(kTitleCardSeconds), call([this] { goToNextScene(); })));
}

// The mode is set before the scene is replaced. The next number comes from this stage, but is
// written to whichever world the game manager holds after that call.
void HelloWorld::goToNextScene() {
    game().m_nextGameMode = GameMode::Play;
    game().getHudLayer()->showBIAndReplaceScene();
    game().getWorld()->m_stageNumber = nextStageOf(*this);
}

// Each member is set to null as its node is handed over, so none is left pointing at a node that
// is gone. The game manager's pointers to the HUD and to this stage go last.
void HelloWorld::removeUsedAssets() {
    spriteMoveDone(std::exchange(m_resultLayer, nullptr));
    spriteMoveDone(std::exchange(m_player, nullptr));
    m_labelPool.clear();
    m_talkMeasureLabel = nullptr;
    m_spawnPoints.clear();
    removeAllChildren();
    stopAllActions();
    unscheduleAll();
    game().setHudLayer(nullptr);
    game().setCurrentStageLayer(nullptr);
}

} // namespace zorp

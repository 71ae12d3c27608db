/*
 * Puts the saved progress back to its starting values and restarts the play scene. The helpers
 * each rewrite one group of store keys or hero values; processReset first halts the old world,
 * then runs them, and replaces the scene last, so the new one starts from the finished reset.
 */
#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kStartingHealth = 60;
constexpr int kMapCount = 10;
constexpr int kRoomsPerSide = 5;

void resetHero() {
    HelloWorld::setHeroLevel(0, 0);
    HelloWorld::setHeroExp(0, 0);
    HelloWorld::setHeroWeapon(0, "sword");
    HelloWorld::setHeroHelmet(0, "");
    HelloWorld::setHeroShoes(0, "");
    HelloWorld::setHeroShield(0, "");
    store().setString(key::kSavePoint, room::kStart);
    store().setInt(key::kSpawnSide, toInt(Direction::Right));
    store().setInt(key::kHealth, kStartingHealth);
}

void resetStory() {
    store().setInt(key::kCurrentQuest, kNoQuest);
    for (int event = 0; event < story::kEventCount; ++event)
        store().setBool(key::questDone(event), false);
}

void resetAlchemy() {
    store().setString(key::kAlchemyWeapon, "");
    store().setString(key::kAlchemyStart, "");
}

// Clears one flag for each room of each map, 10 x 5 x 5 = 250 in all, so both constants must cover
// the rooms that hold pots.
void mendPots() {
    for (int map = 0; map < kMapCount; ++map)
        for (int column = 0; column < kRoomsPerSide; ++column)
            for (int row = 0; row < kRoomsPerSide; ++row)
                store().setBool(key::potBroken({map, column, row}), false);
    store().setInt(key::kPotSoulCount, 0);
}

void resetDailyQuests() {
    // The draw also forgets which rewards were claimed.
    HelloWorld::resetDailyQuest(true);
    // Comes after the draw, so that day, targets and done flags end up with these values whatever
    // the draw stored.
    store().setInt(key::kDailyDrawDay, -1);
    for (int quest = 0; quest < kDailyQuestCount; ++quest) {
        store().setInt(key::dailyTarget(quest), -1);
        store().setBool(key::dailyDone(quest), false);
    }
}

} // namespace

/// The purse, the hero's tier, pets, insurance and the settings are kept.
void HudLayer::processReset() {
    // A second call does nothing. The flag also stops closeScreen from resuming the world if a
    // screen is closed after this.
    if (std::exchange(m_sceneReplaced, true))
        return;
    // The world's scheduled work stops before the save changes, so it cannot run between the steps
    // below.
    game().getWorld()->unscheduleAll();
    game().getWorld()->pauseLayer();
    removeListener();

    resetHero();
    resetDailyQuests();
    m_inventory->reset();
    resetStory();
    resetAlchemy();
    mendPots();
    // After a reset in the arena, the first door would lead back there.
    game().m_nextGameMode = GameMode::Play;
    director().replaceScene(HelloWorld::scene(GameMode::Play, false));
}

} // namespace zorp

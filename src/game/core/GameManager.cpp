/*
 * Creates the one game manager on first use and keeps the purse and the counters in the saved
 * store. Coins and gems are read from the store at each call, while three rows of digits live in
 * memory and reach it through saveCoin. The constructor does not load those digits, so
 * initGameManager has to run before anything that ends in saveCoin, such as addFoodCount or
 * setAchievementGoal.
 */
#include "game/core/GameManager.h"

#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

void loadDigits(char counter, std::span<std::int8_t> digits) {
    // Each digit has a key of its own, made from the counter's letter and the place, so changing a
    // letter or the length of a row changes what is found in existing saves.
    for (int place = 0; place < std::ssize(digits); ++place)
        digits[place] = static_cast<std::int8_t>(store().getInt(key::digit(counter, place)));
}

void saveDigits(char counter, std::span<const std::int8_t> digits) {
    for (int place = 0; place < std::ssize(digits); ++place)
        store().setInt(key::digit(counter, place), digits[place]);
}

} // namespace

Ref<GameManager> GameManager::m_mySingleton;

GameManager::GameManager()
    : m_lifeCount(store().getInt(key::kLives, 5)), m_visibleSize(director().winSize()) {}

GameManager* GameManager::getInstance() {
    // After destroyInstance the next call builds a new manager, whose digits are zero until
    // initGameManager has run again.
    if (!m_mySingleton)
        m_mySingleton = make<GameManager>();
    return m_mySingleton;
}

void GameManager::destroyInstance() {
    m_mySingleton = nullptr;
}

void GameManager::initGameManager() {
    // The digits must be loaded before initAchievement, which calls saveCoin for each goal and
    // would otherwise write zeros over the saved digits.
    loadDigits('g', m_gemDigits);
    loadDigits('c', m_coinDigits);
    loadDigits('s', m_soulDigits);
    setMusicVolumn(store().getFloat(key::kMusicVolume, 1));
    setSoundVolumn(store().getFloat(key::kSoundVolume, 1));
    initAchievement();
}

void GameManager::setHudLayer(HudLayer* hud) {
    m_hudLayer = hud;
}

void GameManager::setCurrentStageLayer(HelloWorld* world) {
    m_currentStageLayer = world;
}

int GameManager::getCoin() const {
    return store().getInt(key::kCoins);
}

void GameManager::setCoin(int coins) {
    store().setInt(key::kCoins, coins);
}

void GameManager::addCoin(int coins) {
    setCoin(clampedSum(getCoin(), coins));
}

int GameManager::getGem() const {
    constexpr int kWelcomePlatform = 1;
    constexpr int kWelcomeGems = 500;
    // The welcome gems are only the default for a save without a gem count. On that platform a
    // first addGem starts from 500, and the stored sum then takes the place of the default.
    return store().getInt(key::kGems, m_platformType == kWelcomePlatform ? kWelcomeGems : 0);
}

void GameManager::addGem(int gems) {
    store().setInt(key::kGems, clampedSum(getGem(), gems));
    // Gems are flushed with each change. addCoin leaves that to a later flush, such as the one in
    // saveCoin.
    store().flush();
}

void GameManager::saveCoin() {
    saveDigits('g', m_gemDigits);
    saveDigits('c', m_coinDigits);
    saveDigits('s', m_soulDigits);
    store().flush();
}

void GameManager::initAchievement() {
    // The position is the achievement's index, so index 5 has the goal 26. Inserting a goal in the
    // middle would shift the saved goals behind it.
    constexpr std::array kGoals{1, 1, 1, 1, 1, 26, 10, 1, 1, 4};
    for (int index = 0; index < std::ssize(kGoals); ++index)
        setAchievementGoal(index, kGoals[index]);
}

void GameManager::setAchievementGoal(int index, int goal) {
    store().setInt(key::achievementGoal(index), goal);
    saveCoin();
}

void GameManager::addFoodCount(int kind, int count) {
    addToCounter(key::food(kind), count);
    saveCoin();
}

int GameManager::getWeaponCriticalLevel(int weapon) const {
    return store().getInt(key::weaponCritical(weapon));
}

} // namespace zorp

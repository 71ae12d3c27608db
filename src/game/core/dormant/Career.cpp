// Achievements, stars and the game level: a player's record in the stage-based game.

#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"

namespace zorp {
namespace {

constexpr int kBossChapters = 4;
constexpr int kFullMastery = 7;
constexpr int kCharacterCount = 7;
constexpr int kTopLevel = 100;
constexpr int kExpPerLevel = 37;

// The position in this list is the achievement's index, and the text becomes part of its id, so
// neither can change without changing what getAchievementId returns.
constexpr std::string_view kAchievements[] = {
    "first_stage", "first_boss", "second_boss",  "third_boss", "last_boss",
    "every_gun",   "gourmet",    "stage_master", "top_level",  "every_jewel",
};

constexpr int expToReach(int level) {
    // Total experience at which a level begins: 0 for level 1, 37 for level 2, 111 for level 3.
    // The division leaves no remainder, since one of two neighbouring numbers is even.
    return kExpPerLevel * level * (level - 1) / 2;
}

} // namespace

// True only for the call that completes the achievement. With a goal of 10 and 7 stored, a
// progress of 12 stores 10 and returns true; the same call again returns false. The progress is a
// new total, not an increment, and may lower the stored one.
bool GameManager::setAchievement(int index, int progress) {
    const int goal = getAchievementGoalCount(index);
    const bool wasOpen = getAchievementCurrentCount(index) < goal;
    store().setInt(key::achievementProgress(index), std::min(goal, progress));
    return wasOpen && progress >= goal;
}

int GameManager::getAchievementGoalCount(int index) {
    return store().getInt(key::achievementGoal(index));
}

int GameManager::getAchievementCurrentCount(int index) {
    return store().getInt(key::achievementProgress(index));
}

// The paid and the free edition are two games to the games service.
std::string GameManager::getAchievementId(int index) const {
    if (index < 0 || index >= std::ssize(kAchievements))
        return {};
    const bool paid = m_platformType == 0 || m_platformType == 2;
    return fmt::format("zorpvale.{}.{}", paid ? "paid" : "free", kAchievements[index]);
}

int GameManager::getTotalStarCount() const {
    int total = 0;
    // Runs over all chapters with one flat number. Stars are saved by chapter and stage, mastery
    // by the flat number; full mastery is worth one extra star.
    for (int stage = 0; stage < m_chapterCount * kStagesPerChapter; ++stage) {
        const int stars = store().getInt(key::stars(stage / kStagesPerChapter, stage % kStagesPerChapter));
        total = clampedSum(clampedSum(total, stars), getMastery(stage) >= kFullMastery ? 1 : 0);
    }
    return total;
}

int GameManager::getMastery(int stage) {
    return store().getInt(key::mastery(stage));
}

void GameManager::addMastery(int stage) {
    // Capping at one below the limit before adding keeps the result at 7 or less: 3 becomes 4, and
    // 7 stays 7.
    store().setInt(key::mastery(stage), std::min(getMastery(stage), kFullMastery - 1) + 1);
    saveCoin();
}

// The stage is counted within its chapter here, unlike the flat number that getMastery takes.
bool GameManager::isBoss(int chapter, int stage) {
    return stage == kStagesPerChapter - 1 && chapter >= 0 && chapter < kBossChapters;
}

int GameManager::getGameLevel() {
    const int exp = store().getInt(key::kGameExp);
    int level = 1;
    while (level < kTopLevel && exp >= expToReach(level + 1))
        ++level;
    return level;
}

int GameManager::getCurrentExp() {
    const int level = getGameLevel();
    if (level == kTopLevel) {
        // At the top level the experience is pinned to where level 101 would begin. The result is
        // then 186850 - 183150 = 3700, equal to getCurrentExpMax(). This getter therefore writes
        // to the store, and the value has to be read again afterwards.
        store().setInt(key::kGameExp, expToReach(kTopLevel + 1));
        saveCoin();
    }
    return store().getInt(key::kGameExp) - expToReach(level);
}

int GameManager::getCurrentExpMax() {
    return kExpPerLevel * getGameLevel();
}

void GameManager::addGameExp(int exp) {
    if (getGameLevel() < kTopLevel)
        addToCounter(key::kGameExp, exp);
    saveCoin();
}

// Depends on nothing but the day number, so it stays the same all day: day 20000 gives 21234.
int GameManager::getTodaysRandom() {
    constexpr int kSalt = 1234;
    const int day = truncated(leagueClient().getCurrentTime() / kSecondsPerDay);
    log::info("today's seed: {}", day);
    return clampedSum(day, kSalt);
}

void GameManager::setLoadedData(std::string_view key, std::string_view value) {
    // Only these exact lower-case words become booleans; everything else is stored as an integer.
    if (value == "true" || value == "false")
        store().setBool(key, value == "true");
    else
        store().setInt(key, toInt(value));
}

// Unlock flags, collected flags and achievement progress are not touched.
void GameManager::reset() {
    for (const auto counter : {key::kLastCharacter, key::kLastWeapon, key::kLastClearedStage, key::kGameExp})
        store().setInt(counter, 0);
    for (int stage = 0; stage < m_chapterCount * kStagesPerChapter; ++stage) {
        store().setInt(key::stars(stage / kStagesPerChapter, stage % kStagesPerChapter), 0);
        store().setInt(key::mastery(stage), 0);
    }
    // Covers the guns outside the shop as well.
    for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
        store().setBool(key::weaponPurchased(weapon), false);
        store().setInt(key::weaponPower(weapon), 0);
        store().setInt(key::weaponCritical(weapon), 0);
    }
    for (int character = 0; character < kCharacterCount; ++character)
        store().setBool(key::characterPurchased(character), false);
    saveCoin();
}

} // namespace zorp

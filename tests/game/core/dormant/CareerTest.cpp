/*
 * Checks the progress that outlasts a single stage: guns, foods, experience, achievements, stars
 * and currencies. Much of it lives in the store and adds up from call to call, so the tables here
 * either use a different gun in each row or set the stored value back first. A test starts from a
 * scene without a world.
 */
#include "game/arena/ServerManager.h"
#include "game/core/EmptyStage.h"

namespace zorp {
namespace {

using CareerTest = EmptyStage;

TEST_F(CareerTest, EveryGunAndFoodHasAPictureOfItsOwn) {
    std::set<std::string> names;
    for (int weapon = 0; weapon < 26; ++weapon) {
        names.insert(pictures().get(GameManager::getWeaponImageFileName(weapon)).name);
        EXPECT_NE(GameManager::getWeaponName(weapon), "") << weapon;
    }
    for (int food = 0; food < 24; ++food)
        names.insert(pictures().get(GameManager::getFoodSpriteName(food)).name);
    // The set drops duplicates, so 26 guns and 24 foods reach 50 only if no two share a picture.
    EXPECT_EQ(names.size(), 50u);
    // Numbers outside the range fall back to a default picture.
    EXPECT_EQ(GameManager::getWeaponImageFileName(-1), "pistol.png");
    EXPECT_EQ(GameManager::getFoodSpriteName(24), "apple.png");
}

TEST_F(CareerTest, AGunsPowerGrowsByFifthsAndVariesWithinOne) {
    const struct {
        int weapon, level, least, most, price;
    } cases[] = {
        {0, 0, 11, 12, 200},    {1, 0, 16, 19, 1000},   {3, 2, 36, 41, 2000},   {13, 5, 7, 7, 9300},
        {22, 1, 80, 95, 92000}, {23, 0, 44, 54, 11500}, {30, 0, 10, 10, 15000},
    };
    for (const auto& [weapon, level, least, most, price] : cases) {
        // Levels are raised one at a time and stay raised, which is why no gun appears twice in
        // the table.
        for (int step = 0; step < level; ++step)
            game().addWeaponPowerLevel(weapon);
        std::set<int> rolls;
        // The widest range, 80 to 95, holds 16 whole numbers, so 300 rolls give both ends ample
        // chance to turn up.
        for (int roll = 0; roll < 300; ++roll)
            rolls.insert(GameManager::getWeaponPower(weapon));
        EXPECT_EQ(*rolls.begin(), least) << weapon;
        EXPECT_EQ(*rolls.rbegin(), most) << weapon;
        EXPECT_EQ(GameManager::getWeaponPrice(weapon), price);
    }
}

TEST_F(CareerTest, GunsUnlockByTheirSavedFlagsUpToTheOneThatHasNone) {
    const std::pair<std::string_view, int> steps[] = {
        {"Magnum", 3},   {"Rifle", 4},         {"Fire_Bottler", 5},  {"Anti_Bat", 6},
        {"Uzi", 7},      {"Rifle_Grenade", 8}, {"Cross_Bow", 9},     {"Machine_Gun", 10},
        {"Striker", 11}, {"Nife_Thrower", 12}, {"Ball_Shooter", 13}, {"", 13},
    };
    EXPECT_EQ(GameManager::getNextWeaponToUnlock(), 1);
    for (const auto& [lock, next] : steps) {
        // The flags pile up from row to row, so the answer climbs to 13 and stays there on the
        // last row.
        store().setBool(fmt::format("Key_{}_Unlocked", lock), true);
        EXPECT_EQ(GameManager::getNextWeaponToUnlock(), next) << lock;
    }
    EXPECT_EQ(GameManager::getNextToThisWeapon(21), 22);
    // The step after 22 passes over 23 to 25.
    EXPECT_EQ(GameManager::getNextToThisWeapon(22), 26);
}

// Level n takes 37 * n. Level 2 starts at 37 and level 3 at 37 + 74 = 111, so 110 is 73 into level
// 2. Level 100 starts at 37 * 4950 = 183150 and reads as full, 3700, from its first point.
TEST_F(CareerTest, EachLevelTakesMoreExpUntilTheLastIsFull) {
    const struct {
        int total, level, within;
    } cases[] = {{0, 1, 0},   {36, 1, 36},        {37, 2, 0},          {110, 2, 73},
                 {111, 3, 0}, {183149, 99, 3662}, {183150, 100, 3700}, {999999, 100, 3700}};
    for (const auto& [total, level, within] : cases) {
        // addGameExp adds to the stored total, so each row has to begin at zero.
        store().setInt("GExp", 0);
        game().addGameExp(total);
        EXPECT_EQ(GameManager::getGameLevel(), level) << total;
        EXPECT_EQ(game().getCurrentExp(), within) << total;
        EXPECT_EQ(GameManager::getCurrentExpMax(), 37 * level);
    }
    game().addGameExp(5);
    // The total stops at 183150 + 3700, so the 5 are lost.
    EXPECT_EQ(store().getInt("GExp"), 186850);
}

TEST_F(CareerTest, AnAchievementCompletesOnce) {
    // Goal 6 is 10. Nine falls short, twelve completes it and is stored as 10, and a later 13
    // reports nothing new.
    EXPECT_FALSE(GameManager::setAchievement(6, 9));
    EXPECT_TRUE(GameManager::setAchievement(6, 12));
    EXPECT_EQ(store().getInt("Achievement_Current_6"), 10);
    EXPECT_FALSE(GameManager::setAchievement(6, 13));

    const std::string id = game().getAchievementId(9);
    game().m_platformType = 2;
    EXPECT_NE(game().getAchievementId(9), id);
    EXPECT_EQ(game().getAchievementId(10), "");
}

TEST_F(CareerTest, AMasteredStageIsWorthAStarAndAResetSparesThePurse) {
    GameManager::setLoadedData("StarCount_0_0", "3");
    GameManager::setLoadedData("StarCount_3_23", "2");
    // This one is not counted: the total below is 3 + 2 = 5.
    GameManager::setLoadedData("StarCount_4_0", "3");
    GameManager::setLoadedData("CharacterPurchased_6", "true");
    for (int round = 0; round < 9; ++round) {
        // The total is read before each addition, so the extra star shows from round 7, after
        // seven additions. The later ones leave the stored mastery at 7.
        EXPECT_EQ(game().getTotalStarCount(), round < 7 ? 5 : 6);
        game().addMastery(25);
    }
    EXPECT_EQ(store().getInt("StageMaster_25"), 7);
    game().setWeaponPurchased(25);
    game().addWeaponCriticalLevel(25);
    game().addGameExp(500);
    game().setGem(9);
    EXPECT_TRUE(GameManager::isWeaponPurchased(25) && GameManager::isCharacterPurchased(6));

    game().reset();
    EXPECT_EQ(game().getTotalStarCount(), 0);
    EXPECT_EQ(GameManager::getGameLevel(), 1);
    EXPECT_EQ(game().getWeaponCriticalLevel(25), 0);
    EXPECT_FALSE(GameManager::isWeaponPurchased(25) || GameManager::isCharacterPurchased(6));
    // Gun 0 and character 0 are owned even after a reset.
    EXPECT_TRUE(GameManager::isWeaponPurchased(0) && GameManager::isCharacterPurchased(0));
    EXPECT_EQ(game().getGem(), 9);
}

TEST_F(CareerTest, SoulsKeepFiveDigitsAndCoinsRoundUpToGems) {
    game().addSoul(99990);
    game().addSoul(1244);
    game().addVipStone(2);
    restart();
    // 99990 + 1244 = 101234, of which the last five digits are kept. Each has its own key, with
    // the units, 4, in s0.
    EXPECT_EQ(game().getSoul(), 1234);
    EXPECT_EQ(store().getInt("s0"), 4);
    EXPECT_EQ(store().getInt("KEY_VIP_STONE_COUNT"), 2);
    // A gem covers a hundred coins and a part counts as whole, so 250 coins need 3.
    EXPECT_EQ(GameManager::getGemForCoin(200), 2);
    EXPECT_EQ(GameManager::getGemForCoin(250), 3);
}

TEST_F(CareerTest, TheDaysNumberFollowsTheServersClock) {
    // The number is reckoned from the server's time, so that must have arrived first.
    ASSERT_TRUE(waitUntil([] { return leagueClient().m_timeReceived; }));
    EXPECT_EQ(GameManager::getTodaysRandom(),
              static_cast<int>(leagueClient().getCurrentTime()) / 86400 + 1234);
}

} // namespace
} // namespace zorp

/*
 * Checks what starting the game sets up: the size of the view, the saved values of a first start,
 * what a restart keeps, and the opening logo. launch() starts the game and restart() starts it
 * again on the same store, so whatever is read after a restart has come through the save.
 */
#include "game/app/Intro.h"
#include "game/core/GameManager.h"
#include "support/GameTest.h"

namespace zorp {
namespace {

using LaunchTest = GameTest;

// The view scales by the smaller of the two ratios to 750 by 1334, so the longer side gains room.
// For 1080 by 2400 that is 1.44, giving 2400 / 1.44 = 1666.67; for 1536 by 2048 it is about 1.535,
// giving a width of 1000.5.
TEST_F(LaunchTest, TheWholeConsoleShowsInAWindowOfAnyShape) {
    const struct {
        Size window, shown;
    } cases[] = {
        {{750, 1334}, {750, 1334}}, {{1080, 2400}, {750, 1666.67f}}, {{1536, 2048}, {1000.5f, 1334}}};
    for (const auto& [window, shown] : cases) {
        m_options.window = window;
        restart();
        EXPECT_NEAR(director().winSize().width, shown.width, 1) << window.width;
        EXPECT_NEAR(director().winSize().height, shown.height, 1) << window.width;
        EXPECT_EQ(findAll<Sprite>().front()->position(), director().winSize().centre());
    }
}

TEST_F(LaunchTest, AFirstStartHasAnEmptyPurseFullVolumesAndItsGoals) {
    launch();
    EXPECT_EQ(game().getCoin(), 0);
    EXPECT_EQ(game().getGem(), 0);
    // The default of -1 would show up if the first start had not written the value; the digits
    // below rely on the same trick.
    EXPECT_EQ(store().getFloat("MusicVolumn", -1), 1);
    EXPECT_EQ(store().getFloat("SoundVolumn", -1), 1);
    for (const char* digit : {"c0", "c6", "g0", "g6", "s0", "s4"})
        EXPECT_EQ(store().getInt(digit, -1), 0) << digit;
    constexpr int kAchievements = 10;
    std::vector<int> goals;
    goals.reserve(kAchievements);
    for (int index = 0; index < kAchievements; ++index)
        goals.push_back(store().getInt(fmt::format("Achievement_Goal_{}", index)));
    EXPECT_THAT(goals, testing::ElementsAre(1, 1, 1, 1, 1, 26, 10, 1, 1, 4));

    game().m_platformType = 1;
    EXPECT_EQ(game().getGem(), 500);
}

TEST_F(LaunchTest, ThePurseTheVolumesAndTheOldDigitsSurviveARestart) {
    // Stored before the launch, so that the setup of a first start could overwrite it; it must
    // not.
    store().setInt("g3", 7);
    launch();
    game().setCoin(50);
    game().addCoin(-20);
    game().addGem(4);
    game().addFoodCount(2, 3);
    game().setMusicVolumn(0.4f);
    game().setSoundVolumn(0.5f);
    restart();
    EXPECT_EQ(store().getInt("coinCount"), 30);
    EXPECT_EQ(store().getInt("KEY_GEM_COUNT"), 4);
    EXPECT_EQ(store().getInt("FOOD_2"), 3);
    EXPECT_EQ(store().getInt("g3"), 7);
    // The music volume reads back times a hundred, the sound volume as it was set.
    EXPECT_FLOAT_EQ(game().getMusicVolumn(), 40);
    EXPECT_FLOAT_EQ(game().getSoundVolumn(), 0.5f);

    // 30 plus the largest int would overflow; the sum stops at the largest int.
    game().addCoin(std::numeric_limits<int>::max());
    EXPECT_EQ(game().getCoin(), std::numeric_limits<int>::max());
}

TEST_F(LaunchTest, TheLogoSmilesThenFadesToTheOpening) {
    launch();
    const auto sprites = findAll<Sprite>();
    // The sprites are picked by their place in the list, so their number is checked first.
    ASSERT_EQ(sprites.size(), 4u);
    const Sprite *eyes = sprites[1], *mouth = sprites[2], *veil = sprites[3];
    EXPECT_EQ(veil->opacity(), 255);

    wait(1.24);
    EXPECT_EQ(veil->opacity(), 0);
    EXPECT_NEAR(eyes->y(), 201, 0.01);
    EXPECT_NEAR(mouth->scale(), 1.2, 0.01);

    wait(1.2);
    EXPECT_NEAR(eyes->y(), 191, 0.01);
    EXPECT_FALSE(director().isChangingScene());
    wait(0.1);
    EXPECT_TRUE(director().isChangingScene());
    wait(0.4);
    // At 2.94 seconds the scenes are still changing and the intro is still there; by 3.54 it is
    // gone.
    EXPECT_EQ(findAll<Intro>().size(), 1u);
    wait(0.6);
    EXPECT_TRUE(findAll<Intro>().empty());
    EXPECT_EQ(game().m_gameMode, GameMode::Opening);
}

} // namespace
} // namespace zorp

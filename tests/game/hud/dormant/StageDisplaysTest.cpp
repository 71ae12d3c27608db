/*
 * Calls the stage displays of the HUD directly, in an empty room, and follows them through time:
 * hearts, quest tracker, boss bar, titles, name entry, banner and pause menu. Waits are cut so
 * that a check falls before, during or after an animation, so their sums matter and a change to
 * one shifts the checks behind it. World state such as m_stageNumber is set before the call that
 * reads it. Leaving a stage replaces the world, which the tests then fetch anew.
 */
#include "game/hud/dormant/OldStage.h"
#include "game/hud/dormant/StageNumbers.h"

namespace zorp {
namespace {

using StageDisplaysTest = OldStage;
using testing::Contains;
using testing::ElementsAre;

TEST_F(StageDisplaysTest, SparksBecomeHeartsWhichAreTheHerosEnergy) {
    // Brings the hearts down to none, so the first spark effect must leave exactly one.
    hud().reduceLife();
    for (int hearts = 1; hearts <= 2; ++hearts) {
        hud().addEnergyEffect();
        EXPECT_EQ(showing("particle.png").size(), 15u);
        wait(0.6);
        shot("sparks");
        wait(1.3);
        // After 1.9 seconds the 15 sparks are gone and one heart has been added, which also raises
        // the hero's maximum by one.
        EXPECT_TRUE(showing("particle.png").empty());
        ASSERT_EQ(std::ssize(showing("hudHeart.png")), hearts);
        EXPECT_EQ(world().m_player->m_maxHp, hearts);
    }
    EXPECT_EQ(hud().m_heartIcons.back()->position(), Vec2(104, 1306));
    EXPECT_EQ(labelText("lblHP"), "2/2");

    hud().addHeartAnimated({375, 900});
    wait(0.98);
    // Nearly at its goal, to the right of the second heart at 104; the tolerance allows for the
    // last stretch of the flight.
    EXPECT_NEAR(showing("heart.png").at(0)->x(), 154, 15);
    wait(0.2);
    shot("hearts");
    EXPECT_THAT(sounds(), ElementsAre("retro_potion.wav"));
    EXPECT_EQ(showing("backLight.png").size(), 1u);
    wait(1);
    // Losing a life also clears away the flying heart and its light, not just a heart in the row.
    hud().reduceLife();
    EXPECT_TRUE(showing("heart.png").empty() && showing("backLight.png").empty());
    EXPECT_EQ(showing("hudHeart.png").size(), 1u);
}

TEST_F(StageDisplaysTest, TheTrackerShowsWhatIsWantedAndCountsAFind) {
    // Slot, name, number found and number wanted: wood reads 2/5, and stone goes from 0/3 to 1/3
    // with the find. An empty name leaves its slot without icon and label.
    hud().initQuest(0, "wood", 2, 5);
    hud().initQuest(1, "stone", 0, 3);
    hud().initQuest(2, "", 0, 0);
    hud().initQuest(3, "iron", 0, 1);
    hud().checkQuestForCollectingItem("stone");
    hud().displayBossEnergy("The Slime King");
    hud().setBossEnergy(60);
    shot("tracker");
    EXPECT_EQ(labelText("lblQuest0"), "2/5");
    EXPECT_EQ(labelText("lblQuest1"), "1/3");
    EXPECT_EQ(need<Sprite>("stone")->picture().name, "stone.png");
    EXPECT_FALSE(isShown("questIcon2") || isShown("lblQuest2"));
}

TEST_F(StageDisplaysTest, TheBossBarShrinksAndGoesWithTheBoss) {
    // Set before the bar is shown, the 50 has no effect: the bar appears full, 500 wide. After
    // that a point is 5 wide, so 10 gives 50.
    hud().setBossEnergy(50);
    hud().displayBossEnergy("Foreman");
    EXPECT_EQ(hud().m_bossBarFill->extent().width, 500);
    hud().setBossEnergy(10);
    EXPECT_FLOAT_EQ(hud().m_bossBarFill->extent().width, 50);
    EXPECT_THAT(texts(), Contains("Foreman"));
    hud().setBossEnergy(0);
    EXPECT_FALSE(hud().m_bossBarBack->isShown() || hud().m_bossBarFill->isShown());
}

TEST_F(StageDisplaysTest, EveryKindOfStageHasItsCaption) {
    // Numbers count from 0 and there are 24 stages to a world: 25 is 1 * 24 + 1, shown as 2-2, and
    // 95 is 3 * 24 + 23, shown as 4-24.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"Clover Hills", "Stage 1-1"}},
        {25, {"Echo Caves", "Stage 2-2"}},
        {95, {"The Foreman", "Stage 4-24"}},
        {stageNumber::kFirstLesson, {"First Steps", "Lesson 1"}},
        {stageNumber::kLastLesson, {"On Your Own", "The Last Lesson"}},
        {stageNumber::kLobby, {"Lobby"}},
    };
    for (const auto& [number, caption] : cases) {
        world().m_stageNumber = number;
        hud().showStageTitle();
        wait(0.6);
        EXPECT_EQ(texts(need("stageTitle")), caption);
    }
    // None of these stages asks for a name, so the name label must not have been made.
    EXPECT_FALSE(hud().m_nameLabel);
}

TEST_F(StageDisplaysTest, TheTitleIsUnderlinedInHalfASecondAndLeavesNothingBehind) {
    store().setInt("SelectedLanguage", 8);
    // Counted before the title appears; the same number at the end shows that all its nodes are
    // gone.
    const std::size_t nodes = findAll(&hud()).size();
    hud().showStageTitle();
    wait(0.76);
    // Half the line at 0.76 seconds, with half a second for the whole, means that it starts at
    // about 0.5.
    EXPECT_NEAR(hud().m_titleUnderline->extent().width / hud().m_titleUnderlineTarget, 0.5, 0.08);
    wait(1);
    shot("title");
    EXPECT_FLOAT_EQ(hud().m_titleUnderline->extent().width, hud().m_titleUnderlineTarget);
    wait(2.1);
    EXPECT_EQ(findAll(&hud()).size(), nodes);
    EXPECT_FALSE(hud().isScheduled(&HudLayer::stageTitleLineUpdate));
}

TEST_F(StageDisplaysTest, ANameTakesTenWholeCharactersUnderABlinkingCursor) {
    world().m_stageNumber = stageNumber::kTypeYourName;
    hud().showStageTitle();
    // Deleting from an empty name does nothing, and deleting 토 takes the whole character and not
    // one of its bytes. What is left is To, and 비 is added to it.
    for (const char* key : {"<-", "T", "o", "토", "<-", "비"})
        hud().typing(key);
    EXPECT_EQ(hud().m_nameLabel->text(), "To비");
    // Three characters are there, so seven of the twelve still fit. The cursor does not count
    // towards the ten.
    for (int key = 0; key < 12; ++key)
        hud().typing("x");
    wait(1.1);
    shot("typing");
    EXPECT_EQ(hud().m_nameLabel->text(), "To비xxxxxxx_");
    wait(1);
    // One second later the cursor is off again, and the name itself has not changed.
    EXPECT_EQ(hud().m_nameLabel->text(), "To비xxxxxxx");
}

TEST_F(StageDisplaysTest, TheAchievementBannerDropsInIsCheckedAndWithdraws) {
    hud().showAchievementComplete("Every gun collected");
    wait(0.4);
    // The check mark comes later than the banner: not yet at 0.4 seconds, but there at 0.8.
    EXPECT_TRUE(showing("checkImage.png").empty());
    wait(0.4);
    shot("achievement");
    EXPECT_NEAR(showing("achievementBar.png").at(0)->boundingBox().top(), kDesignSize.height, 0.01);
    EXPECT_EQ(showing("checkImage.png").size(), 1u);
    EXPECT_THAT(sounds(), ElementsAre("retro_powerUp45.wav"));
    wait(1.3);
    EXPECT_TRUE(showing("achievementBar.png").empty());
}

TEST_F(StageDisplaysTest, ThePauseMenuHoldsTheWorldUntilItIsLeft) {
    const std::function<void()> waysBack[] = {[this] { tap("Button_14"); }, [this] { press(Key::Escape); }};
    for (const auto& resume : waysBack) {
        hud().showPauseLayer();
        // The second call must not add a second menu, or one way back would not be enough to clear
        // it.
        hud().showPauseLayer();
        shot(fmt::format("pause{}", store().getInt("SelectedLanguage")));
        EXPECT_TRUE(world().m_paused);
        resume();
        EXPECT_FALSE(world().m_paused || find("Button_14"));
        // The second round draws the menu in another language, and its shot gets another name.
        store().setInt("SelectedLanguage", 8);
    }
}

TEST_F(StageDisplaysTest, EachWayOutOfAStageLeadsToItsScene) {
    const struct {
        int from;
        std::function<void()> leave;
        int to;
    } cases[] = {
        {7, [this] { tap("Button_14_0"); }, 7},
        {7, [this] { tap("Button_14_1"); }, stageNumber::kLobby},
        {7, [] { hud().nextStage(); }, 8},
        {95, [] { hud().nextStage(); }, stageNumber::kLobby},
    };
    for (const auto& [from, leave, to] : cases) {
        // Becomes empty when the old world is destroyed, which tells a new scene from one that
        // merely changed its number; the first case goes from 7 to 7.
        const Weak<HelloWorld> left = &world();
        world().m_stageNumber = from;
        // Also opened for the cases that call nextStage(), so the pause must not carry over into
        // the new world.
        hud().showPauseLayer();
        leave();
        wait(kCurtainSeconds);
        EXPECT_FALSE(left || world().m_paused);
        EXPECT_EQ(world().m_stageNumber, to);
    }
    hud().toMain();
    wait(0.1);
    EXPECT_TRUE(isShown("lblPressStart"));
}

TEST_F(StageDisplaysTest, AFailedVideoEndsTheWait) {
    // The indicator stands for the wait for the video; the failure has to take it off the stack
    // without its time running out.
    hud().showIndicator();
    game().showVideoFailed();
    EXPECT_TRUE(hud().m_popupStack.empty());
}

} // namespace
} // namespace zorp

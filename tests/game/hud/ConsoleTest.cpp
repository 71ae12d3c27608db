/*
 * Drives the console around the game world through its buttons, touches and stored values, and
 * checks what it shows: the title, changes of scene, the health bar, badges, pickup counters and
 * pending dialogs. Most cases call start(), change the state directly or by a key, wait for the
 * console to react and then read labels, visibility or the number of open screens. The waits are
 * part of what is tested, since several effects must not show too early.
 */
#include "HudTest.h"

#include "game/arena/ServerManager.h"
#include "game/hud/VirtualJoystick.h"

namespace zorp {
namespace {

using Console = HudTest;
using testing::Contains;

TEST_F(Console, OnTheTitleOnlyStartDoesAnything) {
    start();
    changeSceneTo(GameMode::Title);
    EXPECT_FALSE(isShown("pbHP"));
    EXPECT_FALSE(hud().m_menuButtons[0]->isVisible());
    press(kSelect);
    EXPECT_EQ(openScreens(), 0);

    tap(kPadStart);
    touch(TouchPhase::Began, kStick + Vec2{50, 0});
    EXPECT_EQ(hud().m_joystick->getVelocity(), Vec2{});
    wait(0.5);
    press(kStart);
    // The mode is still Title right after the press, so neither the earlier tap nor the stick has
    // started the game, and the change itself takes a moment.
    EXPECT_EQ(game().m_gameMode, GameMode::Title);
    wait(0.5);
    EXPECT_EQ(game().m_gameMode, GameMode::Play);
    EXPECT_EQ(world().m_currentRoom, kRoom);
}

TEST_F(Console, ChangesSceneOnceAndTakesTheBagAlong) {
    start();
    press(kStart);
    // This reference keeps naming the first console, while hud() returns the new one after the
    // change of scene. The second call on the old console must not create yet another.
    HudLayer& old = hud();
    old.m_inventory->addItem("potionHP", InventorySlotType::Stack, 3);
    old.showBIAndReplaceScene();
    const HudLayer* next = &hud();
    old.showBIAndReplaceScene();
    EXPECT_EQ(&hud(), next);

    // The new world may have begun with a talk, which is none of the old screens' business.
    world().m_eventRunning = true;
    old.closePopup();
    EXPECT_TRUE(world().m_eventRunning);
    EXPECT_EQ(hud().m_inventory->getTotalItemCount("potionHP"), 3);
}

TEST_F(Console, NothingOfTheWorldShowsAroundIt) {
    for (const Size window : {Size{400, 200}, Size{200, 500}}) {
        m_options.window = window;
        reopen();
        start();
        const Bitmap picture = driver().screen().capture();
        // Looks at the four corners, in a window that is too wide and in one that is too tall.
        // Pixels are stored row by row, hence y * width + x.
        for (const int x : {0, picture.width - 1})
            for (const int y : {0, picture.height - 1})
                EXPECT_EQ(picture.pixels[y * picture.width + x], Color::grey(185))
                    << window.width << ": " << x << ", " << y;
    }
}

TEST_F(Console, TheHealthBarBlinksBelowThirtyPercent) {
    start();
    const auto* bar = need<LoadingBar>("pbHP");
    const auto isDark = [bar] { return !bar->isVisible(); };
    hud().setEnergy(29, 100);
    EXPECT_EQ(labelText("lblHP"), "29/100");
    EXPECT_TRUE(waitUntil(isDark, 1));
    hud().setEnergy(30, 100);
    // Here the full second has to pass without the bar going dark: 30 of 100 is exactly the limit
    // and no longer blinks, while 29 does.
    EXPECT_FALSE(waitUntil(isDark, 1));
    EXPECT_FLOAT_EQ(bar->percent(), 30);
}

TEST_F(Console, TheBadgeShowsInsuranceOrAMissingClock) {
    start();
    EXPECT_FALSE(isShown("sptInsurance"));
    // The end lies 200 s ahead, which is 3:20. After the one-second wait the label still begins
    // with "03:", and skipping 200 s more takes the clock past the end.
    store().setString(key::kInsuranceEnd, std::to_string(leagueClient().getCurrentTime() + 200));
    wait(1);
    EXPECT_TRUE(isShown("sptInsurance"));
    EXPECT_THAT(labelText("lblInsuranceTimeLeft"), testing::StartsWith("03:"));
    skip(200);
    wait(1);
    EXPECT_FALSE(isShown("lblInsuranceTimeLeft"));
    leagueClient().m_timeReceived = false;
    wait(1);
    EXPECT_THAT(texts(), Contains("Connecting..."));
}

TEST_F(Console, APickupIsSavedAtOnceAndCountedWhenItLands) {
    store().setInt(key::kPotSoulCount, 40);
    store().setInt(key::kWingBallCount, 4);
    start();
    hud().showWingballCount({300, 900});
    EXPECT_EQ(store().getInt(key::kWingBallCount), 5);
    EXPECT_TRUE(store().getBool("KEY_WINGBALL_COLLECT_FORMAT_0_3_1"));
    wait(1.5);
    // The store already holds 5, but the label keeps the old 4 until the pickup lands, between 1.5
    // and 1.8 s after the call.
    EXPECT_EQ(labelText("lblCount"), "4");
    EXPECT_TRUE(isShown("sptIconWingball"));
    wait(0.3);
    EXPECT_EQ(labelText("lblCount"), "5");

    hud().showPotSoul({300, 900});
    wait(1.9);
    EXPECT_EQ(labelText("lblCount"), "41");
    // Both pickups use the same count label, so the icon of the first must be gone when the second
    // is counted.
    EXPECT_FALSE(isShown("sptIconWingball"));
    EXPECT_NEAR(need("potCounter")->x(), 710, 0.01);
    shot("pickup-counter");
}

TEST_F(Console, TheLeagueResultWaitsForAFreeScreenAndShowsOnceADay) {
    start();
    press(kStart);
    hud().m_leagueResultRank = 2;
    hud().m_leagueResultPending = true;
    wait(0.3);
    // The one open screen is the one that Start opened. The result stays pending behind it, and
    // then behind the running event, until neither is in the way.
    EXPECT_EQ(openScreens(), 1);
    hud().closePopup();
    world().m_eventRunning = true;
    wait(0.2);
    EXPECT_EQ(openScreens(), 0);
    world().m_eventRunning = false;
    wait(0.2);
    EXPECT_EQ(openScreens(), 1);
    EXPECT_FALSE(hud().m_leagueResultPending);

    wait(0.5);
    press(kB);
    // Raised again on the same day, the result must not open a second time.
    hud().m_leagueResultPending = true;
    wait(0.3);
    EXPECT_EQ(openScreens(), 0);
}

TEST_F(Console, AnotherDevicesSaveIsOfferedAndThenAsksForARestart) {
    start();
    hud().m_otherDataLevel = 7;
    hud().m_otherDataExp = 12;
    hud().m_otherDataPending = true;
    wait(0.5);
    // The offer names the other save's level and experience, so the player can compare before
    // choosing.
    EXPECT_EQ(labelText("lblTitle"), textOf("load confirm") + "(Level:7, Exp:12)");
    shot("select-dialog");
    press(kA);
    wait(1.1);
    EXPECT_EQ(openScreens(), 0);
    EXPECT_FALSE(hud().m_isBusy);

    hud().m_dataLoadedAlertPending = true;
    wait(0.2);
    shot("data-loaded");
    // The world stands still behind the alert, and its button ends the program.
    EXPECT_TRUE(world().m_paused);
    tap("btnOk");
    EXPECT_TRUE(director().exitStatus());
}

} // namespace
} // namespace zorp

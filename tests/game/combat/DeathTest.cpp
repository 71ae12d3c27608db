/*
 * Lets a rat kill a hero who has 3 HP left and tries the ways out of the death popup: waiting,
 * gems, a video, quitting the game, and insurance that skips the popup altogether. The fixture
 * saves level, EXP, health and gems first and enters the field afterwards, so the stage starts
 * from those numbers. The tests then share one final check, whose argument tells the free ways
 * from the costly ones: 150 EXP either stays 150 or falls by 180 / 2 to 60.
 */
#include "game/arena/ServerManager.h"
#include "game/combat/CombatTest.h"

namespace zorp {
namespace {

using namespace testing;

class Death : public CombatTest {
protected:
    static constexpr int kExp = 150;
    /// The popup takes no press of the fight that it interrupts.
    static constexpr double kSettling = 0.2;

    void SetUp() override {
        writeField(room::kStart);
        store().setInt(key::heroLevel(0), 5);
        store().setInt(key::heroExp(0), kExp);
        store().setInt(key::kHealth, 3);
        store().setInt(key::kGems, 0);
        enterField();
    }

    // The rat stands on the hero, so it hits at once: 12 AP less 2 DP is 10, more than the 3 HP
    // saved in SetUp. The half second leaves the popup open with its countdown already running.
    void die() {
        addRat({0, 0});
        wait(0.5);
    }

    // Reads the label of the open popup, so it must be called before the popup closes.
    static int price() { return toInt(labelText("lblGemPrice")); }

    static void expectBackAtTheCheckPoint(int exp) {
        EXPECT_EQ(world().m_currentRoom, "0_4_2");
        EXPECT_EQ(hero().m_hp, hero().m_maxHp);
        EXPECT_EQ(HelloWorld::getHeroExp(), exp);
        EXPECT_FALSE(world().m_paused || world().m_stageOver || find("lblGemPrice"));
    }
};

TEST_F(Death, WaitingOutTheCountdownCostsExp) {
    plantShot({40, 40}, 1, true);
    die();
    EXPECT_EQ(store().getInt(key::kHealth), 0);
    EXPECT_THAT(world().m_enemyShots, IsEmpty());
    EXPECT_EQ(labelText("lblTip"), textOf("dead count down") + "\n9.6");
    EXPECT_FALSE(isShown("btnClose"));
    shot("dead");

    wait(kSettling);
    press(kA);
    EXPECT_TRUE(isToastShown("not enough gem"));
    // The countdown read 9.6 when die() returned. After 9.3 s a little is left and the room has
    // not changed; the next 0.4 s use it up.
    wait(9.3 - kSettling);
    EXPECT_EQ(world().m_currentRoom, kField);
    wait(0.4);
    expectBackAtTheCheckPoint(kExp - 180 / 2);
}

TEST_F(Death, GemsBuyTheWayBackAndArePaidOnce) {
    die();
    wait(kSettling);
    game().addGem(2 * price() + 1);
    // Worked out while the price can still be read. There are gems for two payments and one over,
    // so a second press that also paid would leave 1 and not price + 1.
    const int left = price() + 1;
    down(kA);
    up(kA);
    press(kA);
    expectBackAtTheCheckPoint(kExp);
    EXPECT_EQ(game().getGem(), left);
}

TEST_F(Death, TheFightsLastPressesBuyNothing) {
    game().addGem(1000);
    addRat({0, 0});
    ASSERT_TRUE(waitUntil([] { return hud().m_deadPopup != nullptr; }));
    // These come as soon as the popup exists, inside the settling time, and must neither spend
    // gems nor start a video.
    press(kA);
    press(kB);
    wait(kSettling);
    EXPECT_EQ(game().getGem(), 1000);
    EXPECT_FALSE(isShown("btnClose")) << "no video was asked for";
}

TEST_F(Death, AVideoStopsTheCountdownAndBringsTheHeroBack) {
    die();
    tap("btnB");
    EXPECT_TRUE(isShown("btnClose"));
    EXPECT_TRUE(waitUntil([] { return world().m_currentRoom != kField; }));
    wait(kFrame);
    expectBackAtTheCheckPoint(kExp);
}

TEST_F(Death, AVideoThatNeverEndsLeavesTheCloseButton) {
    die();
    press(kB);
    // Taking the overlay away by hand keeps the video from ever finishing.
    director().setOverlay(nullptr);
    press(kB);
    director().setOverlay(nullptr);
    // Far longer than the countdown of about ten seconds, so still being in the field shows that
    // asking for the video has stopped it.
    wait(31);
    shot("dead-timed-out");
    ASSERT_EQ(world().m_currentRoom, kField);
    tap("btnClose");
    expectBackAtTheCheckPoint(kExp - 180 / 2);
}

TEST_F(Death, QuittingAtThePopupEndsAsTheCountdownWould) {
    for (const bool videoAskedFor : {false, true}) {
        SCOPED_TRACE(videoAskedFor);
        // Written anew on each pass, because the first pass ends with less EXP and full health.
        store().setInt(key::heroExp(0), kExp);
        store().setInt(key::kHealth, 3);
        startIn(kField);
        die();
        if (videoAskedFor)
            press(kB);
        ASSERT_TRUE(isShown("lblGemPrice"));

        restart();
        ASSERT_TRUE(waitUntil([] { return game().m_gameMode == GameMode::Opening; }));
        wait(10);
        press(kA);
        ASSERT_TRUE(waitUntil([] { return game().m_gameMode == GameMode::Title; }));
        wait(1);
        press(kStart);
        ASSERT_TRUE(waitUntil([] { return game().m_gameMode == GameMode::Play; }));
        wait(kCurtainSeconds);
        shot(videoAskedFor ? "after-quitting-the-video" : "after-quitting-the-countdown");
        expectBackAtTheCheckPoint(kExp - 180 / 2);
        EXPECT_EQ(labelText("lblHP"), fmt::format("{0}/{0}", hero().m_maxHp));
        EXPECT_EQ(store().getInt(key::kHealth), hero().m_maxHp);
    }
}

TEST_F(Death, InsuranceOrAnUnsetClockSkipsThePopup) {
    const auto in = [](int seconds) {
        return fmt::format("{:.0f}", leagueClient().getCurrentTime() + seconds);
    };
    // Insurance applies while its end lies ahead, and also when the clock was never received. An
    // end that has passed or that is no number does not count.
    const struct {
        std::string end;
        bool clockSet, insured;
    } cases[] = {{in(600), true, true}, {in(-1), true, false}, {"soon", true, false}, {"", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        store().setInt(key::kHealth, 3);
        startIn(kField);
        store().setString(key::kInsuranceEnd, c.end);
        leagueClient().m_timeReceived = c.clockSet;
        die();
        EXPECT_EQ(isToastShown("insurance apply"), c.insured);
        if (c.insured)
            expectBackAtTheCheckPoint(kExp);
    }
}

} // namespace
} // namespace zorp

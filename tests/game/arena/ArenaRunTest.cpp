/*
 * Plays arena runs against a scripted server, from the run's first frame, where the fixture leaves
 * each test, to the result and the way home. A death or the end of the countdown opens the result;
 * the score is sent first, and the rank is asked for once the server has accepted it with a result
 * of 1. Since `world()` gives the current scene, it must be read again after a scene change.
 */
#include "game/arena/ArenaFixture.h"
#include "game/hud/VirtualPadButton.h"

namespace zorp {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ArenaRun : public ArenaFixture {
protected:
    ArenaRun() {
        m_server.answer(kTopTenPath, "[]");
        m_server.answer("/api/leagues", R"({"result":1})");
        m_server.answer("/api/leagues/myrank", R"({"rank":4})");
        // Space, & and = each have a meaning in a form body, so the name must arrive as
        // Tom+%26+Jo%3D1.
        m_options.playerName = "Tom & Jo=1";
        connectTo(m_server.url());
        startIn(kHome);
        enterArena();
    }

    ScriptedServer m_server;
};

TEST_F(ArenaRun, TheCountdownEndsTheRunAndNothingLeavesItSooner) {
    EXPECT_THAT(texts(), Contains("03:00.00"));
    wait(0.2);
    EXPECT_THAT(texts(), Contains("02:59"));
    press(kB);
    // With the 0.2 s before, about 179.7 of the 180 s are gone: the clock reads 00:00, but the run
    // ends only within the next 0.6 s.
    wait(179.5);
    EXPECT_THAT(texts(), Contains("00:00"));
    EXPECT_FALSE(find("lblKillCount"));
    wait(0.6);
    EXPECT_TRUE(find("lblKillCount"));
    // The default of -1 would mean that nothing was stored; a run without kills still stores 0.
    EXPECT_EQ(store().getInt(key::kTodaysScore, -1), 0);
}

TEST_F(ArenaRun, TwoMonstersOpenItAndEachTickWithAKillBringsOneMore) {
    wait(1.1);
    EXPECT_EQ(world().m_enemies.size(), 0);
    wait(0.2);
    EXPECT_EQ(world().m_enemies.size(), 1);
    wait(5);
    ASSERT_EQ(world().m_enemies.size(), 2);
    std::ranges::for_each(world().m_enemies, strikeDown);
    wait(3);

    // Both openers fell together and brought one monster, number 22. Each kill then raises the
    // number by one up to 41, where it stays for the last three rounds.
    for (int expected = 22; expected < 45; ++expected) {
        ASSERT_EQ(world().m_enemies.size(), 1);
        EXPECT_EQ(world().m_enemies.front()->m_unitType.number, std::min(expected, 41));
        killAMonster();
        wait(1.3);
    }
}

TEST_F(ArenaRun, DeathSendsTheScoreOnceAndShowsItsRank) {
    HelloWorld::setHeroWeapon(0, world().getWeaponOfIndex(7));
    for (int kill = 0; kill < 3; ++kill)
        killAMonster();
    m_server.takeRequests();
    sounds();
    killHero();
    EXPECT_EQ(labelText("lblKillCount"), "0");
    EXPECT_EQ(labelText("lblYourRank"), "Wait...");
    settle();
    wait(2);
    // A blow to the dead hero must not send again: the list below holds one score and one rank
    // request.
    killHero();
    settle();

    EXPECT_THAT(
        m_server.takeRequests(),
        ElementsAre(
            fmt::format("POST /api/leagues id={}&name=Tom+%26+Jo%3D1&game=zorpvale&score=3&weapon=7",
                        HostBridge::getPlayerID()),
            fmt::format("POST /api/leagues/myrank game=zorpvale&score=3&id={}", HostBridge::getPlayerID())));
    EXPECT_EQ(labelText("lblKillCount"), "3");
    EXPECT_EQ(labelText("lblYourRank"), "5");
    EXPECT_EQ(hud().m_popupStack.size(), 1);
}

TEST_F(ArenaRun, ARefusedScoreEndsTheWaitWithoutARank) {
    m_server.answer("/api/leagues", R"({"result":0})");
    killHero();
    settle();
    EXPECT_FALSE(hud().m_indicatorPopup);
    EXPECT_EQ(labelText("lblYourRank"), "Wait...");

    m_server.answer("/api/leagues", R"({"result":1})");
    arena().retrySendingScore();
    settle();
    EXPECT_EQ(labelText("lblYourRank"), "5");
}

TEST_F(ArenaRun, BLeavesOnceEvenBeforeTheAnswerAndTheHeroComesHomeAlive) {
    // Scenes are told apart by address: while it is unchanged, the run's scene is still there.
    const HelloWorld* arena = &world();
    killHero();
    // The shield of the run's last second, and a finger still on the pad's B, leave nothing.
    press(kB);
    touch(TouchPhase::Began, hud().m_bButton->screenBox().centre());
    wait(kFrame);
    touch(TouchPhase::Ended, hud().m_bButton->screenBox().centre());
    wait(kFrame);
    wait(1 + kCurtainSeconds);
    ASSERT_EQ(&world(), arena) << "the result was left before it was seen";

    press(kB);
    const HelloWorld* home = &world();
    press(kB, 10);
    EXPECT_EQ(&world(), home);
    wait(2);
    settle();
    EXPECT_TRUE(isFreeToPlay());
    EXPECT_EQ(world().m_currentRoom, kHome);
    EXPECT_EQ(world().m_player->m_hp, world().m_player->m_maxHp);
}

TEST_F(ArenaRun, LateAnswersToEarlierQuestionsAreNotThisRuns) {
    // Both answers are in before the hero dies, so the result must wait for its own instead of
    // showing 5 at once.
    leagueClient().sendArenaScore(9, 0, "id", "name");
    leagueClient().getArenaMyRank(9);
    settle();
    killHero();
    EXPECT_EQ(labelText("lblYourRank"), "Wait...");
}

TEST_F(ArenaRun, ThePanelOpenedDuringItDoesNotWaitOnADayWithoutScores) {
    m_server.answer(kTopTenPath, R"({"error":"score not found"})");
    openPanel();
    EXPECT_FALSE(hud().m_indicatorPopup);
    EXPECT_EQ(labelText("lblChallenge"), textOf("challenge arena"));
}

TEST_F(ArenaRun, AfterAResetDuringItADoorLeadsToARoomAndNotBackHere) {
    hud().processReset();
    wait(kCurtainSeconds);
    hud().showBIAndReplaceScene();
    wait(kCurtainSeconds);
    EXPECT_EQ(game().m_gameMode, GameMode::Play);
}

TEST_F(ArenaRun, TheLogNeverHoldsThePlayersId) {
    log::setVerbose(true);
    testing::internal::CaptureStderr();
    killHero();
    leagueClient().checkID(HostBridge::getPlayerID());
    leagueClient().setUserInfo("level=1&id=" + HostBridge::getPlayerID());
    leaveArena();
    const std::string logged = testing::internal::GetCapturedStderr();
    log::setVerbose(false);
    // Proves that requests were logged at all; without it, an empty log would pass the check for
    // the id.
    EXPECT_THAT(logged, testing::HasSubstr("sm request: id=(hidden)&name="));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr(HostBridge::getPlayerID())));
}

} // namespace
} // namespace zorp

/*
 * Drives the arena's panel and the league's result against a scripted server, which gives a set
 * answer for a path and records what it was asked. The fixture sets its answers before it connects
 * and starts, because the start itself already sends requests. A test then changes an answer where
 * it needs to, opens the screen, lets `settle` bring the answers in and reads rows, labels and the
 * popup stack.
 */
#include "game/arena/ArenaFixture.h"

namespace zorp {
namespace {

using testing::ElementsAre;

class ArenaPanel : public ArenaFixture {
protected:
    ArenaPanel() {
        m_server.answer(kTopTenPath,
                        R"([{"name":"Zed","score":12,"weapon":0},{"name":"Ann","score":3,"weapon":-9}])");
        m_server.answer("/api/leagues/myrank", R"({"rank":4})");
        connectTo(m_server.url());
        startIn(kHome);
        // Forgets what the start asked for, so that a test can compare the whole list of its own
        // requests.
        m_server.takeRequests();
    }

    static std::string selected() { return hud().m_currentItem->name(); }

    ScriptedServer m_server;
};

TEST_F(ArenaPanel, ItShowsTheLatestListAndAsksForARankOnlyAfterARun) {
    openPanel();
    EXPECT_THAT(rows(), ElementsAre("12 kill\nZed", "3 kill\nAnn"));
    EXPECT_EQ(need<Sprite>("sptIcon", need("imgDescription_0"))->picture().name,
              world().getItemSpriteName(ItemType::Weapon, world().getWeaponOfIndex(0)));
    EXPECT_EQ(labelText("lblYourRank"), textOf("your rank") + ": N/A");
    EXPECT_THAT(m_server.takeRequests(), ElementsAre("GET /api/leagues/topten/zorpvale "));
    press(kB);
    EXPECT_TRUE(isFreeToPlay());

    std::string twelve;
    for (int score = 12; score > 0; --score)
        twelve += fmt::format(R"({}{{"name":"N","score":{},"weapon":1}})", twelve.empty() ? '[' : ',', score);
    m_server.answer(kTopTenPath, twelve + "]");
    // A stored 0 is a run too, so the rank is asked for now. The server counts ranks from 0: its 4
    // is shown as 5.
    store().setInt(key::kTodaysScore, 0);
    store().setInt(key::kTodaysScoreDay, leagueClient().getDate());
    openPanel();
    ASSERT_EQ(rows().size(), 10);
    EXPECT_EQ(rows().front(), "12 kill\nN");
    EXPECT_EQ(labelText("lblYourRank"), textOf("your rank") + ": 5");
    EXPECT_FALSE(hud().m_indicatorPopup);
}

TEST_F(ArenaPanel, ARankMeantForAnEarlierScreenDoesNotEndTheWaitForTheList) {
    leagueClient().getArenaMyRank(3);
    hud().showArena();
    // The answer to the earlier question is marked as arrived while the list is still on its way;
    // the update must go on waiting, or no rows would show.
    hud().m_arenaMyRankReady = true;
    hud().updateArenaPopup(0);
    settle();
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(ArenaPanel, ThePadReachesTheInfoAndTheWayOut) {
    openPanel();
    EXPECT_EQ(selected(), "btnStart");
    press(Key::Right);
    press(Key::Up);
    ASSERT_EQ(selected(), "btnQuestion");
    press(kA, 2);
    EXPECT_EQ(hud().m_popupStack.size(), 2);
    EXPECT_TRUE(isShown("arenaInfo"));
    press(kB);

    press(Key::Left, 2);
    ASSERT_EQ(selected(), "btnGlobal");
    press(kA);
    EXPECT_FALSE(hud().m_indicatorPopup);
    press(Key::Down);
    press(Key::Right);
    ASSERT_EQ(selected(), "btnClose");
    press(kA);
    EXPECT_TRUE(isFreeToPlay());
}

TEST_F(ArenaPanel, NothingTurnsBackFromTheWayIn) {
    openPanel();
    tap("btnStart");
    tap("btnClose");
    press(kB);
    EXPECT_TRUE(isShown("arena"));
    hud().closePopup();
    wait(1);
    EXPECT_EQ(world().m_gameMode, GameMode::Arena);
}

TEST_F(ArenaPanel, TheLeagueResultPaysByRank) {
    // Rank as sent, place shown, gems. The place is the rank plus one, except that INT_MAX stays
    // as it is, since one more would overflow an int.
    const std::tuple<int, const char*, int> results[] = {{0, "1", 200}, {1, "2", 150},
                                                         {2, "3", 100}, {8, "9", 40},
                                                         {9, "10", 10}, {INT_MAX, "2147483647", 10}};
    for (const auto& [rank, shown, gems] : results) {
        m_server.answer("/api/leagueresult", fmt::format(R"({{"rank":{}}})", rank));
        // Forgets the league already shown; otherwise the next pass would show no result.
        store().setInt(key::kLeagueResultDay, -1);
        const int before = game().getGem();
        startIn(kHome);
        settle();
        EXPECT_EQ(labelText("lblYourRank"), shown);
        EXPECT_EQ(labelText("lblGemCount"), std::to_string(gems));
        EXPECT_EQ(game().getGem(), before + gems);
    }
}

TEST_F(ArenaPanel, TheLeagueResultWaitsForOpenScreensAndForARealRank) {
    m_server.answer("/api/leagueresult", R"({"rank":-1})");
    startIn(kHome);
    settle();
    EXPECT_TRUE(isFreeToPlay());

    m_server.answer("/api/leagueresult", R"({"rank":3})");
    hud().showMenus();
    // The answer arrives under the open menu and is held back until B closes it.
    leagueClient().getArenaResult("id");
    settle();
    EXPECT_FALSE(find("lblGemCount"));
    press(kB);
    wait(0.2);
    EXPECT_TRUE(isShown("lblGemCount"));
}

} // namespace
} // namespace zorp

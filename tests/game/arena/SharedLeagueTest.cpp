/*
 * Plays against a real league server inside the test's own process, and then against servers that
 * are absent, hang or answer garbage. In the first part two players take turns, each with a save
 * folder of their own, and a day passes by moving m_now. The second part checks that no such
 * trouble locks the player up or loses a score.
 */
#include "game/arena/ArenaFixture.h"
#include "server/LeagueServer.h"

namespace zorp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SharedLeague : public ArenaFixture {
protected:
    void playAs(const std::string& name) { joinLeague(m_server.url(), m_folder.path() / name, name); }

    TempFolder m_folder;
    // Declared after the folder and before the server, which uses both: its clock reads this value
    // through the fixture for as long as it lives. It is atomic so that the test can move it while
    // the server runs.
    std::atomic<double> m_now = drive::parseTime(kStartTime);
    server::LeagueServer m_server{
        {.database = m_folder.path() / "league.db", .clock = [this] { return m_now.load(); }}};
};

TEST_F(SharedLeague, TwoPlayersSeeEachOtherAndArePaidOnceTheNextDay) {
    playAs("Ann & Co");
    openPanel();
    EXPECT_EQ(labelText("lblChallenge"), textOf("challenge arena"));
    press(kB);
    playRun(2);
    EXPECT_EQ(labelText("lblYourRank"), "1");

    playAs("보라");
    playRun(3);
    EXPECT_EQ(labelText("lblYourRank"), "1");

    for (const auto& [name, rank] : {std::pair{"Ann & Co", 2}, {"보라", 1}}) {
        playAs(name);
        openPanel();
        EXPECT_THAT(rows(), ElementsAre("3 kill\n보라", "2 kill\nAnn & Co"));
        EXPECT_EQ(labelText("lblYourRank"), fmt::format("{}: {}", textOf("your rank"), rank));
    }

    // One reading serves both players, as both are expected to own the same number of gems before
    // the prize.
    const int purse = game().getGem();
    // A day later yesterday's list is paid: 150 gems for the second place and 200 for the first.
    m_now += kSecondsPerDay;
    for (const auto& [name, gems] : {std::pair{"Ann & Co", 150}, {"보라", 200}}) {
        playAs(name);
        EXPECT_EQ(labelText("lblGemCount"), std::to_string(gems));
        press(kB);
        EXPECT_TRUE(isFreeToPlay());
        // Joining once more on the same day must neither show the result again nor add the gems a
        // second time.
        startIn(kHome);
        playAs(name);
        EXPECT_TRUE(isFreeToPlay());
        EXPECT_EQ(game().getGem(), purse + gems);
    }
}

enum class Trouble { Absent, Hanging, Garbage };

class BrokenServer : public ArenaFixture, public testing::WithParamInterface<Trouble> {
protected:
    BrokenServer() {
        // The address is taken while the server still exists. For Absent it is then destroyed,
        // which leaves the game with a port where it no longer listens.
        connectTo(m_server->url());
        if (GetParam() == Trouble::Absent)
            m_server.reset();
        else if (GetParam() == Trouble::Hanging)
            m_server->hang();
        else
            for (const char* path : {"/time", "/api/leagueresult", "/api/leagues", kTopTenPath})
                m_server->answer(path, R"({"rank":"first","result":[1],"name":null})");
    }

    std::optional<ScriptedServer> m_server{std::in_place};
};

TEST_P(BrokenServer, TheGameStaysPlayable) {
    // The steady clock measures real time, which the waits of the game do not stand for.
    const auto began = std::chrono::steady_clock::now();
    launch();
    startIn(kHome);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(15))
        << "It waited for a time-out.";
    EXPECT_THAT(texts(), Contains("Connecting..."));

    hud().showArena();
    // The arena gives up after about 30 seconds: at 29 it still asks for patience, and at 30.1 the
    // hero is free again.
    wait(29);
    EXPECT_EQ(labelText("lblChallenge"), textOf("please wait"));
    EXPECT_THAT(rows(), IsEmpty());
    wait(1.1);
    ASSERT_TRUE(isFreeToPlay());

    hud().showArena();
    // This time the run starts at once, without the league's answer, so its single kill becomes
    // the unsent score of 1 below.
    hud().onPlayArena();
    wait(1.1);
    killAMonster();
    killHero();
    wait(31);
    // The score is kept, and a request that still hangs may yet be answered.
    EXPECT_EQ(labelText("lblYourRank"),
              GetParam() == Trouble::Hanging ? "Wait..." : textOf("not counted yet"));
    EXPECT_EQ(store().getInt(key::kUnsentScore), 1);
    // Nor has it a place in the league.
    EXPECT_EQ(ServerManager::todaysScore().counted, -1);
    leaveArena();
    EXPECT_TRUE(isFreeToPlay());
}

INSTANTIATE_TEST_SUITE_P(Arena, BrokenServer,
                         testing::Values(Trouble::Absent, Trouble::Hanging, Trouble::Garbage));

} // namespace
} // namespace zorp

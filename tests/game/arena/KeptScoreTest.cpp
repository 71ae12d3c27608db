#include "game/arena/ArenaFixture.h"
#include "game/arena/ServerProcess.h"
#include "server/LeagueClient.h"

#include <fmt/chrono.h>
#include <rapidjson/document.h>

namespace zorp {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The game against a zorpvale-server of the test's own, which goes away and comes back on the same port.
/// Its clock and the device's both start at the test's start time.
class RealLeague : public ArenaFixture {
protected:
    RealLeague() {
        m_server->setTime(kStartTime);
        connectTo(m_server->url());
    }

    void stopServer() {
        m_server->kill();
        m_server.reset();
    }
    void startServer() {
        m_server.emplace(m_database, m_port);
        m_server->setTime(fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(truncated(wallClock().now()))));
    }

    /// Another player, as the server sees them.
    LeagueClient others() const { return LeagueClient(m_server->url()); }

    /// Today's list as the server gives it, name and score.
    std::vector<std::pair<std::string, int>> serversList() const {
        rapidjson::Document list;
        list.Parse(others().topTen().c_str());
        std::vector<std::pair<std::string, int>> entries;
        if (list.IsArray()) {
            for (const auto& entry : list.GetArray())
                entries.emplace_back(entry["name"].GetString(), entry["score"].GetInt());
        }
        return entries;
    }

    static std::string ownRank() { return labelText("lblYourRank"); }
    static std::string ownRank(std::string_view rank) {
        return fmt::format("{}: {}", textOf("your rank"), rank);
    }

    /// The result screen pops its lines in one after another.
    void endRun() {
        killHero();
        settle();
        wait(1);
    }

    void playRunWhileTheServerIsAway(int kills) {
        enterArena();
        for (int kill = 0; kill < kills; ++kill)
            killAMonster();
        stopServer();
        endRun();
    }

    TempFolder m_folder;
    std::filesystem::path m_database = m_folder.path() / "league.db";
    int m_port = ServerProcess::freePort();
    std::optional<ServerProcess> m_server{std::in_place, m_database, m_port};
};

TEST_F(RealLeague, AScoreThatTheServerMissedIsKeptAndCountsOnceWhenItAnswersAgain) {
    others().sendScore("Ann", 5);
    startIn(kHome);
    playRunWhileTheServerIsAway(2);
    shot("kept-result");
    EXPECT_EQ(ownRank(), textOf("not counted yet"));
    EXPECT_FALSE(hud().m_indicatorPopup);
    leaveArena();

    // Back, and answering the next request of any kind.
    startServer();
    openPanel();
    settle();
    EXPECT_THAT(serversList(), ElementsAre(std::pair{"Ann", 5}, std::pair{"Player", 2}));
    EXPECT_THAT(rows(), ElementsAre("5 kill\nAnn", "2 kill\nPlayer"));
    EXPECT_EQ(ownRank(), ownRank("2"));
    press(kB);

    // A score that waits is progress: closing the game does not lose it. Started while the server is away,
    // the game cannot tell which league's day it is, and sends nothing until the server has told it.
    playRunWhileTheServerIsAway(3);
    leaveArena();
    restart();
    startIn(kHome);
    startServer();
    openPanel();
    shot("kept-panel");
    EXPECT_THAT(rows(), ElementsAre("5 kill\nAnn", "2 kill\nPlayer"));
    EXPECT_EQ(ownRank(), ownRank(textOf("not counted yet")));
    wait(10);
    settle();
    EXPECT_THAT(rows(), ElementsAre("5 kill\nAnn", "3 kill\nPlayer"));
    EXPECT_EQ(ownRank(), ownRank("2"));
    press(kB);

    // The server stored it, but its answer was lost: the game sends it again, and nothing moves. Bob's equal
    // score came later, so he stays behind.
    others().sendScore("Bob", 3);
    store().setInt(key::kUnsentScore, 3);
    restart();
    startIn(kHome);
    settle();
    EXPECT_EQ(store().getInt(key::kUnsentScore), -1);
    EXPECT_THAT(serversList(), ElementsAre(std::pair{"Ann", 5}, std::pair{"Player", 3}, std::pair{"Bob", 3}));

    // One of yesterday's would count for today's league, so it does not go at all.
    reopen();
    store().setInt(key::kUnsentScore, 9);
    store().setInt(key::kUnsentScoreDay, store().getInt(key::kUnsentScoreDay) - 1);
    launch();
    startIn(kHome);
    settle();
    EXPECT_EQ(store().getInt(key::kUnsentScore), -1);
    EXPECT_THAT(serversList(), ElementsAre(std::pair{"Ann", 5}, std::pair{"Player", 3}, std::pair{"Bob", 3}));
}

TEST_F(RealLeague, ANameLongerThanTheServerTakesIsCutBetweenLetters) {
    std::string korean;
    for (int letter = 0; letter < 59; ++letter)
        korean += "가";
    const std::pair<std::string, std::string> cases[] = {
        {std::string(200, 'a'), std::string(128, 'a')},
        {korean, korean.substr(0, 42 * 3)},
    };
    int kills = 1;
    for (const auto& [name, sent] : cases) {
        m_options.playerName = name;
        m_options.saveFolder = m_folder.path() / std::to_string(kills);
        connectTo(m_server->url());
        startIn(kHome);
        playRun(kills);
        wait(1);
        EXPECT_EQ(ownRank(), "1") << sent;
        EXPECT_THAT(serversList(), Contains(std::pair{sent, kills}));
        leaveArena();
        ++kills;
    }
}

TEST_F(RealLeague, ThePanelGivesThePlaceOfTheBestScoreOfTodayAndNoneBeforeTheFirstRun) {
    others().sendScore("Ann", 5);
    others().sendScore("Bob", 3);
    startIn(kHome);
    playRun(4);
    leaveArena();
    playRun(2);
    wait(1);
    // The result is of that run.
    EXPECT_EQ(ownRank(), "4");
    leaveArena();

    openPanel();
    EXPECT_THAT(rows(), ElementsAre("5 kill\nAnn", "4 kill\nPlayer", "3 kill\nBob"));
    EXPECT_EQ(ownRank(), ownRank("2"));
    press(kB);

    // The next day, yesterday's best has no place in today's league.
    m_server->setTime("2026-03-06T03:00:00Z");
    skip(kSecondsPerDay);
    others().sendScore("Cid", 1);
    restart();
    startIn(kHome);
    settle();
    if (isShown("lblGemCount"))
        press(kB);
    openPanel();
    EXPECT_THAT(rows(), ElementsAre("1 kill\nCid"));
    EXPECT_EQ(ownRank(), ownRank("N/A"));
}

} // namespace
} // namespace zorp

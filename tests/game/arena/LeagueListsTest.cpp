/*
 * Has several players, each with a save of their own, play runs in one league on a real server
 * process and compares what the result, the panel and the prize tell them. `joinLeague` restarts
 * the game for a player, so the server's list is what they share, while a player's own score comes
 * back with their save. The second test sends names with control characters and reads them from
 * the panel.
 */
#include "game/arena/ArenaFixture.h"
#include "game/arena/ServerProcess.h"
#include "server/LeagueClient.h"

namespace zorp {
namespace {

using testing::ElementsAre;

using namespace std::string_literals;

/// Several players of one zorpvale-server, each with a save of their own.
class LeagueLists : public ArenaFixture {
protected:
    LeagueLists() { m_server.setTime(kStartTime); }

    void playAs(const std::string& save, const std::string& name) {
        joinLeague(m_server.url(), m_folder.path() / save, name);
    }
    void playAs(const std::string& name) { playAs(name, name); }

    static std::string panelRank(int place) { return fmt::format("{}: {}", textOf("your rank"), place); }

    TempFolder m_folder;
    ServerProcess m_server{m_folder.path() / "league.db"};
};

TEST_F(LeagueLists, EveryScreenShowsThePlaceThatTheListShowsAndThePrizePays) {
    // Of equal scores the earlier stands first, so the places are 1 to 4 in the order of play.
    const struct {
        const char* name;
        int kills;
        int gems;
    } players[] = {{"Ann", 3, 200}, {"Bo", 3, 150}, {"Cy", 2, 100}, {"Di", 2, 90}};

    for (int place = 1; const auto& player : players) {
        playAs(player.name);
        playRun(player.kills);
        wait(1);
        EXPECT_EQ(labelText("lblYourRank"), std::to_string(place++)) << player.name << "'s result";
        shot(fmt::format("tied-result-{}", player.name));
    }
    for (int place = 1; const auto& player : players) {
        playAs(player.name);
        openPanel();
        EXPECT_THAT(rows(), ElementsAre("3 kill\nAnn", "3 kill\nBo", "2 kill\nCy", "2 kill\nDi"));
        EXPECT_EQ(labelText("lblYourRank"), panelRank(place++)) << player.name << "'s panel";
        shot(fmt::format("tied-panel-{}", player.name));
    }

    // A minute past the league's midnight, 15:00 UTC. Server and device move together, so that
    // both take the league as finished and the next start shows its result.
    m_server.setTime("2026-03-05T15:01:00Z");
    setClock("2026-03-05T15:01:00Z");
    for (int place = 1; const auto& player : players) {
        playAs(player.name);
        EXPECT_EQ(labelText("lblYourRank"), std::to_string(place++)) << player.name << "'s league result";
        EXPECT_EQ(labelText("lblGemCount"), std::to_string(player.gems)) << player.name;
        shot(fmt::format("tied-league-result-{}", player.name));
    }
}

TEST_F(LeagueLists, EveryListShowsNamesThatItCanShow) {
    playAs("blank", "");
    playRun(1);
    // The s suffix keeps the text whole past its \0. Escape, direction mark, NUL, delete and outer
    // blanks go, the line break becomes a space, and the printable [1m stays.
    playAs("tricky", " \x1b[1mAnn\xe2\x80\xae & Bo\nCy\0\x7f\t"s);
    playRun(2);
    // A game of today's sends what the player typed.
    LeagueClient(m_server.url()).sendScore("Di%E2%81%A7%0D%0A%00", 3);

    playAs("blank", "");
    openPanel();
    shot("names-panel");
    EXPECT_THAT(rows(), ElementsAre("3 kill\nDi", "2 kill\n[1mAnn & Bo Cy", "1 kill\nPlayer"));
}

} // namespace
} // namespace zorp

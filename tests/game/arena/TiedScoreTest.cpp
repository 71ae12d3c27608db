/*
 * Lets four players with two pairs of equal scores play in turn on one server, then compares the
 * place on the run's result, on the panel and on the next day's league result, along with the gems
 * paid. The table of players gives both the order of play and the expected order, so each loop
 * simply counts the place up from 1.
 */
#include "game/arena/ArenaFixture.h"
#include "game/arena/ServerProcess.h"

namespace zorp {
namespace {

using testing::ElementsAre;

/// Several players of one zorpvale-server, each with a save of their own.
class TiedScores : public ArenaFixture {
protected:
    // Until it is set, the server's clock shows the real time.
    TiedScores() { m_server.setTime(kStartTime); }

    void playAs(const std::string& name) {
        m_options.playerName = name;
        // A save folder for each name means that playing as Ann again continues Ann's own save.
        m_options.saveFolder = m_folder.path() / name;
        connectTo(m_server.url());
        startIn(kHome);
        settle();
    }

    static std::string panelRank(int place) { return fmt::format("{}: {}", textOf("your rank"), place); }

    TempFolder m_folder;
    ServerProcess m_server{m_folder.path() / "league.db"};
};

TEST_F(TiedScores, EveryScreenShowsThePlaceThatTheListShowsAndThePrizePays) {
    // Of equal scores the earlier stands first, so the places are 1 to 4 in the order of play.
    const struct {
        const char* name;
        int kills;
        int gems;
    } players[] = {{"Ann", 3, 200}, {"Bo", 3, 150}, {"Cy", 2, 100}, {"Di", 2, 90}};

    // No later player beats an earlier one, so the place right after a run is also the final one.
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

    // 15:01 UTC is 00:01 of the next league day, nine hours ahead. The server's clock and the
    // game's are separate, so both have to be moved.
    m_server.setTime("2026-03-05T15:01:00Z");
    setClock("2026-03-05T15:01:00Z");
    for (int place = 1; const auto& player : players) {
        playAs(player.name);
        EXPECT_EQ(labelText("lblYourRank"), std::to_string(place++)) << player.name << "'s league result";
        EXPECT_EQ(labelText("lblGemCount"), std::to_string(player.gems)) << player.name;
        shot(fmt::format("tied-league-result-{}", player.name));
    }
}

} // namespace
} // namespace zorp

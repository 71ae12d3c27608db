#include "game/arena/ArenaFixture.h"
#include "game/arena/ServerProcess.h"
#include "server/LeagueClient.h"

namespace zorp {
namespace {

using testing::ElementsAre;

using namespace std::string_literals;

/// Players of one zorpvale-server under the names that they gave the game.
class PlayerNames : public ArenaFixture {
protected:
    PlayerNames() { m_server.setTime(kStartTime); }

    void playAs(const std::string& save, const std::string& name) {
        m_options.playerName = name;
        m_options.saveFolder = m_folder.path() / save;
        connectTo(m_server.url());
        startIn(kHome);
        settle();
    }

    TempFolder m_folder;
    ServerProcess m_server{m_folder.path() / "league.db"};
};

TEST_F(PlayerNames, EveryListShowsNamesThatItCanShow) {
    playAs("blank", "");
    playRun(1);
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

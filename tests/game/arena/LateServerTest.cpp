#include "game/arena/ArenaFixture.h"
#include "game/arena/ServerProcess.h"

namespace zorp {
namespace {

using testing::Contains;
using testing::Not;

/// A zorpvale-server that was away when the game started.
class LateServer : public ArenaFixture {
protected:
    LateServer() { connectTo(fmt::format("http://127.0.0.1:{}", m_port)); }

    TempFolder m_folder;
    int m_port = ServerProcess::freePort();
};

TEST_F(LateServer, IsAskedForTheTimeUntilItAnswers) {
    startIn(kHome);
    wait(30);
    EXPECT_THAT(texts(), Contains("Connecting..."));
    EXPECT_FALSE(leagueClient().m_timeReceived);
    shot("late-server-away");

    const ServerProcess server(m_folder.path() / "league.db", m_port);
    ASSERT_TRUE(waitUntil([] { return leagueClient().m_timeReceived; }, 12));
    wait(1.1);
    EXPECT_THAT(texts(), Not(Contains("Connecting...")));
    shot("late-server-back");

    // Now that the time is known, a death is no longer insured.
    killHero();
    wait(0.5);
    EXPECT_TRUE(hud().m_deadPopup);
}

} // namespace
} // namespace zorp

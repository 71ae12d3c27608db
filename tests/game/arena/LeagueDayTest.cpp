#include "game/arena/ArenaFixture.h"
#include "game/arena/ServerProcess.h"

namespace zorp {
namespace {

/// Against a zorpvale-server of the test's own, at the time of day that the test gives it.
class LeagueDay : public ArenaFixture {
protected:
    void connectAt(const std::string& time) {
        m_server.setTime(time);
        connectTo(m_server.url());
    }

    /// From a new start of the game to play, with the league's result shown if one is due.
    void startAgain() {
        restart();
        startIn(kHome);
        settle();
    }

    TempFolder m_folder;
    ServerProcess m_server{m_folder.path() / "league.db"};
};

TEST_F(LeagueDay, AResultWonJustBeforeMidnightPaysOnceHoweverOftenTheGameStarts) {
    connectAt("2026-03-05T14:50:00Z");
    startIn(kHome);
    playRun(2);
    ASSERT_EQ(labelText("lblYourRank"), "1");

    // The player stays on past the league's midnight, which is 15:00 UTC.
    m_server.setTime("2026-03-05T15:05:00Z");
    skip(15 * 60);
    const int purse = game().getGem();
    leaveArena();
    settle();
    EXPECT_EQ(resultPaid(), 200);
    for (int start = 0; start < 2; ++start) {
        startAgain();
        EXPECT_EQ(resultPaid(), 0) << "start " << start;
    }
    EXPECT_EQ(game().getGem(), purse + 200);

    // The next league pays in its turn.
    m_server.setTime("2026-03-06T09:00:00Z");
    startAgain();
    playRun(1);
    m_server.setTime("2026-03-06T15:01:00Z");
    startAgain();
    EXPECT_EQ(resultPaid(), 200);
    startAgain();
    EXPECT_EQ(resultPaid(), 0);
    EXPECT_EQ(game().getGem(), purse + 400);
}

/// The game's own league, which goes by the clock of the test.
using LeagueMonths = ArenaFixture;

TEST_F(LeagueMonths, AResultIsPaidOnTheSameDayOfTheNextMonth) {
    for (const std::string month : {"03", "04"}) {
        SCOPED_TRACE(month);
        setClock(fmt::format("2026-{}-04T05:00:00Z", month));
        restart();
        startIn(kHome);
        playRun(1);

        // 1 a.m. on the 5th in the league's time zone.
        setClock(fmt::format("2026-{}-04T16:00:00Z", month));
        const int purse = game().getGem();
        restart();
        startIn(kHome);
        settle();
        ASSERT_TRUE(isShown("lblGemCount"));
        EXPECT_EQ(game().getGem(), purse + 200);
        press(kB);
    }
}

TEST_F(LeagueMonths, AnOlderSavesDayOfTheMonthBlocksOnlyTheResultOfThatDay) {
    setClock("2026-03-04T05:00:00Z");
    restart();
    startIn(kHome);
    playRun(1);
    setClock("2026-03-04T16:00:00Z");

    // Older saves kept the day of the month on which a result was shown: today, the 5th, or another.
    for (const auto& [stored, shown] : {std::pair{5, false}, {4, true}, {6, true}, {-1, true}}) {
        store().setInt(key::kLeagueResultDay, stored);
        restart();
        startIn(kHome);
        settle();
        EXPECT_EQ(isShown("lblGemCount"), shown) << stored;
    }
    EXPECT_EQ(store().getInt(key::kLeagueResultDay), 20260304) << "the league is kept by its date";
}

} // namespace
} // namespace zorp

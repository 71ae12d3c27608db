#include "game/arena/ArenaFixture.h"
#include "game/arena/ServerProcess.h"

namespace zorp {
namespace {

using testing::Each;

/// The game against a zorpvale-server of the test's own, whose clock is right, on a device whose clock the
/// player moves.
class DeviceClock : public ArenaFixture {
protected:
    static constexpr std::array kGemsByPlace{200, 150};

    void connectAt(const std::string& time) {
        m_server->setTime(time);
        connectTo(m_server->url());
    }

    void playAs(const std::string& name) {
        m_options.playerName = name;
        m_options.saveFolder = m_folder.path() / name;
        connectTo(m_server->url());
        changeRoom();
    }

    /// As when the hero walks into another room: a new HUD asks for the league's result.
    void changeRoom() {
        startIn(kHome);
        settle();
    }

    void startAgain() {
        restart();
        changeRoom();
    }

    /// The player's place in the panel's list, from 0; -1 when the list does not show them.
    int placeInList(const std::string& name) {
        openPanel();
        const std::vector<std::string> shown = rows();
        press(kB);
        const auto found =
            std::ranges::find_if(shown, [&](const std::string& row) { return row.ends_with("\n" + name); });
        return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
    }

    TempFolder m_folder;
    std::filesystem::path m_database = m_folder.path() / "league.db";
    int m_port = ServerProcess::freePort();
    std::optional<ServerProcess> m_server{std::in_place, m_database, m_port};
};

TEST_F(DeviceClock, MovingItPaysAFinishedLeagueNoMore) {
    connectAt("2026-03-05T09:00:00Z");
    startIn(kHome);
    playRun(2);
    m_server->setTime("2026-03-05T15:01:00Z");
    skip(6 * kSecondsPerHour + kSecondsPerMinute);
    startAgain();
    ASSERT_EQ(resultPaid(), 200);
    const int purse = game().getGem();

    // Paid at each room change and at the end of each arena run.
    std::vector<int> paid;
    for (const double days : {1.0, 1.0, -3.0, 0.5, 2.0}) {
        moveDeviceClock(days * kSecondsPerDay);
        changeRoom();
        paid.push_back(resultPaid());
        playRun(1);
        leaveArena();
        settle();
        paid.push_back(resultPaid());
    }
    EXPECT_THAT(paid, Each(0));
    EXPECT_EQ(game().getGem(), purse);
}

TEST_F(DeviceClock, AFewMinutesFastAtMidnightItNeitherPaysTheLastLeagueAgainNorLosesTheNext) {
    connectAt("2026-03-04T09:00:00Z");
    startIn(kHome);
    playRun(1);
    m_server->setTime("2026-03-05T14:50:00Z");
    startAgain();
    ASSERT_EQ(resultPaid(), 200);
    playRun(3);

    // Ten minutes to the league's midnight, the device's clock runs five minutes fast.
    m_server->setTime("2026-03-05T14:57:00Z");
    skip(7 * kSecondsPerMinute);
    moveDeviceClock(5 * kSecondsPerMinute);
    changeRoom();
    const int beforeMidnight = resultPaid();
    m_server->setTime("2026-03-05T15:05:00Z");
    skip(8 * kSecondsPerMinute);
    changeRoom();
    const int afterMidnight = resultPaid();
    EXPECT_EQ(std::pair(beforeMidnight, afterMidnight), std::pair(0, 200));
}

TEST_F(DeviceClock, AKeptScoreStillGoesToTheLeagueOfItsDay) {
    connectAt("2026-03-05T09:00:00Z");
    startIn(kHome);
    enterArena();
    killAMonster();
    killAMonster();
    m_server->kill();
    m_server.reset();
    killHero();
    settle();
    leaveArena();
    ASSERT_EQ(store().getInt(key::kUnsentScore), 2);

    moveDeviceClock(kSecondsPerDay);
    m_server.emplace(m_database, m_port);
    m_server->setTime("2026-03-05T09:05:00Z");
    openPanel();
    settle();
    EXPECT_EQ(store().getInt(key::kUnsentScore), -1);
    EXPECT_THAT(rows(), testing::ElementsAre("2 kill\nPlayer"));
}

TEST_F(DeviceClock, TwoPlayersArePaidEachLeagueOnceAtThePlaceThatTheListShows) {
    const std::array<std::string, 2> players{"Ann", "Bo"};
    // Kills by day and player, never equal on a day.
    constexpr std::array<std::array<int, 2>, 3> kKills{{{3, 1}, {1, 2}, {2, 4}}};
    // Each start of the game, and each room change, comes after a move of the device's clock, in days.
    constexpr std::array kMoves{1.0, -2.0, 0.125, -0.25, 1.25, 3.0, -4.0};
    std::size_t moves = 0;

    std::map<std::string, int> owed;
    std::map<std::string, int> paid;
    for (std::size_t day = 0; day <= kKills.size(); ++day) {
        SCOPED_TRACE(day);
        m_server->setTime(fmt::format("2026-03-{:02}T03:00:00Z", 5 + day));
        for (std::size_t player = 0; player < players.size(); ++player) {
            const std::string& name = players[player];
            playAs(name);
            paid[name] += resultPaid();
            for (int visit = 0; visit < 4; ++visit) {
                moveDeviceClock(kMoves[moves++ % kMoves.size()] * kSecondsPerDay);
                visit % 2 == 0 ? startAgain() : changeRoom();
                paid[name] += resultPaid();
            }
            EXPECT_EQ(paid[name], owed[name]) << name;
            if (day < kKills.size()) {
                playRun(kKills[day][player]);
                leaveArena();
                settle();
                paid[name] += resultPaid();
            }
        }
        if (day == kKills.size())
            break;
        for (const std::string& name : players) {
            playAs(name);
            const int place = placeInList(name);
            ASSERT_GE(place, 0) << name;
            owed[name] += kGemsByPlace.at(place);
        }
    }
    EXPECT_EQ(owed, (std::map<std::string, int>{{"Ann", 200 + 150 + 150}, {"Bo", 150 + 200 + 200}}));
}

} // namespace
} // namespace zorp

/*
 * Checks the clock that the game keeps from the server's time. The server's text is UTC, the
 * league's day runs nine hours ahead of it whatever the device's zone, and between answers the
 * clock goes on with the device. Every launch here scripts the answer to /time first, since the
 * launch is what asks for it.
 */
#include "game/arena/ArenaFixture.h"

namespace zorp {
namespace {

class ServerClock : public ArenaFixture {
protected:
    // TZ belongs to the whole process, so the tests that follow would inherit the last zone. If it
    // was unset before, it is unset again.
    ~ServerClock() override { setZone(m_usualZone ? m_usualZone->c_str() : nullptr); }

    static void setZone(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    void launchWithTime(std::string body, int status = 200) {
        m_server.answer("/time", std::move(body), status);
        connectTo(m_server.url());
        launch();
        settle();
    }

    ScriptedServer m_server;
    // Kept as a copy, because a later setenv may change the text that getenv pointed to.
    std::optional<std::string> m_usualZone =
        std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

TEST_F(ServerClock, TheLeaguesDayIsNineHoursAheadInEveryTimeZone) {
    for (const char* zone : {"UTC0", "KST-9", "EST5EDT,M3.2.0,M11.1.0"}) {
        SCOPED_TRACE(zone);
        setZone(zone);
        // 15:00 plus nine hours is midnight, the very start of May 1, so the whole day is left. A
        // minute earlier it is 23:59 on April 30, with 60 seconds to go.
        launchWithTime("2019-04-30 15:00:00");
        const ServerManager& clock = leagueClient();
        EXPECT_EQ(std::tuple(clock.getYear(), clock.getMonth(), clock.getDay()), std::tuple(2019, 5, 1));
        EXPECT_EQ(std::tuple(clock.getYesterdayMonth(), clock.getYesterdayDay()), std::tuple(4, 30));
        EXPECT_NEAR(clock.secondsLeftToday(), kSecondsPerDay, 1);

        launchWithTime("2019-04-30 14:59:00");
        EXPECT_EQ(leagueClient().getDay(), 30);
        EXPECT_NEAR(leagueClient().secondsLeftToday(), 60, 1);
    }
}

TEST_F(ServerClock, ItRunsOnWithTheDeviceAndItsDayWithIt) {
    setZone("UTC0");
    launchWithTime("2019-03-31 14:15:00");
    const double synced = leagueClient().getCurrentTime();
    // The nine hours are already in getCurrentTime(): 14:15 comes back as 23:15.
    EXPECT_NEAR(synced, drive::parseTime("2019-03-31T23:15:00Z"), 1);
    EXPECT_EQ(leagueClient().getDay(), 31);
    // 23:15 plus 75 minutes is 00:30 on April 1, so half an hour of the new day is gone.
    skip(75 * 60);
    EXPECT_EQ(leagueClient().getCurrentTime() - synced, 75 * 60);
    EXPECT_EQ(std::tuple(leagueClient().getMonth(), leagueClient().getDay()), std::tuple(4, 1));
    EXPECT_EQ(std::tuple(leagueClient().getYesterdayMonth(), leagueClient().getYesterdayDay()),
              std::tuple(3, 31));
    EXPECT_NEAR(leagueClient().secondsLeftToday(), kSecondsPerDay - 30 * 60, 1);
}

TEST_F(ServerClock, WithoutAGoodAnswerItReadsWhatAnHonestServerWouldHaveSaid) {
    setZone("KST-9");
    setClock("2026-03-05T20:15:00Z");
    launchWithTime("2026-03-05 20:15:00");
    ASSERT_TRUE(leagueClient().m_timeReceived);
    const double honest = leagueClient().getCurrentTime();

    // The first answer has a good text but a failing status, the second a good status but no time
    // of day. Both say 2019, so believing either would put the clock years off.
    for (const auto& [body, status] : {std::pair{"2019-03-05 20:15:00", 503}, {"2019-03-05", 200}}) {
        launchWithTime(body, status);
        EXPECT_FALSE(leagueClient().m_timeReceived) << body;
        EXPECT_NEAR(leagueClient().getCurrentTime(), honest, 2) << body;
        EXPECT_EQ(leagueClient().getDay(), 6) << body;
    }
}

} // namespace
} // namespace zorp

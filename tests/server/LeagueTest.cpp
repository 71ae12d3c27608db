/*
 * The daily league is tested by moving the fixture's clock, now, and comparing the server's
 * answers. A score enters the league of the current day, and its rank there can be asked for as a
 * result during the next day and no longer. Ranks start at 0, and a rank asked without a player is
 * the number of higher scores. Some tests restart the server on the same database to apply options
 * or to show what was kept.
 */
#include "server/ServerFixture.h"

#include <algorithm>
#include <random>
#include <span>

namespace {

using League = ServerFixture;

constexpr std::size_t kTopTen = 10;

TEST_F(League, TellsTheTimeInUtc) {
    // The league's midnight is 15:00 UTC. Six hours earlier is 09:00, and 61.9 seconds more give
    // 09:01:01, with the fraction cut off.
    now = kLeagueMidnight - 6 * kHour + 61.9;
    EXPECT_EQ(client.get("/time"), "2026-03-05 09:01:01");
}

TEST_F(League, KeepsEachPlayersBestRunAndPutsTheEarlierOfEqualScoresFirst) {
    EXPECT_EQ(client.sendScore("Ann", 5, 1), kStored);
    EXPECT_EQ(client.sendScore("Bo", 9, 2), kStored);
    // Ann reaches 9 after Bo and stands behind him. Bo's second 9 is no improvement and leaves his
    // weapon at 2, and Ann's 0 is ignored, though both are acknowledged.
    EXPECT_EQ(client.sendScore("Ann", 9, 3), kStored);
    EXPECT_EQ(client.sendScore("Bo", 9, 4), kStored);
    EXPECT_EQ(client.sendScore("Ann", 0, 5), kStored);

    EXPECT_EQ(client.topTen(), R"([{"name":"Bo","score":9,"weapon":2},{"name":"Ann","score":9,"weapon":3}])");
    EXPECT_EQ(client.myRank(9), rankAnswer(0));
    EXPECT_EQ(client.myRank(0), rankAnswer(2));
}

TEST_F(League, TurnsOverAtMidnightNineHoursEastAndRemembersOnlyYesterdaysResult) {
    client.sendScore("Ann", 5);
    // Half a second before the turn, Bo still joins Ann's league, and there is no result yet.
    now = kLeagueMidnight + kDay - 0.5;
    client.sendScore("Bo", 7);
    EXPECT_EQ(client.myRank(0), rankAnswer(2));
    EXPECT_EQ(client.leagueResult("Ann"), errorAnswer("result not found"));

    // The new league begins exactly at midnight. Until somebody scores in it, the top ten and the
    // rank have different errors.
    now = kLeagueMidnight + kDay;
    EXPECT_EQ(client.topTen(), errorAnswer("score not found"));
    EXPECT_EQ(client.myRank(0), errorAnswer("league not found"));
    // Opening today's league must not disturb yesterday's results.
    client.sendScore("Cy", 8);
    EXPECT_EQ(client.leagueResult("Bo"), rankAnswer(0));
    EXPECT_EQ(client.leagueResult("Ann"), rankAnswer(1));
    EXPECT_EQ(client.leagueResult("Cy"), errorAnswer("result not found"));

    now = kLeagueMidnight + 2 * kDay;
    EXPECT_EQ(client.leagueResult("Ann"), errorAnswer("result not found"));
    EXPECT_EQ(client.leagueResult("Cy"), rankAnswer(0));
}

TEST_F(League, RanksACrowdAsASortedListWould) {
    struct Entry {
        std::string name;
        int score;
    };
    // Few scores, so that ties run long and players leave from the middle of them.
    constexpr std::array kScores = {0, 1, 15, 16, 255, 256, 5903, 5904, 9998, 9999};
    std::vector<Entry> sorted;
    // The fixed seed gives the same runs each time, so a failure can be repeated.
    std::mt19937 random(7);
    for (int run = 0; run < 300; ++run) {
        const Entry entry{fmt::format("p{}", random() % 120), kScores[random() % kScores.size()]};
        ASSERT_EQ(client.sendScore(entry.name, entry.score), kStored);
        // The model drops a player's entry only for a higher score. If one remains it is as good
        // or better, and the new run is not entered.
        std::erase_if(sorted,
                      [&](const Entry& old) { return old.name == entry.name && old.score < entry.score; });
        if (std::ranges::count(sorted, entry.name, &Entry::name) == 0)
            sorted.insert(std::ranges::upper_bound(sorted, entry.score, std::greater(), &Entry::score),
                          entry);
    }

    std::vector<std::string> rows;
    for (const Entry& entry : std::span(sorted).first(kTopTen))
        rows.push_back(fmt::format(R"({{"name":"{}","score":{},"weapon":0}})", entry.name, entry.score));
    EXPECT_EQ(client.topTen(), fmt::format("[{}]", fmt::join(rows, ",")));

    // Includes scores that nobody has, such as 2, 254 and 7000, which must rank by the higher ones
    // alone.
    for (const int score : {0, 1, 2, 16, 254, 255, 5903, 5904, 7000, 9998, 9999}) {
        const auto higher =
            std::ranges::count_if(sorted, [&](const Entry& entry) { return entry.score > score; });
        EXPECT_EQ(client.myRank(score), rankAnswer(higher)) << score;
    }
    // A player who asks of their own best is told its place among equal scores; of another score, as anyone.
    for (std::size_t place = 0; place < sorted.size(); ++place) {
        const auto& [name, score] = sorted[place];
        EXPECT_EQ(client.myRank(score, name), rankAnswer(place)) << name;
        // For a player with 9999 this asks about 10000, which is out of range and must fail alike
        // in both calls.
        EXPECT_EQ(client.myRank(score + 1, name), client.myRank(score + 1)) << name;
    }
    EXPECT_EQ(client.myRank(0, "nobody"), client.myRank(0));

    // A day later the results must repeat these places, ties included.
    now = now + kDay;
    for (std::size_t place = 0; place < sorted.size(); ++place)
        EXPECT_EQ(client.leagueResult(sorted[place].name), rankAnswer(place));
}

TEST_F(League, RefusesAForcedResultByDefault) {
    client.sendScore("Ann", 5);
    EXPECT_EQ(client.get("/forceResultLeague"), errorAnswer("forced results are not allowed"));
    // Ann's score still counts as one above 0, so the refused request left the league open.
    EXPECT_EQ(client.myRank(0), rankAnswer(1));
}

TEST_F(League, AForcedResultClosesTheLeagueAndOpensAnotherUntilMidnight) {
    // Options take effect when the server starts, hence the restart.
    options.allowForcedResult = true;
    restart();
    client.sendScore("Ann", 5);
    client.sendScore("Bo", 7);
    EXPECT_EQ(client.get("/forceResultLeague"), kStored);

    // The league stays closed after a restart, though its day is not over.
    restart();
    EXPECT_EQ(client.topTen(), errorAnswer("score not found"));
    client.sendScore("Ann", 1);
    // Still the result of the closed league, where Bo was ahead, and not of Ann's new run.
    EXPECT_EQ(client.leagueResult("Ann"), rankAnswer(1));

    // At the next turn the second league, with Ann alone in it, replaces the forced one as
    // yesterday's.
    now = now + kDay;
    EXPECT_EQ(client.leagueResult("Ann"), rankAnswer(0));
}

} // namespace

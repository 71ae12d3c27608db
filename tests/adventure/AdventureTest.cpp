// The whole game, from an empty save. The table that it prints is what content/sheets is tuned by.

#include "AdventureFixture.h"
#include "game/town/Prices.h"
#include "game/town/QuestRow.h"

namespace zorp::bot {
namespace {

/// The clock seeds every roll, so each start is another game.
struct Start {
    const char* language;
    const char* time;

    friend void PrintTo(const Start& start, std::ostream* out) { *out << start.language; }
};
constexpr Start kStarts[] = {{"en", "2026-03-05T03:00:00Z"}, {"ko", "2026-11-22T14:10:00Z"}};

class AdventureTest : public AdventureFixture, public testing::WithParamInterface<Start> {};

void expectAGoodPace(const Journal& journal) {
    EXPECT_GT(journal.playTime(), 1.5 * kSecondsPerHour);
    EXPECT_LT(journal.playTime(), 4 * kSecondsPerHour);
    for (const Journal::Step& step : journal.steps()) {
        EXPECT_LT(step.seconds, 10 * kSecondsPerMinute) << step.name;
        EXPECT_LE(step.swings, 5) << step.name;
        EXPECT_GE(step.blows.value_or(5), 5) << step.name;
    }
    EXPECT_LT(journal.deaths(), 10);

    // Two to three minutes, give or take the luck of the meteors.
    EXPECT_GE(journal.dragonFights().size(), 2);
    for (const Journal::Step& fight : journal.dragonFights())
        EXPECT_NEAR(fight.seconds, 2.5 * kSecondsPerMinute, 45) << fight.name;
}

TEST_P(AdventureTest, ANewPlayerReachesTheCredits) {
    m_options.language = GetParam().language;
    setClock(GetParam().time);
    reopen();

    Player& player = switchOn();
    player.playUntil(creditsRoll);
    fmt::print("{}", player.journal().table());
    expectAGoodPace(player.journal());
    for (const QuestRow& row : QuestRow::allOf(world().m_npcEvent))
        EXPECT_TRUE(isQuestDone(row.event()) || !row.hasLevelLimit()) << "row " << row.index();
    EXPECT_TRUE(waitUntil([] { return !creditsRoll(); }, kSecondsPerMinute));
}

INSTANTIATE_TEST_SUITE_P(In, AdventureTest, testing::ValuesIn(kStarts), testing::PrintToStringParamName());

} // namespace
} // namespace zorp::bot

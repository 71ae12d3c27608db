/*
 * Checks the league verdicts as a plain table, then drives the popup through its ranking, its info
 * page and the result of a league. The second test is one continuous story: the league stored
 * before the popup is created is the one that it names, and each later step works on what the
 * earlier one left.
 */
#include "game/arena/ArenaFixture.h"
#include "game/arena/dormant/ArenaPopup.h"
#include "game/arena/dormant/Leagues.h"

namespace zorp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(NamedLeagues, TheVerdictGoesByPlaceAndGroupSize) {
    // Places count from 0, and cases lie on both sides of a limit: the first of 9 is promoted but
    // the first of 8 is not, and the last of 11 goes down but the last of 10 does not.
    const std::tuple<int, int, std::string_view> cases[] = {
        {0, 9, "league reward promotion"}, {0, 8, "league reward normal"}, {1, 20, "league reward"},
        {1, 19, "league reward normal"},   {10, 11, "league result down"}, {9, 10, "league reward normal"}};
    for (const auto& [rank, group, verdict] : cases)
        EXPECT_EQ(verdictOf(rank, group), verdict) << rank << " of " << group;
}

using LeaguePopup = ArenaFixture;

TEST_F(LeaguePopup, ItShowsTheGroupAndPromotesUpToTheTopLeague) {
    startIn(kHome);
    store().setInt(key::kLeague, 7);
    hud().addChild(ArenaPopup::create(), 200);
    settle();
    EXPECT_EQ(labelText("lblLeague"), textOf("GRAND MASTER") + " #1");
    EXPECT_EQ(labelText("lblChallenge"), textOf("challenge arena"));
    tap("btnClose");

    // The popup below measures in seconds, so this 75 is shown as 01:15.
    leagueClient().sendArenaScore(75, 1, "id", "Zed");
    ArenaPopup* popup = hud().addChild(ArenaPopup::create(ArenaPopup::Measure::ClearSeconds), 200);
    settle();
    EXPECT_THAT(texts(need("ranking")), ElementsAre("1. Zed", "01:15"));
    shot("league-popup");
    tap("btnQuestion");
    EXPECT_THAT(texts(), Contains("x20 " + textOf("gem")));
    shot("league-popup-info");
    tap("imgBack");

    popup->showLeagueResult(0, 9);
    EXPECT_THAT(texts(), IsSupersetOf({textOf("GRAND MASTER") + " -> " + textOf("LEGENDARY"),
                                       textOf("rank") + " 1/9"}));
    shot("league-popup-result");
    // After one more first place and then a last place of 11, the current league still reads
    // LEGENDARY.
    popup->showLeagueResult(0, 9);
    popup->showLeagueResult(10, 11);
    EXPECT_EQ(HudLayer::GetCurrentLeagueText(), "LEGENDARY");
}

} // namespace
} // namespace zorp

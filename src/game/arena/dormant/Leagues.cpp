/*
 * Turns a league number into its name, and a rank within a group into the language key of its
 * reward.
 */
#include "game/arena/dormant/Leagues.h"

#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"

namespace zorp {

std::string_view leagueName(int league) {
    constexpr std::string_view kNames[kTopLeague + 1] = {
        "BEGINNER", "BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND", "MASTER", "GRAND MASTER", "LEGENDARY"};
    return league >= 0 && league <= kTopLeague ? kNames[league] : "GUESS WHO";
}

std::string_view verdictOf(int rank, int groupSize) {
    constexpr int kSmallestPromotingGroup = 9;
    constexpr int kLargestSafeGroup = 10;
    if (rank == 0 && groupSize >= kSmallestPromotingGroup)
        return kPromoted;
    // The division is whole: in a group of 30, ranks 1 and 2 land here, while below 20 no rank
    // from 0 up does.
    if (rank < groupSize / 10)
        return "league reward";
    if (groupSize > kLargestSafeGroup && rank == groupSize - 1)
        return "league result down";
    return "league reward normal";
}

std::string HudLayer::GetCurrentLeagueText() {
    return std::string(leagueName(store().getInt(key::kLeague)));
}

} // namespace zorp

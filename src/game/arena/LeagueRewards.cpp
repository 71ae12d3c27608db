#include "game/actors/Movable.h"
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/hud/Screen.h"

namespace zorp {
namespace {

constexpr int kInfoScreenTag = 7;

/// By rank, from 0. The last is for everybody further down too.
constexpr std::array<int, HudLayer::kArenaRows> kGemsByRank{200, 150, 100, 90, 80, 70, 60, 50, 40, 10};
constexpr int kLastRank = std::ssize(kGemsByRank) - 1;

} // namespace

void HudLayer::showArenaInfo() {
    Node* info = openScreen("ColosseumInfo.csb", {.roped = false, .closeBadge = true});
    info->setTag(kInfoScreenTag);
    info->setName("arenaInfo");
    setTextOf(info, "lblColosseum", "colosseum");
    setTextOf(info, "lblColosseumInfo", "league info");
    for (int rank = 0; rank <= kLastRank; ++rank) {
        Node* row = info->need(numbered("imgDescription_", rank));
        setText(row, "lblPlace", fmt::format("#{}{}", rank + 1, rank == kLastRank ? "+" : ""));
        setText(row, "lblDescription", kGemsByRank[rank]);
        changeGemToAnimation(row->need("Image_4"))->setScale(0.35f);
    }
}

void HudLayer::showLeagueResult() {
    Node* result = openScreen("LeagueResult.csb",
                              {.pausesWorld = true, .popsIn = true, .roped = false, .closeBadge = true});
    result->setName("arena");
    letScreenSettle(result);
    setText(result, "lblYourRank", clampedSum(m_leagueResultRank, 1));

    const int gems = kGemsByRank[std::clamp(m_leagueResultRank, 0, kLastRank)];
    changeGemToAnimation(setText(result, "lblGemCount", gems)->need("imgGem"));
    game().addGem(gems);
    store().setInt(key::kLeagueResultDay, leagueClient().resultLeague());
}

int ServerManager::resultLeague() const {
    return m_resultLeague == kNoDate ? getYesterdayDate() : m_resultLeague;
}

bool ServerManager::isResultPaid() const {
    // Older saves kept the day of the month on which a result was shown. Today's stands for the league
    // that finished last night; any other for none, as it may be a month old.
    const int stored = store().getInt(key::kLeagueResultDay, kNoDate);
    const int paid = isDate(stored) ? stored : stored == getDay() ? getYesterdayDate() : kNoDate;
    return paid == resultLeague();
}

} // namespace zorp

#pragma once

#include "server/Calendar.h"
#include "server/Tally.h"

#include <string>
#include <vector>

namespace server {

inline constexpr int kMaxScore = 9999;

/// An arena run, as other players may see it.
struct Run {
    std::string name;
    int score = 0;
    int weapon = 0;
};

/// Each player's best run in each league: higher scores first, and the earlier of equal ones. Places count
/// from 0. Every call belongs inside a transaction of the caller's.
class Standings {
public:
    explicit Standings(SQLite::Database& database);

    /// Does nothing unless the run beats the player's best.
    void submit(LeagueId league, const std::string& player, const Run& run);

    bool isEmpty(LeagueId league) { return top(league, 1).empty(); }
    std::vector<Run> top(LeagueId league, int count);
    std::int64_t countHigher(LeagueId league, int score);
    /// The player's place; with a score, only when their best run has that score.
    std::optional<std::int64_t> placeOf(LeagueId league, const std::string& player,
                                        std::optional<int> score = std::nullopt);

private:
    std::int64_t nextPosition(LeagueId league, int score);

    Tally m_positions;
    Query m_positionOf;
    Query m_lastPositionBetween;
    Query m_store;
    Query m_top;
};

} // namespace server

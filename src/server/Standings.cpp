/*
 * Ranks runs by one position for each entry, kept twice: in the entries table and as a key in the
 * tally. submit has to change both together, because places and counts come from the tally, while
 * lists and best scores come from the table. A smaller position is a better place.
 */
#include "server/Standings.h"

namespace server {
namespace {

// A position is one number that sorts as the standings do: the score's distance from the maximum in its high
// bits, and the order of arrival at that score in its low bits.
constexpr int kArrivalBits = 28;

// Score 9999 starts at 0 and 9998 at 1 << 28, which is 268435456. The score must lie from 0 to
// kMaxScore; a higher one would give a negative position.
constexpr std::int64_t firstPositionOf(int score) {
    return std::int64_t{kMaxScore - score} << kArrivalBits;
}

// One less than the start of the next lower score: for 9999 that is 268435455.
constexpr std::int64_t lastPositionOf(int score) {
    return firstPositionOf(score - 1) - 1;
}

constexpr int scoreAt(std::int64_t position) {
    return kMaxScore - static_cast<int>(position >> kArrivalBits);
}

// The worst position, (10000 << 28) - 1, takes 42 bits. One wider than kKeyBits would make the
// tally miscount.
static_assert(lastPositionOf(0) >> Tally::kKeyBits == 0);

} // namespace

Standings::Standings(SQLite::Database& database)
    : m_positions(database),
      m_positionOf(database, "SELECT position FROM entries WHERE league = ? AND player = ?"),
      m_lastPositionBetween(
          database, "SELECT max(position) FROM entries WHERE league = ? AND position BETWEEN ? AND ?"),
      m_store(database,
              "REPLACE INTO entries (league, player, position, name, weapon) VALUES (?, ?, ?, ?, ?)"),
      m_top(database,
            "SELECT name, position, weapon FROM entries WHERE league = ? ORDER BY position LIMIT ?") {}

void Standings::submit(LeagueId league, const std::string& player, const Run& run) {
    if (const auto best = m_positionOf.number(league, player)) {
        // An equal score keeps the old entry, and with it the earlier arrival.
        if (scoreAt(*best) >= run.score)
            return;
        // The old key must leave the tally, or the player would be counted twice.
        m_positions.erase(league, *best);
    }
    const std::int64_t position = nextPosition(league, run.score);
    m_store.run(league, player, position, run.name, run.weapon);
    m_positions.insert(league, position);
}

std::vector<Run> Standings::top(LeagueId league, int count) {
    std::vector<Run> runs;
    const auto read = [&](SQLite::Statement& row) {
        runs.push_back({.name = row.getColumn(0).getString(),
                        .score = scoreAt(row.getColumn(1).getInt64()),
                        .weapon = row.getColumn(2).getInt()});
    };
    m_top.forEachRow(read, league, count);
    return runs;
}

std::int64_t Standings::countHigher(LeagueId league, int score) {
    // All higher scores lie below this score's first position, whatever their order of arrival.
    return m_positions.countBelow(league, firstPositionOf(score));
}

std::optional<std::int64_t> Standings::placeOf(LeagueId league, const std::string& player,
                                               std::optional<int> score) {
    const auto position = m_positionOf.number(league, player);
    if (!position || (score && scoreAt(*position) != *score))
        return std::nullopt;
    // Counts only smaller positions, so the leader gets 0.
    return m_positions.countBelow(league, *position);
}

std::int64_t Standings::nextPosition(LeagueId league, int score) {
    // With no row in the range, max gives NULL, which number turns into nothing; the first arrival
    // then takes the start of the range.
    const auto last = m_lastPositionBetween.number(league, firstPositionOf(score), lastPositionOf(score));
    return last ? *last + 1 : firstPositionOf(score);
}

} // namespace server

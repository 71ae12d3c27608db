/*
 * Adds each key's change to one row for each prefix length, and counts the smaller keys by
 * summing, at each length, the siblings that come before the key's own prefix.
 */
#include "server/Tally.h"

namespace server {
namespace {

constexpr int kDigitBits = 4;
constexpr int kLevels = Tally::kKeyBits / kDigitBits;
// A remainder would leave the key's top bits outside every level.
static_assert(Tally::kKeyBits % kDigitBits == 0);

std::int64_t prefixOf(std::int64_t key, int level) {
    return key >> (level * kDigitBits);
}

} // namespace

Tally::Tally(SQLite::Database& database)
    : m_add(database, "INSERT INTO tallies VALUES (?, ?, ?, ?) "
                      "ON CONFLICT (league, level, prefix) DO UPDATE SET count = count + excluded.count"),
      m_sum(database, "SELECT sum(count) FROM tallies "
                      "WHERE league = ? AND level = ? AND prefix >= ? AND prefix < ?") {}

std::int64_t Tally::countBelow(std::int64_t league, std::int64_t key) {
    std::int64_t count = 0;
    for (int level = 0; level < kLevels; ++level) {
        // For 0x352, level 0 sums 0x350 and 0x351, level 1 sums 0x30 to 0x34 and level 2 sums 0 to
        // 2. From level 3 the range is empty, and its NULL sum counts as 0.
        const std::int64_t firstSibling = prefixOf(key, level + 1) << kDigitBits;
        count += m_sum.number(league, level, firstSibling, prefixOf(key, level)).value_or(0);
    }
    return count;
}

// A key may be erased only after it was inserted, or the counts would fall short.
void Tally::add(std::int64_t league, std::int64_t key, int change) {
    for (int level = 0; level < kLevels; ++level)
        m_add.run(league, level, prefixOf(key, level), change);
}

} // namespace server

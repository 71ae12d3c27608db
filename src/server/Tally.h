#pragma once

#include "server/Database.h"

namespace server {

/// Counts the keys of a league that lie below a given one, at a cost that does not grow with their number.
///
/// SQL's count() visits every row that it counts. This keeps a running count for each prefix of the keys'
/// hexadecimal digits instead: the keys below 0x352 are those that begin with 0 to 2, with 30 to 34, and with
/// 350 or 351, which is at most fifteen rows for each digit.
class Tally {
public:
    static constexpr int kKeyBits = 44;

    explicit Tally(SQLite::Database& database);

    void insert(std::int64_t league, std::int64_t key) { add(league, key, 1); }
    void erase(std::int64_t league, std::int64_t key) { add(league, key, -1); }
    std::int64_t countBelow(std::int64_t league, std::int64_t key);

private:
    void add(std::int64_t league, std::int64_t key, int change);

    Query m_add;
    Query m_sum;
};

} // namespace server

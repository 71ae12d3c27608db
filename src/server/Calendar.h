#pragma once

#include "server/Database.h"

namespace server {

using LeagueId = std::int64_t;

/// Says which league is being played and which finished last. A league lasts from midnight to midnight at
/// UTC+9, as the game's day does; a forced result ends it early and opens another for the rest of the day.
class Calendar {
public:
    explicit Calendar(SQLite::Database& database);

    LeagueId current(double utcSeconds);
    LeagueId lastFinished(double utcSeconds);
    void forceResult(double utcSeconds);

private:
    LeagueId latestOf(std::int64_t day);

    Query m_forcedCount;
    Query m_force;
};

} // namespace server

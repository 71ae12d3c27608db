/*
 * Turns a clock time into a league id, using the count of forced results stored for each day.
 */
#include "server/Calendar.h"

#include <cmath>

namespace server {
namespace {

constexpr double kZoneOffsetSeconds = 9 * 3600;
constexpr double kSecondsPerDay = 24 * 3600;

// A league's id is its day followed by the number of results forced earlier on that day.
constexpr std::int64_t kIdsPerDay = 1'000'000'000;

std::int64_t dayOf(double utcSeconds) {
    // 53999 seconds is still day 0, while 54000, which is 15:00 UTC, is day 1.
    return static_cast<std::int64_t>(std::floor((utcSeconds + kZoneOffsetSeconds) / kSecondsPerDay));
}

} // namespace

Calendar::Calendar(SQLite::Database& database)
    : m_forcedCount(database, "SELECT count FROM forced_results WHERE day = ?"),
      m_force(database, "INSERT INTO forced_results VALUES (?, 1) "
                        "ON CONFLICT (day) DO UPDATE SET count = count + 1") {}

LeagueId Calendar::current(double utcSeconds) {
    return latestOf(dayOf(utcSeconds));
}

LeagueId Calendar::lastFinished(double utcSeconds) {
    const LeagueId league = current(utcSeconds);
    const bool isFirstOfDay = league % kIdsPerDay == 0;
    // With two results forced on day 20000 the current id is 20000000000002 and the one before
    // ends in 1. With none forced, the last league of day 19999 is looked up.
    return isFirstOfDay ? latestOf(dayOf(utcSeconds) - 1) : league - 1;
}

void Calendar::forceResult(double utcSeconds) {
    m_force.run(dayOf(utcSeconds));
}

LeagueId Calendar::latestOf(std::int64_t day) {
    return day * kIdsPerDay + m_forcedCount.number(day).value_or(0);
}

} // namespace server

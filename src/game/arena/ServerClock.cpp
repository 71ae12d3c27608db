#include "game/arena/Answers.h"
#include "game/arena/ServerManager.h"
#include "game/core/Numbers.h"

#include <cmath>

namespace zorp {
namespace {

/// The league's day runs from midnight to midnight at UTC+9.
constexpr std::time_t kLeagueZone = std::time_t{9} * kSecondsPerHour;
constexpr int kLastDayOfAMonth = 31;
/// While the server has not told the time, it is asked again this long after each failed answer.
constexpr std::int64_t kTimeRetrySeconds = 10;

/// The device's calendar clock, which the player may set to any time.
std::time_t deviceTime() {
    return static_cast<std::time_t>(wallClock().now());
}

/// Whole seconds that truly passed, on a clock that the player cannot set and that counts through the
/// device's sleep. The time since the server told it is measured on this one, so that moving the device's
/// clock neither brings a day nearer nor puts one back.
std::int64_t deviceUptime() {
    return static_cast<std::int64_t>(uptimeClock().now());
}

/// The uptime at which the device's calendar began its current second. The server tells whole seconds, and a
/// calendar that is right ticks them with it, while the uptime's own begin anywhere in them: counted from
/// here, the seconds since the server told the time neither lose nor gain one from one start of the game to
/// the next.
double uptimeAtTheSecond() {
    const double calendar = wallClock().now();
    return uptimeClock().now() - (calendar - std::floor(calendar));
}

/// The server tells the second in which it answered, and the answer is read a moment later: by then a
/// calendar that is right may have begun the next second, which is then the one to count from. A calendar
/// that is wrong moves nothing further.
std::time_t secondOfTheAnswer(std::time_t told) {
    const auto calendar = static_cast<std::time_t>(std::floor(wallClock().now()));
    return calendar == told + 1 ? calendar : told;
}

std::int64_t secondsSince(double uptime) {
    // The clocks count whole microseconds: rounded to them first, a second that has just begun is not read as
    // the end of the one before.
    constexpr double kMicrosPerSecond = 1e6;
    const double micros = std::round((uptimeClock().now() - uptime) * kMicrosPerSecond);
    return static_cast<std::int64_t>(std::floor(micros / kMicrosPerSecond));
}

std::tm calendarOf(std::time_t seconds) {
    std::tm calendar{};
    gmtime_r(&seconds, &calendar);
    return calendar;
}

/// Saved timers hold the server's date read as a local one. It is always read as standard time, so that
/// summer time neither shortens a timer nor lengthens it.
double clockReadingAt(std::time_t utc) {
    std::tm calendar = calendarOf(utc);
    calendar.tm_isdst = 0;
    return static_cast<double>(std::mktime(&calendar) + kLeagueZone);
}

int dateOf(const std::tm& calendar) {
    constexpr int kFirstCalendarYear = 1900;
    constexpr int kMonthShift = 100;
    constexpr int kYearShift = 10000;
    return (calendar.tm_year + kFirstCalendarYear) * kYearShift + (calendar.tm_mon + 1) * kMonthShift +
           calendar.tm_mday;
}

} // namespace

void ServerManager::getHttpTime() {
    m_timeReceived = false;
    m_timeAsked = true;
    send(HttpMethod::Get, "/time", {}, handledBy(&ServerManager::onHttpRequestCompleted));
}

void ServerManager::onHttpRequestCompleted(const HttpResponse& response) {
    m_timeAsked = false;
    m_timeAnsweredAt = deviceUptime();
    log::info("time complete request http");
    if (!response.succeeded)
        return log::warning("The league server did not tell the time: {}", response.error);
    log::info("resposeData: {}", response.body);
    const std::optional<std::time_t> told = readTime(response.body);
    if (!told)
        return log::warning("The league server did not tell the time: its answer is no date");
    const std::time_t utc = secondOfTheAnswer(*told);

    m_serverTimeAtSync = clockReadingAt(utc);
    log::info("** web time: {:.0f}", m_serverTimeAtSync);
    m_today = calendarOf(utc + kLeagueZone);
    m_yesterday = calendarOf(utc + kLeagueZone - kSecondsPerDay);
    m_localTimeAtSync = uptimeAtTheSecond();
    m_timeReceived = true;
}

void ServerManager::askAgainForTheTime() {
    if (m_timeReceived || m_timeAsked || deviceUptime() - m_timeAnsweredAt < kTimeRetrySeconds)
        return;
    log::info("asking the league server for the time again");
    getHttpTime();
}

double ServerManager::getCurrentTime() const {
    if (m_serverTimeAtSync == kNeverSynced)
        return clockReadingAt(deviceTime());
    return m_serverTimeAtSync + static_cast<double>(secondsSince(m_localTimeAtSync));
}

int ServerManager::getDay() const {
    return today().tm_mday;
}

int ServerManager::getDate() const {
    return dateOf(today());
}

int ServerManager::getYesterdayDate() const {
    return dateOf(yesterday());
}

bool ServerManager::isDate(int stored) {
    return stored > kLastDayOfAMonth;
}

int ServerManager::readDate(int stored) const {
    if (isDate(stored))
        return stored;
    return stored == getDay() ? getDate() : kNoDate;
}

int ServerManager::secondsLeftToday() const {
    // The device's clock may have been put back since the clock was set.
    const auto sinceMidnight = (leagueSeconds() % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
    return kSecondsPerDay - static_cast<int>(sinceMidnight);
}

std::time_t ServerManager::leagueSeconds() const {
    if (m_serverTimeAtSync == kNeverSynced)
        return deviceTime() + kLeagueZone;
    std::tm synced = m_today;
    return timegm(&synced) + static_cast<std::time_t>(secondsSince(m_localTimeAtSync));
}

std::tm ServerManager::today() const {
    return calendarOf(leagueSeconds());
}

std::tm ServerManager::yesterday() const {
    return calendarOf(leagueSeconds() - kSecondsPerDay);
}

} // namespace zorp

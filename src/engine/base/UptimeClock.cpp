#include "engine/base/UptimeClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr double kMicrosPerSecond = 1e6;
constexpr double kNanosPerSecond = 1e9;

double deviceUptime() {
#ifdef CLOCK_BOOTTIME
    // The monotonic clock stands still while the machine sleeps; this one does not.
    if (timespec reading{}; clock_gettime(CLOCK_BOOTTIME, &reading) == 0)
        return static_cast<double>(reading.tv_sec) + static_cast<double>(reading.tv_nsec) / kNanosPerSecond;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

double UptimeClock::now() const {
    const long long microseconds = m_microseconds;
    if (microseconds != kFollowsDevice)
        return static_cast<double>(microseconds) / kMicrosPerSecond;
    return deviceUptime();
}

void UptimeClock::set(double seconds) {
    m_microseconds = std::llround(std::max(seconds, 0.0) * kMicrosPerSecond);
}

void UptimeClock::advance(double seconds) {
    set(now() + std::max(seconds, 0.0));
}

} // namespace engine

#include "engine/base/UptimeClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

constexpr double kNanosPerSecond = 1e9;
/// Far beyond any device's uptime, and within what the clock can hold.
constexpr double kLongestUptime = 253402300799;

double deviceUptime() {
#ifdef CLOCK_BOOTTIME
    // The monotonic clock stands still while the machine sleeps; this one does not.
    if (timespec reading{}; clock_gettime(CLOCK_BOOTTIME, &reading) == 0)
        return static_cast<double>(reading.tv_sec) + static_cast<double>(reading.tv_nsec) / kNanosPerSecond;
#endif
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

UptimeClock::UptimeClock() : SettableClock(&deviceUptime, kLongestUptime) {}

void UptimeClock::advance(double seconds) {
    set(now() + std::max(seconds, 0.0));
}

} // namespace engine

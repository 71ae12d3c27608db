#include "engine/base/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr double kMicrosPerSecond = 1e6;
constexpr double kEndOfYear9999 = 253402300799;

} // namespace

double WallClock::now() const {
    const long long microseconds = m_microseconds;
    if (microseconds != kFollowsDevice)
        return static_cast<double>(microseconds) / kMicrosPerSecond;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::set(double seconds) {
    m_microseconds = std::llround(std::clamp(seconds, 0.0, kEndOfYear9999) * kMicrosPerSecond);
}

void WallClock::advance(double seconds) {
    set(now() + seconds);
}

} // namespace engine

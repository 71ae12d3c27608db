/*
 * Reads the device's clock until a time is set, then returns that stored time, kept in whole
 * microseconds.
 */
#include "engine/base/SettableClock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kMicrosPerSecond = 1e6;

} // namespace

double SettableClock::now() const {
    // A single read, so that a `set` on another thread cannot fall between the test and the use.
    const long long microseconds = m_microseconds;
    if (microseconds != kFollowsDevice)
        return static_cast<double>(microseconds) / kMicrosPerSecond;
    return m_device();
}

void SettableClock::set(double seconds) {
    // The floor of 0 keeps a negative time from being stored as `kFollowsDevice`, which is -1.
    m_microseconds = std::llround(std::clamp(seconds, 0.0, m_latest) * kMicrosPerSecond);
}

} // namespace engine

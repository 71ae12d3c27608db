#pragma once

#include <atomic>

namespace engine {

/// The seconds that truly pass on the device, the hours of its sleep included. Nobody can set it, as the
/// player can set the calendar clock; it only goes forward. Any thread may read it.
class UptimeClock {
public:
    /// Seconds since some moment of the device's own, such as its start.
    double now() const;

    /// Parts the clock from the device's: from here on it moves only by `advance`.
    void set(double seconds);
    /// By that many seconds, never back.
    void advance(double seconds);

private:
    static constexpr long long kFollowsDevice = -1;
    std::atomic<long long> m_microseconds = kFollowsDevice;
};

UptimeClock& uptimeClock();

} // namespace engine

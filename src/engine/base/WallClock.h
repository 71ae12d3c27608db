#pragma once

#include <atomic>

namespace engine {

/// The device's calendar clock. Any thread may read it.
class WallClock {
public:
    /// UTC seconds since the epoch.
    double now() const;

    /// Parts the clock from the device's: from here on it moves only by `advance`.
    void set(double seconds);
    void advance(double seconds);

private:
    static constexpr long long kFollowsDevice = -1;
    std::atomic<long long> m_microseconds = kFollowsDevice;
};

WallClock& wallClock();

} // namespace engine

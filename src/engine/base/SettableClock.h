#pragma once

#include <atomic>

namespace engine {

/// Reads a clock of the device until it is set; from then on it moves only as it is told, so that the driver
/// and the tests play in a time of their own. Any thread may read it.
class SettableClock {
public:
    /// Seconds.
    double now() const;
    /// Parts the clock from the device's: from here on it moves only by `set` and by its owner's `advance`.
    void set(double seconds);

protected:
    /// `latest` bounds what it can be set to, as 0 does from below.
    SettableClock(double (*device)(), double latest) : m_device(device), m_latest(latest) {}

private:
    static constexpr long long kFollowsDevice = -1;
    double (*m_device)();
    double m_latest;
    std::atomic<long long> m_microseconds = kFollowsDevice;
};

} // namespace engine

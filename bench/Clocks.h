#pragma once

#include <ctime>

namespace bench {

inline double secondsOn(clockid_t clock) {
    constexpr double kNanosecond = 1e-9;
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * kNanosecond;
}

/// The same in every process.
inline double wallSeconds() {
    return secondsOn(CLOCK_MONOTONIC);
}

/// This thread's own time, so that a busy machine does not pass for slow code.
inline double threadSeconds() {
    return secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

} // namespace bench

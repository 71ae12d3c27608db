// Preloaded into a program, this moves its calendar clock by the seconds that the file named by
// ZORP_CLOCK_SHIFT holds, read afresh at every call, so that a test can put a server just before midnight
// and then past it. The clocks that measure intervals are left alone.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

constexpr long kNanosPerSecond = 1'000'000'000;

/// Without the C library's buffered files, which may allocate, and the clock may be read before the
/// allocator is ready.
double shiftSeconds() {
    const char* path = std::getenv("ZORP_CLOCK_SHIFT");
    if (!path)
        return 0;
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[64] = {};
    const ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    return length > 0 ? std::strtod(text, nullptr) : 0;
}

bool isCalendar(clockid_t clock) {
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
}

} // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time) {
    const int saved = errno;
    if (syscall(SYS_clock_gettime, clock, time) != 0)
        return -1;
    errno = saved;
    if (!isCalendar(clock))
        return 0;
    const double shift = shiftSeconds();
    const auto whole = static_cast<long>(std::floor(shift));
    time->tv_sec += whole;
    time->tv_nsec += std::lround((shift - static_cast<double>(whole)) * kNanosPerSecond);
    if (time->tv_nsec >= kNanosPerSecond) {
        time->tv_sec += 1;
        time->tv_nsec -= kNanosPerSecond;
    }
    return 0;
}

extern "C" time_t time(time_t* result) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (result)
        *result = now.tv_sec;
    return now.tv_sec;
}

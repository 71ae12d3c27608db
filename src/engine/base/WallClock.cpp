/*
 * Gives the settable clock the system's calendar time to follow, and the end of the year 9999 as
 * its upper bound.
 */
#include "engine/base/WallClock.h"

#include <chrono>

namespace engine {
namespace {

constexpr double kEndOfYear9999 = 253402300799;

double deviceCalendar() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

WallClock::WallClock() : SettableClock(&deviceCalendar, kEndOfYear9999) {}

} // namespace engine

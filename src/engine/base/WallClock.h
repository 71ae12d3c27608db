#pragma once

#include "engine/base/SettableClock.h"

namespace engine {

/// The device's calendar clock, in UTC seconds since the epoch.
class WallClock : public SettableClock {
public:
    WallClock();

    void advance(double seconds) { set(now() + seconds); }
};

WallClock& wallClock();

} // namespace engine

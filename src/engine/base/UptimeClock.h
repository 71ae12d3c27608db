#pragma once

#include "engine/base/SettableClock.h"

namespace engine {

/// The seconds that truly pass on the device, the hours of its sleep included, since some moment of the
/// device's own, such as its start. Nobody can set it, as the player can set the calendar clock; it only goes
/// forward.
class UptimeClock : public SettableClock {
public:
    UptimeClock();

    /// By that many seconds, never back.
    void advance(double seconds);
};

UptimeClock& uptimeClock();

} // namespace engine

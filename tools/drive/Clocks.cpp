#include "drive/Clocks.h"

#include "engine/Engine.h"

#include <atomic>

namespace drive {
namespace {

/// How far the player has moved the device's calendar away from the world's; the league reads it from its
/// own threads. It outlives a game, as a device's setting does when the game starts again.
std::atomic<double> deviceAhead = 0;

} // namespace

void setClock(double seconds) {
    const double before = worldTime();
    engine::wallClock().set(seconds);
    deviceAhead = 0;
    engine::uptimeClock().advance(worldTime() - before);
}

void passTime(double seconds) {
    engine::wallClock().advance(seconds);
    engine::uptimeClock().advance(seconds);
}

void moveDeviceClock(double seconds) {
    const double before = engine::wallClock().now();
    engine::wallClock().advance(seconds);
    // The calendar stops at its first and last days, and the league stays where it was.
    deviceAhead += engine::wallClock().now() - before;
}

double worldTime() {
    return engine::wallClock().now() - deviceAhead;
}

} // namespace drive

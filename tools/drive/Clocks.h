#pragma once

namespace drive {

// The driver's clocks. The device's calendar clock is the engine's `wallClock()`, its uptime the engine's
// `uptimeClock()`, and the game's own league keeps the time of the world, which the player's settings do not
// reach. Each starts at the device's time and moves only by these, and by frames, which pass time.

/// The device's calendar, and the world's, are at that time, in seconds since the epoch. A move forward is
/// time that passes, and the uptime moves by as much; a move back leaves the uptime, which never goes back.
void setClock(double seconds);
/// That many seconds pass for the device and the world alike.
void passTime(double seconds);
/// As the player does in the device's settings: only its calendar moves, by that many seconds either way.
void moveDeviceClock(double seconds);
/// The world's time, which the game's own league goes by.
double worldTime();

} // namespace drive

#pragma once

#include "game/core/Types.h"

#include <string_view>

namespace zorp {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

// Dice. One generator serves the whole game, so that a seed decides a whole run.

void seedRandom(long seed);
/// 0 to count - 1; 0 when there is nothing to choose from.
int randomBelow(int count);
/// Both ends included.
int randomBetween(int low, int high);

// Angles. Pi is 3.14 throughout: every shot pattern was tuned with it.

inline constexpr float kPi = 3.14f;
constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}
/// The unit vector of an angle in degrees, counter-clockwise from the right.
Vec2 headingOf(float degrees);

// Saves and sheets can hold any number; these keep the arithmetic on them defined.

/// Cut toward zero and kept within an int; 0 for what is not a number.
int truncated(double value);
int clampedSum(int a, int b);

/// The number that a text begins with; 0 when there is none.
int toInt(std::string_view text);
double toDouble(std::string_view text);

} // namespace zorp

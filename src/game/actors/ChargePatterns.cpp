/*
 * Turns one plain missile into the volley of a charged attack. A table row, chosen by weapon
 * index, says how many shots there are, how they spread, where they start and how long each waits.
 * angleOf and offsetOf work out the direction and the start of a single shot, and chargedVolley
 * combines them with the shooter's power, side and picture. No state is kept, so the same
 * arguments give the same volley.
 */
#include "game/actors/ChargePatterns.h"

#include "game/core/Numbers.h"

namespace zorp {
namespace {

/// Whether the shots fly apart, `step` degrees from one to the next, or all the same way.
enum Aim { Fan, Fixed };
/// Where they start: at the weapon, on a line across the facing, or around the weapon.
enum Start { Hand, Line, Ring };

// The rows of the table fill these fields by position, so a field added, moved or removed here
// needs the same change in the rows and in kFallback.
struct Pattern {
    int shots;
    // A share of the plain missile's power, for each shot and not for the volley as a whole.
    int powerPercent;
    float duration;
    int speed;
    int spin;
    Aim aim;
    // A Fixed ring uses this too: its shots fly parallel, but their starts are spaced around the
    // circle by it.
    float step;
    /// Added to the facing.
    float turn;
    Start start;
    /// A line's spacing, or a ring's radius.
    float size;
    /// Added to the radius with each shot.
    float growth;
    // Shot i waits i times this, so nine shots at 0.1 leave over 0.8 seconds.
    float delayStep;
    Vec2 anchor;
};

constexpr Vec2 kCentre{0.5f, 0.5f};

// clang-format off
/// By weapon index.
constexpr Pattern kPatterns[] = {
//   shots power seconds speed spin aim    step turn start size growth delay  anchor
    {3,    100,  0.2f,   100,  0,   Fan,   30,  0,   Hand, 0,   0,     0,     kCentre},     // 0
    {3,    70,   0.3f,   100,  0,   Fixed, 0,   0,   Line, 10,  0,     0,     kCentre},     // 1
    {5,    70,   0.4f,   100,  300, Fan,   36,  0,   Ring, 10,  0,     0,     kCentre},     // 2
    {3,    70,   0.2f,   200,  0,   Fixed, 0,   0,   Hand, 0,   0,     0.1f,  kCentre},     // 3
    {3,    70,   0.3f,   200,  360, Fixed, 0,   0,   Hand, 0,   0,     0.1f,  {0.5f, 0}},   // 4
    {4,    60,   0.3f,   150,  0,   Fixed, 0,   0,   Line, 20,  0,     0,     {0.5f, 0}},   // 5
    {7,    80,   0.3f,   200,  360, Fan,   30,  0,   Hand, 0,   0,     0,     kCentre},     // 6
    {14,   80,   0.3f,   200,  360, Fan,   50,  0,   Hand, 0,   0,     0,     kCentre},     // 7
    {5,    80,   0.3f,   200,  360, Fan,   50,  0,   Hand, 0,   0,     0.07f, kCentre},     // 8
    {7,    80,   0.3f,   150,  360, Fan,   30,  0,   Ring, 7,   10,    0,     kCentre},     // 9
    {5,    80,   0.3f,   200,  0,   Fixed, 0,   0,   Hand, 0,   0,     0.1f,  kCentre},     // 10
    {9,    90,   0.3f,   200,  180, Fixed, 0,   0,   Line, 10,  0,     0.1f,  kCentre},     // 11
    {13,   40,   0.3f,   200,  180, Fan,   30,  0,   Hand, 0,   0,     0.1f,  kCentre},     // 12
    {13,   100,  0.3f,   200,  180, Fan,   30,  0,   Ring, 7,   5,     0.1f,  kCentre},     // 13
    {13,   100,  0.3f,   200,  180, Fixed, 30,  0,   Ring, 7,   5,     0.1f,  kCentre},     // 14
    {13,   40,   0.3f,   200,  180, Fixed, 30,  0,   Ring, 15,  0,     0,     kCentre},     // 15
    {18,   40,   3.6f,   0,    360, Fan,   10,  0,   Ring, 30,  0,     0,     kCentre},     // 16
    {18,   40,   5.5f,   5,    360, Fan,   10,  0,   Ring, 10,  3,     0,     kCentre},     // 17
    {18,   100,  0.4f,   150,  360, Fan,   180, 90,  Line, 10,  0,     0,     kCentre},     // 18
    {36,   70,   0.32f,  150,  360, Fan,   5,   0,   Ring, 10,  3,     0,     {0.5f, -1}},  // 19
    {18,   70,   0.5f,   150,  0,   Fan,   20,  180, Ring, 40,  0,     0,     kCentre},     // 20
    {18,   80,   0.5f,   150,  0,   Fixed, 20,  180, Ring, 40,  0,     0,     kCentre},     // 21
    {18,   50,   0.5f,   150,  0,   Fan,   5,   -40, Ring, 40,  0,     0.07f, kCentre},     // 22
    {18,   100,  0.5f,   150,  720, Fan,   15,  180, Ring, 15,  5,     0.07f, {0, -1}},     // 23
    {18,   100,  0.5f,   150,  720, Fixed, 15,  180, Ring, 15,  5,     0.07f, {0, -1}},     // 24
};
// clang-format on

constexpr Pattern kFallback{3, 100, 0.1f, 80, 0, Fixed, 0, 0, Hand, 0, 0, 0, kCentre};

// An index below zero or past the last row gets the fallback of three shots.
const Pattern& patternOf(int weaponIndex) {
    return weaponIndex >= 0 && weaponIndex < std::ssize(kPatterns) ? kPatterns[weaponIndex] : kFallback;
}

// Centres the fan on the facing plus the turn: three shots 30 apart, facing 90, fly at 60, 90 and
// 120. A step of 180 with a turn of 90 makes 18 shots alternate between straight ahead and
// straight back, as the first gets 90 - 8.5 * 180 = -1440, which is four full circles.
float angleOf(const Pattern& pattern, int facing, int shot) {
    const float middle = (pattern.shots - 1) / 2.f;
    return facing + pattern.turn + (pattern.aim == Fan ? pattern.step * (shot - middle) : 0);
}

Vec2 offsetOf(const Pattern& pattern, int facing, int shot) {
    switch (pattern.start) {
    // The line is centred on the weapon and ignores the pattern's turn. Four shots spaced 20 start
    // at -30, -10, 10 and 30 across the facing.
    case Line: return headingOf(facing + 90) * std::trunc(pattern.size * (shot + 0.5f - pattern.shots / 2.f));
    case Ring:
        // In a fan the flight angle already advances by a step per shot, so the starts advance by
        // two: 18 shots with a step of 10 start 20 degrees apart and close the circle. With size 7
        // and growth 10 the radius runs 7, 17, 27 and so on.
        return headingOf(angleOf(pattern, facing, shot) + shot * pattern.step) *
               (pattern.size + shot * pattern.growth);
    default: return {};
    }
}

} // namespace

std::vector<Missile> chargedVolley(int weaponIndex, const Missile& plain) {
    const Pattern& pattern = patternOf(weaponIndex);
    std::vector<Missile> volley;
    volley.reserve(pattern.shots);
    // Power never drops below 1: a plain power of 1 at 40 percent would come to 0.4.
    for (int i = 0; i < pattern.shots; ++i)
        volley.push_back({.type = MissileType::Slash,
                          .power = std::max(1, truncated(1.0 * plain.power * pattern.powerPercent / 100)),
                          .duration = pattern.duration,
                          .angle = truncated(angleOf(pattern, plain.angle, i)),
                          .speed = pattern.speed,
                          .start = plain.start + offsetOf(pattern, plain.angle, i),
                          .enemySide = plain.enemySide,
                          .spriteBase = plain.spriteBase,
                          .spin = pattern.spin,
                          .delay = pattern.delayStep * i,
                          .anchor = pattern.anchor});
    return volley;
}

} // namespace zorp

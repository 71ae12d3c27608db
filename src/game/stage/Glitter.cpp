/*
 * Small helpers that give the stage's effects their random flakes, random offsets and pulsing
 * light.
 */
#include "game/stage/Glitter.h"

#include "game/core/Numbers.h"

#include <array>

namespace zorp {

std::string_view anyFlake() {
    constexpr std::array<std::string_view, 4> kFlakes{"snowFlake0.png", "snowFlake1.png", "snowFlake2.png",
                                                      "snowFlake3.png"};
    return kFlakes[randomBelow(kFlakes.size())];
}

Vec2 scatter(int reach) {
    return {randomBetween(-reach, reach - 1), randomBetween(-reach, reach - 1)};
}

void startThrobbing(Sprite* glow) {
    constexpr float kBeat = 0.2f;
    glow->setBlend(Blend::Additive);
    // Zero-length steps snap size and opacity back, and both loops last one beat, so swelling and
    // fading stay in step.
    glow->runAction(forever(scaleTo(kBeat, 1.3f), scaleTo(0, 1)));
    glow->runAction(forever(fadeOut(kBeat), fadeIn(0)));
}

} // namespace zorp

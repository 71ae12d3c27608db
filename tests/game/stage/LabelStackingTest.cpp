#include "game/stage/LabelStacking.h"

#include <gtest/gtest.h>

namespace zorp {
namespace {

constexpr Rect kSpot{0, 0, 40, 10};

LabelFlight at(Rect box, float rise, float wait) {
    return {box, rise, wait};
}

LabelFlight number(Rect box, float wait) {
    return {.box = box,
            .rise = kDamageRise,
            .wait = wait,
            .riseSeconds = kDamageRiseSeconds,
            .shownSeconds = kDamageShownSeconds,
            .ease = kDamageEase};
}

TEST(LabelStacking, ALabelGoesAboveThoseItWouldMeetAndNoHigher) {
    const struct {
        const char* what;
        LabelFlight newcomer;
        std::vector<LabelFlight> underWay;
        float lift;
    } cases[] = {
        {"alone", at(kSpot, 15, 0.2f), {}, 0},
        {"on the same spot", at(kSpot, 15, 0.2f), {at(kSpot, 15, 0.2f)}, 11},
        {"beside it", at(kSpot, 15, 0.2f), {at({41, 0, 40, 10}, 15, 0.2f)}, 0},
        {"above it already", at({0, 11, 40, 10}, 15, 0.2f), {at(kSpot, 15, 0.2f)}, 0},
        {"after it is gone", at(kSpot, 15, 0), {at(kSpot, 15, -kLabelShownSeconds)}, 0},
        {"over one that rose a little", at(kSpot, 15, 0), {at(kSpot, 15, -0.75f)}, 18.5f},
        // The slower coin over an EXP that sets off later would be caught up with.
        {"over one that catches up", at({0, 12, 40, 10}, 10, 0), {at(kSpot, 15, 0.2f)}, 3},
        {"over a pile", at(kSpot, 15, 0), {at(kSpot, 15, 0), at({0, 11, 40, 10}, 15, 0)}, 22},
        // The killing blow's number shoots up under the EXP that waits a moment; it stays above its top.
        {"over the number of the blow", at({0, 3, 40, 14}, 15, 0.2f), {number(kSpot, 0)}, 25.47f},
        {"after the number has faded", at(kSpot, 15, 0), {number(kSpot, -kDamageShownSeconds)}, 0},
        {"a number over a label on its way", number(kSpot, 0), {at(kSpot, 15, -0.5f)}, 16},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(liftAboveFlights(c.newcomer, c.underWay), c.lift, 1e-3) << c.what;
}

} // namespace
} // namespace zorp

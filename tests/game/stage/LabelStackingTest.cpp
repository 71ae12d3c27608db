/*
 * Runs shiftAmongFlights() over a table of a newcomer, the labels already flying and the lift
 * expected. A negative wait means that the label set off that long ago, and a negative lift moves
 * the newcomer down.
 */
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
            .ease = kDamageEase,
            .pullsAway = true};
}

// Stacked labels keep a gap of 1: on the same spot the lift is the height 10 + 1 = 11, and over a
// pile of two it is 22. A label that set off 0.75 seconds ago has risen 7.5 of its 15, hence 11 +
// 7.5 = 18.5; after 0.5 seconds it has risen 5, hence 16.
TEST(LabelStacking, ALabelGoesJustAboveThoseItWouldMeetOrJustUnderANumber) {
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
        // The killing blow's number shoots up from under the EXP that waits a moment, which stays under it.
        {"under the number of the blow", at({0, 3, 40, 14}, 15, 0.2f), {number(kSpot, 0)}, -2.574f},
        {"over the number when that is nearer", at({0, 20, 40, 10}, 15, 0), {number(kSpot, 0)}, 6.47f},
        {"after the number has faded", at(kSpot, 15, 0), {number(kSpot, -kDamageShownSeconds)}, 0},
        {"a number over a label on its way", number(kSpot, 0), {at(kSpot, 15, -0.5f)}, 16},
    };
    // The eased flight of a number gives fractional lifts, so they are compared with a small
    // tolerance.
    for (const auto& c : cases)
        EXPECT_NEAR(shiftAmongFlights(c.newcomer, c.underWay), c.lift, 1e-3) << c.what;
}

} // namespace
} // namespace zorp

#include "game/stage/LabelStacking.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorp {
namespace {

/// Labels one above the other keep this much air between them.
constexpr float kAir = 1;
/// A number that eases up is followed at this step in time; it moves less than a point between two looks.
constexpr float kEasedStep = 0.005f;

float heightAt(const LabelFlight& flight, float time) {
    const float share = std::clamp((time - flight.wait) / flight.riseSeconds, 0.f, 1.f);
    return flight.rise * (flight.ease == 1 ? share : std::pow(share, flight.ease));
}

bool sideBySide(const Rect& a, const Rect& b) {
    return a.right() <= b.x || b.right() <= a.x;
}

/// How far the newcomer, lifted by `lift`, must go up to stand above `other` all the while both are seen; 0
/// when they never meet.
float liftAbove(const LabelFlight& newcomer, float lift, const LabelFlight& other) {
    if (sideBySide(newcomer.box, other.box))
        return 0;
    const float from = std::max(newcomer.wait, other.wait);
    const float to = std::min(newcomer.wait + newcomer.shownSeconds, other.wait + other.shownSeconds);
    if (from >= to)
        return 0;
    // Labels move in straight lines between these moments, so the gap between two is narrowest at one of
    // them, and they meet when it closes there or between two of them; an eased number is followed step by
    // step.
    std::vector<float> moments{from, to, newcomer.wait + newcomer.riseSeconds,
                               other.wait + other.riseSeconds};
    if (newcomer.ease != 1 || other.ease != 1) {
        for (float time = from + kEasedStep; time < to; time += kEasedStep)
            moments.push_back(time);
    }
    std::erase_if(moments, [&](float time) { return time < from || time > to; });
    std::ranges::sort(moments);
    // The newcomer's bottom over the other's, and the range of it in which the two overlap.
    const auto offsetAt = [&](float time) {
        return newcomer.box.y + lift + heightAt(newcomer, time) - other.box.y - heightAt(other, time);
    };
    const float low = -newcomer.box.height, high = other.box.height;
    bool meet = false;
    float lowest = offsetAt(moments.front());
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const float here = offsetAt(moments[i]);
        const float next = i + 1 < moments.size() ? offsetAt(moments[i + 1]) : here;
        meet = meet || (std::min(here, next) < high && std::max(here, next) > low);
        lowest = std::min(lowest, here);
    }
    return meet ? high + kAir - lowest : 0;
}

} // namespace

float liftAboveFlights(const LabelFlight& newcomer, std::span<const LabelFlight> flights) {
    float lift = 0;
    // Going over one label may take the newcomer into another above it, so it looks again until it meets
    // none; it only ever goes up, so a pass for each label settles it.
    for (std::size_t pass = 0; pass <= flights.size(); ++pass) {
        float step = 0;
        for (const LabelFlight& other : flights)
            step = std::max(step, liftAbove(newcomer, lift, other));
        if (step == 0)
            break;
        lift += step;
    }
    return lift;
}

} // namespace zorp

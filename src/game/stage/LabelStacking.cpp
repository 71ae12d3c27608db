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

struct Meeting {
    bool meet = false;
    /// The lowest and the highest that the newcomer's bottom stands over the other's while both are seen.
    float lowest = 0;
    float highest = 0;
};

/// Whether the newcomer, moved up by `shift`, meets `other` while both are seen.
Meeting meeting(const LabelFlight& newcomer, float shift, const LabelFlight& other) {
    if (sideBySide(newcomer.box, other.box))
        return {};
    const float from = std::max(newcomer.wait, other.wait);
    const float to = std::min(newcomer.wait + newcomer.shownSeconds, other.wait + other.shownSeconds);
    // Two that never reach the same heights, however they move, need no closer look.
    const float bottom = newcomer.box.y + shift;
    if (bottom + newcomer.rise + newcomer.box.height <= other.box.y || other.box.top() + other.rise <= bottom)
        return {};
    if (from >= to)
        return {};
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
    const auto offsetAt = [&](float time) {
        return newcomer.box.y + shift + heightAt(newcomer, time) - other.box.y - heightAt(other, time);
    };
    // The range of the offset in which the two overlap.
    const float low = -newcomer.box.height, high = other.box.height;
    Meeting found{false, offsetAt(moments.front()), offsetAt(moments.front())};
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const float here = offsetAt(moments[i]);
        const float next = i + 1 < moments.size() ? offsetAt(moments[i + 1]) : here;
        found.meet = found.meet || (std::min(here, next) < high && std::max(here, next) > low);
        found.lowest = std::min(found.lowest, here);
        found.highest = std::max(found.highest, here);
    }
    return found;
}

/// How far the newcomer, moved by `shift`, must go up to stand above `other` all the while both are seen; 0
/// when they never meet.
float liftAbove(const LabelFlight& newcomer, float shift, const LabelFlight& other) {
    const Meeting met = meeting(newcomer, shift, other);
    return met.meet ? other.box.height + kAir - met.lowest : 0;
}

/// The shift, from `shift` upwards, at which the newcomer meets no flight.
float climb(const LabelFlight& newcomer, float shift, std::span<const LabelFlight> flights) {
    // Going over one label may take the newcomer into another above it, so it looks again until it meets
    // none; it only ever goes up, so a pass for each label settles it.
    for (std::size_t pass = 0; pass <= flights.size(); ++pass) {
        float step = 0;
        for (const LabelFlight& other : flights)
            step = std::max(step, liftAbove(newcomer, shift, other));
        if (step == 0)
            break;
        shift += step;
    }
    return shift;
}

} // namespace

float shiftAmongFlights(const LabelFlight& newcomer, std::span<const LabelFlight> flights) {
    float best = climb(newcomer, 0, flights);
    for (const LabelFlight& other : flights) {
        const Meeting met = other.pullsAway ? meeting(newcomer, 0, other) : Meeting{};
        if (!met.meet)
            continue;
        const float under = -newcomer.box.height - kAir - met.highest;
        const float shift = climb(newcomer, under, flights);
        if (std::abs(shift) < std::abs(best))
            best = shift;
    }
    return best;
}

} // namespace zorp

#include "game/stage/LabelStacking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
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

/// Two flights on the same way up that only set off at other times. Once both have, the later one gains on
/// the other for as long as both climb, since a way that slows as it goes is climbed fastest at its start:
/// the gap between them only ever grows or only ever shrinks, and is narrowest where they are first or last
/// seen together. A volley's numbers are all such flights, and there may be hundreds of them in the air.
bool apartOnlyByWaiting(const LabelFlight& a, const LabelFlight& b) {
    return a.rise == b.rise && a.riseSeconds == b.riseSeconds && a.ease == b.ease && a.ease <= 1;
}

/// The shifts of the newcomer at which it meets a flight while both are seen: those strictly between `from`
/// and `to`. Moving the newcomer moves all its heights alike, so one look at each flight serves every shift
/// that a climb tries.
struct Reach {
    float from = 0;
    float to = 0;
    bool pullsAway = false;

    bool holds(float shift) const { return shift > from && shift < to; }
};

std::optional<Reach> reachOf(const LabelFlight& newcomer, const LabelFlight& other) {
    if (sideBySide(newcomer.box, other.box))
        return {};
    const float from = std::max(newcomer.wait, other.wait);
    const float to = std::min(newcomer.wait + newcomer.shownSeconds, other.wait + other.shownSeconds);
    if (from >= to)
        return {};
    // Labels move in straight lines between these moments, so the gap between two is narrowest and widest at
    // some of them; an eased number is followed step by step.
    std::vector<float> moments{from, to, newcomer.wait + newcomer.riseSeconds,
                               other.wait + other.riseSeconds};
    if (!apartOnlyByWaiting(newcomer, other) && (newcomer.ease != 1 || other.ease != 1)) {
        for (float time = from + kEasedStep; time < to; time += kEasedStep)
            moments.push_back(time);
    }
    // How far the newcomer's bottom stands over the other's, unmoved, at its lowest and at its highest.
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (const float time : moments) {
        if (time < from || time > to)
            continue;
        const float offset = newcomer.box.y + heightAt(newcomer, time) - other.box.y - heightAt(other, time);
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    // The two overlap while that offset lies between these.
    const float low = -newcomer.box.height, high = other.box.height;
    return Reach{low - highest, high - lowest, other.pullsAway};
}

/// The shift, from `shift` upwards, at which the newcomer meets no flight.
float climb(float shift, std::span<const Reach> reaches) {
    // Going over one label may take the newcomer into another above it, so it looks again until it meets
    // none; it only ever goes up, so a pass for each label settles it.
    for (std::size_t pass = 0; pass <= reaches.size(); ++pass) {
        float over = shift;
        for (const Reach& reach : reaches) {
            if (reach.holds(shift))
                over = std::max(over, reach.to + kAir);
        }
        if (over == shift)
            break;
        shift = over;
    }
    return shift;
}

} // namespace

float shiftAmongFlights(const LabelFlight& newcomer, std::span<const LabelFlight> flights) {
    std::vector<Reach> reaches;
    reaches.reserve(flights.size());
    for (const LabelFlight& other : flights) {
        if (const std::optional<Reach> reach = reachOf(newcomer, other))
            reaches.push_back(*reach);
    }
    float best = climb(0, reaches);
    for (const Reach& reach : reaches) {
        if (!reach.pullsAway || !reach.holds(0))
            continue;
        const float shift = climb(reach.from - kAir, reaches);
        if (std::abs(shift) < std::abs(best))
            best = shift;
    }
    return best;
}

} // namespace zorp

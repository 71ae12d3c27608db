#pragma once

#include "game/core/Types.h"

#include <span>

namespace zorp {

/// A floating label waits, then fades in and rises in a straight line, and is gone a while later.
inline constexpr float kLabelRiseSeconds = 1.5f;
inline constexpr float kLabelFadeInSeconds = 0.1f;
inline constexpr float kLabelHoldSeconds = 0.5f;
inline constexpr float kLabelFadeOutSeconds = 1;
inline constexpr float kLabelShownSeconds = kLabelFadeInSeconds + kLabelHoldSeconds + kLabelFadeOutSeconds;

/// A damage number shows at once and shoots up, slowing as it goes, and fades out at the top.
inline constexpr float kDamageRise = 25;
inline constexpr float kDamageRiseSeconds = 1;
inline constexpr float kDamageEase = 0.3f;
inline constexpr float kDamageHoldSeconds = 0.7f;
inline constexpr float kDamageShownSeconds = kDamageRiseSeconds;

/// One label's way up, or a damage number's, as the room sees it.
struct LabelFlight {
    /// Where it stands until it rises.
    Rect box;
    float rise = 0;
    /// Seconds from now until it shows and rises; negative once it has.
    float wait = 0;
    float riseSeconds = kLabelRiseSeconds;
    float shownSeconds = kLabelShownSeconds;
    /// The share of the way up after a share t of the time is t to this power; 1 is a steady climb.
    float ease = 1;
    /// It shoots away from what shows after it, which may therefore stay under it; a damage number does.
    bool pullsAway = false;
};

/// How far to move a new label up, so that for as long as both are seen it stands above every label in
/// flight that it would otherwise meet, or down under a number that pulls away from it, whichever is
/// nearer. 0 when it meets none.
float shiftAmongFlights(const LabelFlight& newcomer, std::span<const LabelFlight> flights);

} // namespace zorp

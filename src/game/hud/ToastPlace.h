#pragma once

#include "game/core/Types.h"

namespace zorp {

/// Where a toast comes to rest, in the design area: above the console's lip, under the bottom rope of every
/// screen's panel and between the "B to close" badge and its mirror image, so that it covers no other text.
inline constexpr Rect kToastStrip{205, 634, 340, 70};
/// With no screen open, the menu and bag buttons are in that strip, and a toast rests above them.
inline constexpr float kAboveTheButtons = 702;
/// The top of a toast that rests in the field, two lines and all.
inline constexpr float kFieldToastTop = kAboveTheButtons + kToastStrip.height;

} // namespace zorp

#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Installs the host methods that a desktop can serve: the player's identity and the rewarded video.
void installHostActivity(const Options& options);

} // namespace desktop

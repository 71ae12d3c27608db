#pragma once

#include "bake/Oven.h"

namespace bake {

/// Turns each effect and each piece of music in content/sound into "sound/NAME.wav".
void bakeSounds(const Oven& oven);

} // namespace bake

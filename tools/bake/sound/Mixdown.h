#pragma once

#include "bake/sound/Score.h"
#include "bake/sound/Synth.h"

namespace bake {

enum class Playback { Once, Looped };

/// The whole score at its peak level, or nothing if it is silent. In a loop, what still rings at the end is
/// heard at the start, so there is no seam.
Samples mixDown(const Score& score, Playback playback);

} // namespace bake

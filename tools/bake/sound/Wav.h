#pragma once

#include "bake/sound/Synth.h"

#include <string>

namespace bake {

/// The bytes of a 16-bit mono WAV file, from samples between -1 and 1.
std::string encodeWav(const Samples& samples);

} // namespace bake

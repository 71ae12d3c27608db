#pragma once

#include "bake/sound/Instrument.h"

#include <cmath>
#include <span>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

inline size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// A note or a chord held for that long, followed by its release and its echoes.
Samples playNote(const Instrument& instrument, std::span<const int> pitches, double seconds);

} // namespace bake

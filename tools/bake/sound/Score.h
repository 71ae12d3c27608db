#pragma once

#include "bake/sound/Instrument.h"

#include <map>
#include <string>
#include <vector>

namespace bake {

using Instruments = std::map<std::string, Instrument>;

/// A note or a chord. Its start and its length count steps.
struct Note {
    const Instrument* instrument = nullptr;
    std::vector<int> pitches;
    int start = 0;
    int length = 1;
};

/// An effect or a piece of music with all its repeats written out.
struct Score {
    std::vector<Note> notes;
    int steps = 0;
    double stepSeconds = 0.05;
    /// The loudest sample, where 1 is the most that a file can hold.
    double peak = 0.5;
};

/// Reads the lines under an "effect" or "music" heading. The score points into the instruments.
Score readScore(std::span<const Line> lines, const Instruments& instruments);

} // namespace bake

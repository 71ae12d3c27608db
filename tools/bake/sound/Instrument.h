#pragma once

#include "bake/Source.h"

#include <optional>
#include <span>
#include <string_view>

namespace bake {

enum class Wave { Pulse, Triangle, Saw, Sine, Noise };

inline constexpr int kSemitonesPerOctave = 12;
/// The A above middle C, which tunes every other note.
inline constexpr int kConcertPitch = 69;
inline constexpr double kConcertHertz = 440;

/// The synthesiser's settings for one voice. Times are in seconds; pitches in semitones, with A4 at
/// `kConcertPitch`.
struct Instrument {
    struct Envelope {
        double attack = 0.002, decay = 0.1, sustain = 1, release = 0.02;
    };
    struct Slide {
        double semitones = 0, seconds = 1;
    };
    struct Vibrato {
        double semitones = 0, hertz = 0, delay = 0;
    };
    struct Echo {
        double seconds = 0, level = 0;
    };

    Wave wave = Wave::Pulse;
    double duty = 0.5;
    double volume = 1;
    Envelope envelope;
    Slide slide;
    Vibrato vibrato;
    Echo echo;
    /// How long each note of a chord has its turn; at 0 they sound together.
    double arpeggio = 0;
    double lowPass = 6000;
    double highPass = 20;
    /// What "x" plays, so that a drum's line need not name a note.
    std::optional<int> drumPitch;
};

Instrument readInstrument(std::span<const Line> settings);

/// A note such as "C4", "F#5" or "Bb2".
int readPitch(const Line& line, std::string_view note);

double readNumber(const Line& line, std::string_view word, double least, double most);

} // namespace bake

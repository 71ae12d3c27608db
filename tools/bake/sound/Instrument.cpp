/*
 * Builds an instrument from the lines of its settings and holds the readers for notes and bounded
 * numbers. Settings are applied in order, so a repeated one overrides the earlier, and one that is
 * not given keeps its default. Most settings are entries in a table that ties a word to the fields
 * it sets and their limits; wave and drum are handled apart because their values are names and
 * notes, not plain numbers.
 */
#include "bake/sound/Instrument.h"

#include <fmt/format.h>

#include <map>

namespace bake {
namespace {

// value points into the instrument given to knobsOf, so a knob must not outlive it.
struct Knob {
    double* value;
    double least, most;
};

// An attack or a release any shorter than this is heard as a click.
constexpr double kShortest = 0.001;
constexpr double kLongest = 10;

// A setting takes as many values as it has knobs, in the same order: "vibrato 0.5 6 0.2" sets
// semitones, hertz and delay.
std::map<std::string, std::vector<Knob>> knobsOf(Instrument& instrument) {
    auto& [attack, decay, sustain, release] = instrument.envelope;
    auto& vibrato = instrument.vibrato;
    return {
        {"duty", {{&instrument.duty, 0.05, 0.95}}},
        {"volume", {{&instrument.volume, 0, 1}}},
        {"envelope",
         {{&attack, kShortest, kLongest},
          {&decay, kShortest, kLongest},
          {&sustain, 0, 1},
          {&release, kShortest, kLongest}}},
        {"slide", {{&instrument.slide.semitones, -96, 96}, {&instrument.slide.seconds, kShortest, kLongest}}},
        {"vibrato", {{&vibrato.semitones, 0, 12}, {&vibrato.hertz, 0, 100}, {&vibrato.delay, 0, kLongest}}},
        {"echo", {{&instrument.echo.seconds, kShortest, 2}, {&instrument.echo.level, 0, 0.8}}},
        {"arpeggio", {{&instrument.arpeggio, kShortest, kLongest}}},
        {"lowpass", {{&instrument.lowPass, 20, 20000}}},
        {"highpass", {{&instrument.highPass, 20, 20000}}},
    };
}

Wave readWave(const Line& line, const std::string& name) {
    static const std::map<std::string, Wave> kWaves = {
        {"pulse", Wave::Pulse}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"sine", Wave::Sine},   {"noise", Wave::Noise},
    };
    if (!kWaves.contains(name))
        line.fail(fmt::format("unknown wave \"{}\"", name));
    return kWaves.at(name);
}

void applySetting(Instrument& instrument, const Line& line) {
    const auto words = line.words();
    const auto& setting = words.at(0);
    const auto expectValues = [&](size_t count) {
        if (words.size() != count + 1)
            line.fail(fmt::format("\"{}\" takes {} value(s)", setting, count));
    };

    if (setting == "wave") {
        expectValues(1);
        instrument.wave = readWave(line, words[1]);
    } else if (setting == "drum") {
        expectValues(1);
        instrument.drumPitch = readPitch(line, words[1]);
    } else {
        // The knobs are copied out because the map is a temporary that ends with this statement.
        // An unknown word makes [] add an empty list, which the next check refuses.
        const auto knobs = knobsOf(instrument)[setting];
        if (knobs.empty())
            line.fail(fmt::format("unknown setting \"{}\"", setting));
        expectValues(knobs.size());
        for (size_t i = 0; i < knobs.size(); ++i)
            *knobs[i].value = readNumber(line, words[i + 1], knobs[i].least, knobs[i].most);
    }
}

} // namespace

Instrument readInstrument(std::span<const Line> settings) {
    Instrument instrument;
    for (const Line& line : settings)
        applySetting(instrument, line);
    return instrument;
}

int readPitch(const Line& line, std::string_view note) {
    // A letter's place in this string is its distance from C in semitones, the dots being the
    // notes between.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const bool sharp = note.size() == 3 && note[1] == '#';
    const bool flat = note.size() == 3 && note[1] == 'b';
    const bool natural = note.size() == 2;
    if ((!natural && !sharp && !flat) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '9')
        line.fail(fmt::format("\"{}\" is not a note", note));
    // A4 gives 12 * 5 + 9 = 69, and Cb4 gives 60 + 0 - 1 = 59, the same as B3.
    return kSemitonesPerOctave * (note.back() - '0' + 1) + static_cast<int>(kOctave.find(note[0])) + sharp -
           flat;
}

double readNumber(const Line& line, std::string_view word, double least, double most) {
    const double value = line.toNumber(word);
    // NaN fails both comparisons, so testing for not being in range refuses it too.
    if (const bool inRange = value >= least && value <= most; !inRange)
        line.fail(fmt::format("{} is not between {} and {}", word, least, most));
    return value;
}

} // namespace bake

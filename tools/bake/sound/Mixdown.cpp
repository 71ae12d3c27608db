/*
 * Renders a score into one buffer, folds what rings past the end of a loop back onto its start,
 * and scales the result to the score's peak. Folding comes before the search for the loudest
 * sample, because it adds samples together and can raise it. An empty result stands for silence.
 */
#include "bake/sound/Mixdown.h"

#include <algorithm>
#include <tuple>

namespace bake {
namespace {

Samples playNotes(const Score& score) {
    // Music repeats itself, and synthesising each different note only once keeps the bake quick.
    std::map<std::tuple<const Instrument*, std::vector<int>, int>, Samples> played;
    Samples mix;
    for (const Note& note : score.notes) {
        Samples& sound = played[{note.instrument, note.pitches, note.length}];
        if (sound.empty())
            sound = playNote(*note.instrument, note.pitches, note.length * score.stepSeconds);
        // Counted from the start of the score, so rounding does not build up from note to note.
        const size_t start = samplesIn(note.start * score.stepSeconds);
        mix.resize(std::max(mix.size(), start + sound.size()));
        for (size_t i = 0; i < sound.size(); ++i)
            mix[start + i] += sound[i];
    }
    return mix;
}

// A long tail wraps more than once: with a length of 100, sample 250 lands on 50. A mix shorter
// than the loop is padded with silence.
void wrapTail(Samples& mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

} // namespace

Samples mixDown(const Score& score, Playback playback) {
    Samples mix = playNotes(score);
    if (playback == Playback::Looped)
        wrapTail(mix, samplesIn(score.steps * score.stepSeconds));

    float loudest = 0;
    for (const float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0)
        return {};
    for (float& sample : mix)
        sample *= static_cast<float>(score.peak) / loudest;
    return mix;
}

} // namespace bake

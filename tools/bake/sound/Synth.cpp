/*
 * Synthesises one note: an oscillator per pitch, or a single one that steps through the pitches
 * for an arpeggio, is filtered, shaped by the envelope and added to a shared buffer, and then the
 * echoes are laid over it. Phases run from 0 up to 1 and move by the advance, the part of a cycle
 * that one sample covers. The oscillator must be tuned before its first sample. Nothing here
 * limits the level, so a chord can exceed 1.
 */
#include "bake/sound/Synth.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kInaudible = 0.02;

/// What rounds off a wave's jump at phase 0, so that its overtones do not fold back as a whine.
double softenJump(double phase, double advance) {
    // Just after the jump a plain saw is at -1 and this returns nearly -1; just before it they are
    // both near 1. The difference is close to 0 on either side, which spreads the jump over two
    // samples. With an advance of 0 neither branch divides.
    if (phase < advance)
        return -std::pow(1 - phase / advance, 2);
    if (phase > 1 - advance)
        return std::pow(1 - (1 - phase) / advance, 2);
    return 0;
}

double sawAt(double phase, double advance) {
    return 2 * phase - 1 - softenJump(phase, advance);
}

class Oscillator {
public:
    explicit Oscillator(const Instrument& instrument) : m_wave(instrument.wave), m_duty(instrument.duty) {}

    void tune(double pitch) {
        constexpr double kGrainsPerCycle = 16;
        const double advance =
            kConcertHertz * std::exp2((pitch - kConcertPitch) / kSemitonesPerOctave) / kSampleRate;
        // At most half a cycle per sample keeps the two softened ranges from overlapping. Noise
        // may go up to a whole one, which a single subtraction in next() can still wrap.
        m_advance = m_wave == Wave::Noise ? std::min(advance * kGrainsPerCycle, 1.0) : std::min(advance, 0.5);
    }

    double next() {
        m_phase += m_advance;
        if (m_phase >= 1) {
            m_phase -= 1;
            // The generator starts from its default seed, so the same note comes out the same in
            // every bake.
            m_grain = 2.0 * static_cast<double>(m_random()) / std::minstd_rand::max() - 1;
        }
        switch (m_wave) {
        // Two saws, one lagging by the duty, differ by a constant between jumps. A duty of 0.25
        // gives -1.5 for a quarter of the cycle and 0.5 for the rest, which averages 0.
        case Wave::Pulse: return sawAt(m_phase, m_advance) - sawAt(laggingPhase(), m_advance);
        case Wave::Triangle: return 4 * std::abs(m_phase - 0.5) - 1;
        case Wave::Saw: return sawAt(m_phase, m_advance);
        case Wave::Sine: return std::sin(kTurn * m_phase);
        case Wave::Noise: return m_grain;
        }
        return 0;
    }

private:
    double laggingPhase() const { return m_phase - m_duty + (m_phase < m_duty ? 1 : 0); }

    Wave m_wave;
    double m_duty;
    double m_phase = 0;
    double m_advance = 0;
    double m_grain = 0;
    std::minstd_rand m_random;
};

class LowPass {
public:
    explicit LowPass(double hertz) : m_pull(1 - std::exp(-kTurn * hertz / kSampleRate)) {}

    double operator()(double sample) { return m_level += m_pull * (sample - m_level); }

private:
    double m_pull;
    double m_level = 0;
};

double loudnessAt(const Instrument::Envelope& envelope, double time, double held) {
    const auto fall = [](double progress) { return std::pow(1 - std::clamp(progress, 0.0, 1.0), 2); };
    // Attack and decay freeze when the note is let go, so the release fades from whatever level
    // was reached, without a step.
    const double pressed = std::min(time, held);
    const double attack = std::min(pressed / envelope.attack, 1.0);
    const double decay = std::lerp(envelope.sustain, 1.0, fall((pressed - envelope.attack) / envelope.decay));
    return attack * decay * fall((time - held) / envelope.release);
}

double pitchAt(const Instrument& instrument, std::span<const int> pitches, double time) {
    constexpr double kVibratoSwell = 0.15;
    const auto& slide = instrument.slide;
    const auto& vibrato = instrument.vibrato;
    // With turns of 0.05 seconds, 0.17 seconds falls in turn 3, which for three pitches is the
    // first again. The list must not be empty.
    const size_t turn = instrument.arpeggio > 0 ? static_cast<size_t>(time / instrument.arpeggio) : 0;
    const double depth = vibrato.semitones * std::clamp((time - vibrato.delay) / kVibratoSwell, 0.0, 1.0);
    return pitches[turn % pitches.size()] + slide.semitones * std::min(time / slide.seconds, 1.0) +
           depth * std::sin(kTurn * vibrato.hertz * time);
}

/// Adds one oscillator, which takes the pitches in turn.
void addTone(Samples& note, const Instrument& instrument, std::span<const int> pitches, double held) {
    constexpr size_t kSamplesPerTuning = 16;
    Oscillator oscillator(instrument);
    LowPass soften(instrument.lowPass), softenAgain(instrument.lowPass), rumble(instrument.highPass);
    for (size_t i = 0; i < note.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        if (i % kSamplesPerTuning == 0)
            oscillator.tune(pitchAt(instrument, pitches, time));
        // Two equal filters in a row cut the highs more steeply. Subtracting what a third, low one
        // lets through leaves the part above it.
        double sample = softenAgain(soften(oscillator.next()));
        sample -= rumble(sample);
        note[i] +=
            static_cast<float>(sample * instrument.volume * loudnessAt(instrument.envelope, time, held));
    }
}

Samples withEchoes(const Samples& dry, const Instrument::Echo& echo) {
    Samples wet = dry;
    size_t delay = 0;
    // Each echo copies the dry note, not the earlier echoes. A level of 0.5 gives five, the last
    // at 0.03125; the loop ends only for levels below 1.
    for (double level = echo.level; level > kInaudible; level *= echo.level) {
        delay += samplesIn(echo.seconds);
        wet.resize(delay + dry.size());
        for (size_t i = 0; i < dry.size(); ++i)
            wet[delay + i] += static_cast<float>(level) * dry[i];
    }
    return wet;
}

} // namespace

Samples playNote(const Instrument& instrument, std::span<const int> pitches, double seconds) {
    Samples note(samplesIn(seconds + instrument.envelope.release));
    if (instrument.arpeggio > 0)
        addTone(note, instrument, pitches, seconds);
    else
        for (size_t i = 0; i < pitches.size(); ++i)
            addTone(note, instrument, pitches.subspan(i, 1), seconds);
    return withEchoes(note, instrument.echo);
}

} // namespace bake

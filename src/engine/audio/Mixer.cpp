/*
 * Adds the music and the effect voices into a wide 32-bit block, then clamps the sums to 16 bits
 * on the way out. Output is built in blocks of at most 256 frames, so the scratch buffers have a
 * fixed size on the stack. Starting a sound only fills in a voice, and the next mix moves it
 * forward until it runs out and the voice is free again.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Gains are whole numbers in which 16384 stands for full volume. A sample of 1000 at half volume
// is 1000 * 8192 >> 14, or 500, and even the largest product fits in 32 bits.
constexpr int kUnityShift = 14;
constexpr int kUnity = 1 << kUnityShift;
constexpr std::int32_t kLoudest = std::numeric_limits<std::int16_t>::max();
constexpr std::int32_t kLowest = std::numeric_limits<std::int16_t>::min();

int toGain(float level) {
    return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * kUnity));
}

void addScaled(std::span<std::int32_t> into, std::span<const std::int16_t> samples, int gain) {
    for (std::size_t i = 0; i < samples.size(); ++i)
        into[i] += (samples[i] * gain) >> kUnityShift;
}

} // namespace

std::unique_ptr<MusicStream> Mixer::playMusic(std::unique_ptr<MusicStream> track, bool loop) {
    // The pause flag is left alone, so a track put on while paused waits until it is lifted.
    auto before = std::exchange(m_music, std::move(track));
    m_loops = loop;
    m_musicEnded = false;
    m_musicPosition = 0;
    return before;
}

std::unique_ptr<MusicStream> Mixer::stopMusic() {
    return playMusic(nullptr, false);
}

void Mixer::playEffect(int id, const Sound& sound, float gain, std::chrono::milliseconds now) {
    // A shared or taken voice is overwritten whole: it restarts at frame 0 and answers only to the
    // new id.
    voiceFor(sound, now) = {&sound, 0, id, gain, now, ++m_effectsStarted};
}

void Mixer::stopEffect(int id) {
    for (Voice& voice : m_voices) {
        if (voice.id == id)
            voice.sound = nullptr;
    }
}

void Mixer::stopEffects() {
    for (Voice& voice : m_voices)
        voice.sound = nullptr;
}

void Mixer::setVolumes(float music, float effects) {
    m_musicVolume = music;
    m_effectsVolume = effects;
}

void Mixer::mix(std::span<std::int16_t> out) {
    std::size_t done = 0;
    // A request for 600 frames is mixed as 256, 256 and 88; the loop ends when less than one frame
    // of room is left.
    while (const std::size_t frames = std::min(kBlockFrames, (out.size() - done) / kMixChannels)) {
        Block block{};
        addMusic(block, frames);
        for (Voice& voice : m_voices)
            addVoice(voice, block, frames);
        for (std::size_t i = 0; i < frames * kMixChannels; ++i)
            out[done + i] = static_cast<std::int16_t>(std::clamp(block[i], kLowest, kLoudest));
        done += frames * kMixChannels;
    }
    std::ranges::fill(out.subspan(done), 0);
}

Mixer::Voice& Mixer::voiceFor(const Sound& sound, std::chrono::milliseconds now) {
    // Copies of one effect that start together would add up and clip, so they share a voice.
    constexpr std::chrono::milliseconds kTogether{10};
    for (Voice& voice : m_voices) {
        if (voice.sound == &sound && now - voice.startedAt < kTogether)
            return voice;
    }
    const auto idle = std::ranges::find_if(m_voices, &Voice::idle);
    // With all voices busy, the one that was started longest ago gives way.
    return idle != m_voices.end() ? *idle : *std::ranges::min_element(m_voices, {}, &Voice::order);
}

void Mixer::addMusic(Block& block, std::size_t frames) {
    if (!playsMusic() || m_musicPaused)
        return;
    std::array<std::int16_t, kBlockFrames * kMixChannels> samples{};
    std::size_t filled = 0;
    while (filled < frames) {
        const std::size_t got = m_music->read(
            std::span(samples).subspan(filled * kMixChannels, (frames - filled) * kMixChannels));
        filled += got;
        m_musicPosition += static_cast<std::int64_t>(got);
        if (filled == frames)
            break;
        // A track with nothing in it would otherwise start over and over within one block.
        if (!m_loops || (got == 0 && m_musicPosition == 0)) {
            m_musicEnded = true;
            break;
        }
        // The loop is joined within the block: if 100 of 256 frames were left, the other 156 come
        // from the start of the track.
        m_music->seek(0);
        m_musicPosition = 0;
    }
    addScaled(block, std::span(samples).first(filled * kMixChannels), toGain(m_musicVolume));
}

void Mixer::addVoice(Voice& voice, Block& block, std::size_t frames) const {
    if (voice.idle())
        return;
    // The idle check above guarantees that at least one frame is left, so the subtraction cannot
    // wrap around.
    const std::size_t played = std::min(frames, voice.sound->frames() - voice.frame);
    const auto samples =
        std::span(voice.sound->samples).subspan(voice.frame * kMixChannels, played * kMixChannels);
    addScaled(block, samples, toGain(voice.gain * m_effectsVolume));
    voice.frame += played;
}

} // namespace engine

#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Everything is mixed as 16-bit stereo frames, left before right, at this rate.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

/// An effect, decoded whole into the mix's format.
struct Sound {
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return samples.size() / kMixChannels; }
};

/// A track that is read a block at a time, already in the mix's format.
class MusicStream {
public:
    virtual ~MusicStream() = default;

    /// Fills `samples` from the front with whole frames and returns how many. Fewer than asked means the end.
    virtual std::size_t read(std::span<std::int16_t> samples) = 0;
    /// Goes to a frame counted from the start of the track.
    virtual void seek(std::int64_t frame) = 0;
};

/// Music and 24 voices of effects, mixed into the blocks that a sound device asks for. Nothing here allocates
/// or opens a file while mixing, so it can run on the audio thread; the caller keeps the other threads out.
class Mixer {
public:
    static constexpr int kVoiceCount = 24;

    /// Returns the track that played before, to be freed away from the audio thread.
    std::unique_ptr<MusicStream> playMusic(std::unique_ptr<MusicStream> track, bool loop);
    std::unique_ptr<MusicStream> stopMusic();
    void pauseMusic(bool paused) { m_musicPaused = paused; }
    /// The frame of the track that plays next; it stays put while the music is paused.
    std::int64_t musicPosition() const { return m_musicPosition; }
    bool playsMusic() const { return m_music && !m_musicEnded; }

    /// `sound` must outlive its voice. `now` tells copies that start together from those that do not.
    void playEffect(int id, const Sound& sound, float gain, std::chrono::milliseconds now);
    void stopEffect(int id);
    void stopEffects();

    /// Levels run from 0 to 1.
    void setVolumes(float music, float effects);

    /// Fills `out`, a whole number of frames, with the mix, saturated at the edges of 16 bits.
    void mix(std::span<std::int16_t> out);

private:
    static constexpr std::size_t kBlockFrames = 256;
    using Block = std::array<std::int32_t, kBlockFrames * kMixChannels>;

    struct Voice {
        const Sound* sound = nullptr;
        std::size_t frame = 0;
        int id = 0;
        float gain = 1;
        std::chrono::milliseconds startedAt{};
        std::uint64_t order = 0;

        bool idle() const { return !sound || frame >= sound->frames(); }
    };

    Voice& voiceFor(const Sound& sound, std::chrono::milliseconds now);
    void addMusic(Block& block, std::size_t frames);
    void addVoice(Voice& voice, Block& block, std::size_t frames) const;

    std::unique_ptr<MusicStream> m_music;
    bool m_loops = false;
    bool m_musicEnded = false;
    bool m_musicPaused = false;
    std::int64_t m_musicPosition = 0;
    std::array<Voice, kVoiceCount> m_voices;
    std::uint64_t m_effectsStarted = 0;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

} // namespace engine

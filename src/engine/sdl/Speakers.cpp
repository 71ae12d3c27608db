#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"
#include "engine/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoiceCount = 24;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;
constexpr auto kNoSound = "not a playable sound";
constexpr auto kNoDevice = "no sound device";

int toMixerVolume(float level) {
    return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

class SilentSpeaker final : public Speaker {
public:
    void playMusic(const fs::path& file, bool) override { check(file); }
    void playEffect(int, const fs::path& file, float) override { check(file); }

private:
    void check(const fs::path& file) {
        if (m_checked.contains(file))
            return;
        SDL_AudioSpec format;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        sdl::require(SDL_LoadWAV(file.c_str(), &format, &samples, &length), kNoSound);
        SDL_FreeWAV(samples);
        m_checked.insert(file);
    }

    std::set<fs::path> m_checked;
};

class Mixer {
public:
    Mixer() {
        // With no change of format allowed, the conversion is the audio thread's work and not a frame's.
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0)
            sdl::fail(kNoDevice);
        Mix_AllocateChannels(kVoiceCount);
    }

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void playMusic(const fs::path& file, bool loop) {
        m_music.reset(sdl::require(Mix_LoadMUS(file.c_str()), kNoSound));
        if (Mix_PlayMusic(m_music.get(), loop ? kForever : 1) != 0)
            sdl::fail(kNoSound);
    }

    void stopMusic() { m_music.reset(); }

    double musicPosition() const { return m_music ? Mix_GetMusicPosition(m_music.get()) : 0; }

    void playEffect(int id, const fs::path& file, float gain) {
        auto& effect = m_effects[file];
        if (!effect)
            effect.reset(sdl::require(Mix_LoadWAV(file.c_str()), kNoSound));
        const int channel = channelFor(effect.get());
        m_voices[channel] = {id, gain, SDL_GetTicks64()};
        applyVolume(channel);
        Mix_PlayChannel(channel, effect.get(), 0);
    }

    void stopEffect(int id) {
        for (int channel = 0; channel < kVoiceCount; ++channel) {
            if (m_voices[channel].id == id)
                Mix_HaltChannel(channel);
        }
    }

    void pauseMusic(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    void setVolumes(float music, float effects) {
        Mix_VolumeMusic(toMixerVolume(music));
        m_effectsVolume = effects;
        for (int channel = 0; channel < kVoiceCount; ++channel)
            applyVolume(channel);
    }

private:
    struct Voice {
        int id = 0;
        float gain = 1;
        Uint64 startedAtMs = 0;
    };

    int channelFor(const Mix_Chunk* effect) const {
        // Copies of one effect that start together would add up and clip, so they share a voice.
        constexpr Uint64 kTogetherMs = 10;
        for (int channel = 0; channel < kVoiceCount; ++channel) {
            if (Mix_GetChunk(channel) == effect &&
                SDL_GetTicks64() - m_voices[channel].startedAtMs < kTogetherMs)
                return channel;
        }
        const int idle = Mix_GroupAvailable(kAllChannels);
        return idle >= 0 ? idle : std::max(Mix_GroupOldest(kAllChannels), 0);
    }

    void applyVolume(int channel) const {
        Mix_Volume(channel, toMixerVolume(m_voices[channel].gain * m_effectsVolume));
    }

    sdl::Subsystem m_audio{SDL_INIT_AUDIO, kNoDevice};
    sdl::Handle<Mix_Music, Mix_FreeMusic> m_music;
    std::map<fs::path, sdl::Handle<Mix_Chunk, Mix_FreeChunk>> m_effects;
    std::array<Voice, kVoiceCount> m_voices;
    float m_effectsVolume = 1;
};

/// A mixer that closes the device while it is suspended, because an open device costs CPU even in silence.
class RestingMixer final : public Speaker {
public:
    void playMusic(const fs::path& file, bool loop) override {
        m_track.reset();
        if (m_mixer)
            m_mixer->playMusic(file, loop);
        m_track = {file, loop};
    }

    void stopMusic() override {
        m_track.reset();
        if (m_mixer)
            m_mixer->stopMusic();
    }

    void playEffect(int id, const fs::path& file, float gain) override {
        if (m_mixer)
            m_mixer->playEffect(id, file, gain);
    }

    void stopEffect(int id) override {
        if (m_mixer)
            m_mixer->stopEffect(id);
    }

    void setPaused(bool music, bool everything) override {
        if (everything)
            rest();
        else if (!m_mixer)
            wake();
        if (m_mixer)
            m_mixer->pauseMusic(music);
    }

    void setVolumes(float music, float effects) override {
        m_musicVolume = music;
        m_effectsVolume = effects;
        if (m_mixer)
            m_mixer->setVolumes(music, effects);
    }

private:
    struct Track {
        fs::path file;
        bool loops = false;
        double position = 0;
    };

    void rest() {
        if (m_mixer && m_track)
            m_track->position = m_mixer->musicPosition();
        m_mixer.reset();
    }

    void wake() {
        try {
            m_mixer = std::make_unique<Mixer>();
            m_mixer->setVolumes(m_musicVolume, m_effectsVolume);
            if (m_track) {
                m_mixer->playMusic(m_track->file, m_track->loops);
                Mix_SetMusicPosition(m_track->position);
            }
        } catch (const std::runtime_error& error) {
            log::warning("playing in silence: {}", error.what());
        }
    }

    std::unique_ptr<Mixer> m_mixer = std::make_unique<Mixer>();
    std::optional<Track> m_track;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

} // namespace

std::unique_ptr<Speaker> makeSilentSpeaker() {
    return std::make_unique<SilentSpeaker>();
}

std::unique_ptr<Speaker> openSpeaker() {
    try {
        return std::make_unique<RestingMixer>();
    } catch (const std::runtime_error& error) {
        log::warning("playing in silence: {}", error.what());
        return makeSilentSpeaker();
    }
}

} // namespace engine

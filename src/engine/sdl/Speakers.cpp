#include "engine/audio/Mixer.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Log.h"
#include "engine/sdl/Sdl.h"
#include "engine/sdl/Wav.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr int kBufferFrames = 1024;
constexpr auto kNoDevice = "no sound device";

class SilentSpeaker final : public Speaker {
public:
    void playMusic(const fs::path& file, bool) override {
        if (!m_checked.contains(file.native()))
            openWavStream(file);
        m_checked.insert(file.native());
    }

    void playEffect(int, const fs::path& file, float) override {
        if (!m_checked.contains(file.native()))
            decodeWav(file);
        m_checked.insert(file.native());
    }

private:
    std::unordered_set<std::string> m_checked;
};

/// The open sound device, which asks the mixer for every block that it plays.
class Device {
public:
    explicit Device(Mixer& mixer) {
        SDL_AudioSpec wanted{};
        wanted.freq = kMixRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = kMixChannels;
        wanted.samples = kBufferFrames;
        wanted.callback = &Device::fill;
        wanted.userdata = &mixer;
        // With no change of format allowed, any conversion the machine needs is the audio thread's work.
        m_id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (m_id == 0)
            sdl::fail(kNoDevice);
        SDL_PauseAudioDevice(m_id, 0);
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() { SDL_CloseAudioDevice(m_id); }

    void lock() const { SDL_LockAudioDevice(m_id); }
    void unlock() const { SDL_UnlockAudioDevice(m_id); }

private:
    static void fill(void* mixer, Uint8* stream, int bytes) {
        static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(stream),
                                         static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
    }

    sdl::Subsystem m_audio{SDL_INIT_AUDIO, kNoDevice};
    SDL_AudioDeviceID m_id = 0;
};

/// Plays through the device, and closes it while everything is paused, because an open device costs CPU even
/// in silence. The mix outlives the device, so the music goes on where it was. The device is first opened
/// for the first sound, so that the first picture does not wait for it.
class MixingSpeaker final : public Speaker {
public:
    void playMusic(const fs::path& file, bool loop) override {
        auto track = openWavStream(file);
        openOnce();
        std::unique_ptr<MusicStream> before;
        change([&] { before = m_mixer.playMusic(std::move(track), loop); });
    }

    void stopMusic() override {
        std::unique_ptr<MusicStream> before;
        change([&] { before = m_mixer.stopMusic(); });
    }

    void playEffect(int id, const fs::path& file, float gain) override {
        openOnce();
        if (!m_device)
            return;
        auto effect = m_effects.find(file.native());
        if (effect == m_effects.end())
            effect = m_effects.emplace(file.native(), decodeWav(file)).first;
        const std::chrono::milliseconds now(SDL_GetTicks64());
        change([&] { m_mixer.playEffect(id, effect->second, gain, now); });
    }

    void stopEffect(int id) override {
        change([&] { m_mixer.stopEffect(id); });
    }

    void setPaused(bool music, bool everything) override {
        if (everything)
            rest();
        else if (std::exchange(m_resting, false))
            wake();
        change([&] { m_mixer.pauseMusic(music); });
    }

    void setVolumes(float music, float effects) override {
        change([&] { m_mixer.setVolumes(music, effects); });
    }

private:
    void change(const auto& what) {
        if (!m_device)
            return what();
        m_device->lock();
        what();
        m_device->unlock();
    }

    void openOnce() {
        if (!std::exchange(m_opened, true))
            wake();
    }

    void rest() {
        m_opened = true;
        m_resting = true;
        m_device.reset();
        m_mixer.stopEffects();
    }

    void wake() {
        try {
            m_device = std::make_unique<Device>(m_mixer);
        } catch (const std::runtime_error& error) {
            log::warning("playing in silence: {}", error.what());
        }
    }

    // Effects are short, and decoded once.
    std::unordered_map<std::string, Sound> m_effects;
    Mixer m_mixer;
    std::unique_ptr<Device> m_device;
    bool m_opened = false;
    bool m_resting = false;
};

} // namespace

std::unique_ptr<Speaker> makeSilentSpeaker() {
    return std::make_unique<SilentSpeaker>();
}

std::unique_ptr<Speaker> openSpeaker() {
    return std::make_unique<MixingSpeaker>();
}

} // namespace engine

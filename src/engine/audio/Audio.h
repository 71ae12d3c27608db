#pragma once

#include "engine/audio/Speaker.h"

#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>

namespace engine {

/// One looping track and any number of effects. Without a sound device everything works, in silence.
class Audio {
public:
    explicit Audio(std::unique_ptr<Speaker> speaker);

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    /// Returns an id for `stopEffect`.
    int playEffect(const std::string& file, float gain);
    /// An effect that has ended, or an id that never was one, is ignored.
    void stopEffect(int id);

    /// Volumes run from 0 to 1.
    float musicVolume() const { return m_musicVolume; }
    float effectsVolume() const { return m_effectsVolume; }
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// Holds all sound while the game is in the background.
    void setSuspended(bool suspended);

    /// Hears of every file that starts to play.
    std::function<void(const std::string& file)> onStarted;

private:
    void start(const std::string& file, const std::function<void(const std::filesystem::path&)>& play);
    void applyPauses();

    std::unique_ptr<Speaker> m_speaker;
    /// Where each file that has played was found: a fight plays several effects a frame, and looking for one
    /// asks the disk in every asset folder.
    std::unordered_map<std::string, std::filesystem::path> m_found;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    int m_lastEffectId = 0;
    bool m_musicPaused = false;
    bool m_suspended = false;
};

Audio& audio();

} // namespace engine

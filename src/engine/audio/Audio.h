#pragma once

#include <memory>
#include <string>

namespace engine {

/// One looping track and any number of effects. Without a sound device everything works, in silence.
class Audio {
public:
    Audio();
    ~Audio();

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    /// Returns an id for `stopEffect`.
    int playEffect(const std::string& file, float gain);
    /// An effect that has ended, or an id that never was one, is ignored.
    void stopEffect(int id);

    /// Volumes run from 0 to 1.
    float musicVolume() const;
    float effectsVolume() const;
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

Audio& audio();

} // namespace engine

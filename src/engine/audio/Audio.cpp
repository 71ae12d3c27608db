/*
 * Turns file names into paths and passes playback, levels and pauses to the speaker. Music and
 * effects share one route, start, which remembers found paths, reports failures instead of
 * throwing them, and announces what did start. The game's own pause and the background suspension
 * are kept apart and combined on each change, so ending one does not undo the other.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Files.h"

#include <algorithm>

namespace engine {
namespace {

float toLevel(float volume) {
    // Negative levels and NaN both fail the comparison and come out as 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio::Audio(std::unique_ptr<Speaker> speaker) : m_speaker(std::move(speaker)) {}

void Audio::playMusic(const std::string& file, bool loop) {
    start(file, [&](const auto& path) { m_speaker->playMusic(path, loop); });
    resumeMusic();
}

void Audio::stopMusic() {
    m_speaker->stopMusic();
}

void Audio::pauseMusic() {
    m_musicPaused = true;
    applyPauses();
}

void Audio::resumeMusic() {
    m_musicPaused = false;
    applyPauses();
}

int Audio::playEffect(const std::string& file, float gain) {
    // The id is used up even if the file fails to start.
    const int id = ++m_lastEffectId;
    start(file, [&](const auto& path) { m_speaker->playEffect(id, path, toLevel(gain)); });
    return id;
}

void Audio::stopEffect(int id) {
    m_speaker->stopEffect(id);
}

void Audio::setMusicVolume(float volume) {
    m_musicVolume = toLevel(volume);
    m_speaker->setVolumes(m_musicVolume, m_effectsVolume);
}

void Audio::setEffectsVolume(float volume) {
    m_effectsVolume = toLevel(volume);
    m_speaker->setVolumes(m_musicVolume, m_effectsVolume);
}

void Audio::setSuspended(bool suspended) {
    m_suspended = suspended;
    applyPauses();
}

void Audio::start(const std::string& file, const std::function<void(const std::filesystem::path&)>& play) {
    auto found = m_found.find(file);
    // Only successes are remembered, so a missing file is searched for again on each request.
    if (found == m_found.end()) {
        auto path = files().find(file);
        if (!path) {
            files().reportMissing(file);
            return;
        }
        found = m_found.emplace(file, std::move(*path)).first;
    }
    try {
        play(found->second);
    } catch (const std::runtime_error& error) {
        files().reportMissing(file, error.what());
        return;
    }
    if (onStarted)
        onStarted(file);
}

void Audio::applyPauses() {
    // Suspension holds the music as well as the effects, while a music pause leaves effects
    // running.
    m_speaker->setPaused(m_musicPaused || m_suspended, m_suspended);
}

} // namespace engine

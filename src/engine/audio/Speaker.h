#pragma once

#include <filesystem>
#include <memory>

namespace engine {

/// Where sound comes out. Playing a file that is no sound throws `std::runtime_error` with the reason.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void playEffect(int id, const std::filesystem::path& file, float gain) = 0;
    virtual void stopMusic() {}
    virtual void stopEffect(int /*id*/) {}
    virtual void setPaused(bool /*music*/, bool /*everything*/) {}
    virtual void setVolumes(float /*music*/, float /*effects*/) {}
};

/// Checks the files that it is given, and plays nothing.
std::unique_ptr<Speaker> makeSilentSpeaker();
/// The machine's sound device, opened when the first sound plays; silence when it has none.
std::unique_ptr<Speaker> openSpeaker();

} // namespace engine

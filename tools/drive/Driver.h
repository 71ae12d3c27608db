#pragma once

#include "desktop/Game.h"
#include "engine/Engine.h"
#include "engine/sdl/Offscreen.h"

namespace drive {

/// The game's fixed step: every frame of the driver moves its clock by this much.
inline constexpr double kFrameSeconds = 0.02;

/// Plays the real game without a window or a sound device, as fast as it can (docs/driver.md). The store, the
/// input and the clocks are the engine's own; the clocks move only with the frames and as drive/Clocks.h
/// says.
class Driver {
public:
    explicit Driver(const desktop::Options& options);

    bool isLaunched() const { return m_launched; }
    /// Throws `std::runtime_error` the second time.
    void launch();

    /// One frame. An HTTP answer under way is awaited first, for a second at most.
    void step();
    void wait(double seconds);
    /// With the game's own league, the world's time and the device's with it (drive/Clocks.h). A league
    /// elsewhere keeps the world's time itself, so only the device's calendar moves, as in its settings.
    void setClock(double seconds);
    /// Down, one frame, up, one frame.
    void press(engine::Key key);
    void tap(engine::Vec2 point);
    /// As when the player drags the window's edge: the game takes the new size, and the next picture has it.
    void resize(engine::Size frameSize);

    engine::Offscreen& screen();
    /// Throws `std::runtime_error` when the file cannot be written.
    void shot(const std::string& file);

    /// The sound files started since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(m_sounds, {}); }
    /// The addresses that a browser would have been given since the last call.
    std::vector<std::string> takeLinks() { return std::exchange(m_links, {}); }

private:
    std::vector<std::string> m_sounds;
    std::vector<std::string> m_links;
    bool m_hostsLeague;
    desktop::Game m_game;
    std::optional<engine::Offscreen> m_screen;
    bool m_launched = false;
};

/// Seconds since the epoch of a time such as "2026-03-05T20:15:00Z". Throws `std::runtime_error` for any
/// other text.
double parseTime(const std::string& text);

/// The node's class, without its namespace.
std::string typeOf(const engine::Node& node);

} // namespace drive

#pragma once

#include "desktop/Notices.h"
#include "drive/Clocks.h"
#include "drive/Driver.h"
#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "support/ConsoleKeys.h"

namespace zorp::monkey {

/// By `Direction`.
inline constexpr Key kArrows[] = {Key::Up, Key::Right, Key::Down, Key::Left};
inline constexpr int kFramesPerSecond = 50;

/// The game on one save, as a player has it: it can be switched off and on again, and its clock runs on.
class Handheld {
public:
    explicit Handheld(const std::filesystem::path& saveFolder, desktop::Options options = {});

    /// Starts the program again, and leaves it at the logo.
    void restart();
    /// Goes straight to a new scene.
    static void enter(GameMode mode = GameMode::Play);

    void run(int frames = 1);
    /// Down for that many frames, then up for one.
    void press(Key key, int frames = 1);
    void tap(Vec2 point);

    int frames() const { return m_frames; }
    std::function<void()> afterFrame;

private:
    desktop::Options m_options;
    std::optional<drive::Driver> m_driver;
    std::optional<desktop::Notices> m_notices;
    int m_frames = 0;
};

// Null at the logo.
inline HelloWorld* world() {
    return game().getWorld();
}
inline HudLayer* hud() {
    return game().getHudLayer();
}

/// The node and everything in it, back to front.
std::vector<Node*> nodesUnder(Node* root);

/// A number from the environment.
int setting(const char* name, int fallback);

} // namespace zorp::monkey

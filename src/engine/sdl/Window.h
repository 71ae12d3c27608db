#pragma once

#include "engine/App.h"
#include "engine/draw/Texture.h"
#include "engine/input/Input.h"

#include <functional>

namespace engine {

/// The keys that a game controller's buttons stand in for. Its cross and its A are the pad keys.
struct ControllerKeys {
    Key b = Key::None;
    Key start = Key::None;
    Key select = Key::None;
};

struct WindowOptions {
    /// Opens as large as fits the display, in the proportions of the director's frame, and not at its size.
    bool fitDisplay = false;
    ControllerKeys controllerKeys;
};

/// The game's window and its main loop.
class Window {
public:
    /// Throws `std::runtime_error` with a message for the player.
    Window(App& app, const WindowOptions& options);
    ~Window();

    void setIcon(const Bitmap& icon);

    /// Calls `step` once for each frame interval and draws, until the window is closed or the game quits.
    /// Returns the exit status.
    int run(const std::function<void()>& step);

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};

/// Shows a web address in the player's browser. Any other kind of address is refused.
void openInBrowser(const std::string& url);

} // namespace engine

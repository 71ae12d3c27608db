#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

/// What a game wants of its window.
struct WindowRequest {
    std::string title;
    int colorBits = 8;
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

/// A game, as the engine sees it.
class App {
public:
    virtual ~App() = default;

    virtual WindowRequest windowRequest() const = 0;
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    /// The window has taken another size, which `director().frameSize()` gives.
    virtual void onResize() {}
};

/// What a host does when its window takes another size, in pixels: the director learns it, then the game.
void resizeWindow(App& app, Size frameSize);

} // namespace engine

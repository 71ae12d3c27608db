#pragma once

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
};

} // namespace engine

#pragma once

#include "engine/draw/Texture.h"

namespace engine {

/// Draws frames where no window shows them, at the director's frame size. It needs no display.
class Offscreen {
public:
    /// Throws `std::runtime_error` when there is no way to draw.
    Offscreen();
    ~Offscreen();

    /// Returns the number of draw calls.
    int draw();
    /// Draws, and reads the picture back.
    Bitmap capture();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace engine

/*
 * Gives SDL surfaces an owning pointer that frees them, and declares their conversion to `Image`.
 */
#pragma once

#include "bake/art/Image.h"

#include <SDL_surface.h>

#include <memory>

namespace bake {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Image toImage(SDL_Surface& surface);

} // namespace bake

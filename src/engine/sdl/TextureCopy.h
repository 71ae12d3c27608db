#pragma once

#include "engine/draw/Canvas.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

using Renderer = std::shared_ptr<SDL_Renderer>;

/// The renderer's copy of a texture, brought up to date. It lives in `texture.uploaded`. Null when the
/// renderer cannot hold it.
SDL_Texture* copyOf(Texture& texture, const Renderer& renderer, Filter filter, bool premultiply);
/// Makes the renderer's copy before a frame draws the texture, so that the frame need not; the first frame to
/// draw it chooses its filter. Nothing when the texture has a copy already.
void copyEarly(Texture& texture, const Renderer& renderer, bool premultiply);

class OpacityMap;
/// Where the texture is opaque and where clear, read when its first copy was made and kept up with its
/// repainting, since the pixels may be gone by the time a frame asks. Null where nothing is to be left out.
const OpacityMap* opacityOf(const Texture& texture);

constexpr Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 255};
}

} // namespace engine::sdl

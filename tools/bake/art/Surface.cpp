/*
 * Copies an SDL surface into an `Image` by way of an RGBA32 copy, which is freed on return.
 */
#include "bake/art/Surface.h"

#include <SDL_error.h>

#include <stdexcept>

namespace bake {

Image toImage(SDL_Surface& surface) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw std::runtime_error(SDL_GetError());
    return generateImage(rgba->w, rgba->h, [&](int x, int y) {
        // Rows are `pitch` bytes apart, which can be more than four per pixel.
        const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Colour{pixel[0], pixel[1], pixel[2], pixel[3]};
    });
}

} // namespace bake

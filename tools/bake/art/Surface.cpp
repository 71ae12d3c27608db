#include "bake/art/Surface.h"

#include <SDL_image.h>

#include <stdexcept>

namespace bake {

Image toImage(SDL_Surface& surface) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw std::runtime_error(SDL_GetError());
    return generateImage(rgba->w, rgba->h, [&](int x, int y) {
        const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Colour{pixel[0], pixel[1], pixel[2], pixel[3]};
    });
}

std::optional<Image> Image::fromPng(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface surface(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"));
    return surface ? std::optional(toImage(*surface)) : std::nullopt;
}

std::string Image::toPng() const {
    constexpr std::size_t kRoomForHeaders = 4096;
    // SDL only reads the pixels, but has no constant surface.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Colour*>(m_pixels.data()), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32));
    std::string png(m_pixels.size() * 5 + m_height + kRoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
    png.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!saved)
        throw std::runtime_error(SDL_GetError());
    return png;
}

} // namespace bake

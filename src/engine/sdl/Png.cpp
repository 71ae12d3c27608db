#include "engine/draw/Texture.h"
#include "engine/sdl/Sdl.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

constexpr Uint32 kMaxSide = 8192;

/// Read from the header, so that a forged size is refused before anything is allocated for it.
bool hasSaneSize(std::string_view bytes) {
    constexpr std::size_t kSizeOffset = 16;
    Uint32 sides[2];
    if (bytes.size() < kSizeOffset + sizeof sides || bytes.size() > SDL_MAX_SINT32)
        return false;
    std::memcpy(sides, bytes.data() + kSizeOffset, sizeof sides);
    return SDL_SwapBE32(sides[0]) <= kMaxSide && SDL_SwapBE32(sides[1]) <= kMaxSide;
}

} // namespace

std::optional<Bitmap> decodePng(std::string_view bytes) {
    // Pictures are decoded on two threads, and the loader's first set-up must happen once.
    [[maybe_unused]] static const int loaders = IMG_Init(IMG_INIT_PNG);
    if (!hasSaneSize(bytes))
        return std::nullopt;
    const sdl::Handle<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    sdl::Surface surface(IMG_LoadPNG_RW(stream.get()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const Color*>(surface->pixels);
    return Bitmap{surface->w, surface->h, {pixels, pixels + std::ptrdiff_t{surface->w} * surface->h}};
}

void savePng(const Bitmap& bitmap, const std::string& file) {
    const sdl::Surface surface = sdl::viewOf(bitmap);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        sdl::fail("cannot write " + file);
}

} // namespace engine

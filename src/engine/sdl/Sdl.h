/*
 * Ties SDL's C objects, errors and subsystems to C++ lifetimes and exceptions: handles free what
 * they own, and `fail` and `require` turn SDL's error text into a `std::runtime_error`.
 */
#pragma once

#include "engine/draw/Texture.h"

#include <SDL.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace engine::sdl {

// The freeing function is part of the type, so a handle need not store one.
template <auto destroy>
struct Deleter {
    void operator()(auto* pointer) const { destroy(pointer); }
};

template <class T, auto destroy>
using Handle = std::unique_ptr<T, Deleter<destroy>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;

// Call it straight after the failure, before another SDL call can replace the error text.
[[noreturn]] inline void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Throws, with SDL's reason, in place of returning null.
template <class T>
T* require(T* pointer, std::string_view what) {
    if (!pointer)
        fail(what);
    return pointer;
}

/// A surface over the bitmap's own pixels, for reading only.
inline Surface viewOf(const Bitmap& bitmap) {
    // The surface borrows the pixels, so the bitmap must outlive it and keep its storage in place.
    constexpr int kBytes = sizeof(Color);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, kBytes * 8, bitmap.width * kBytes,
                                                      SDL_PIXELFORMAT_RGBA32));
}

/// Keeps some of SDL's subsystems running.
class Subsystem {
public:
    Subsystem(Uint32 flags, std::string_view whatFails) : m_flags(flags) {
        // When this throws, the destructor does not run, so SDL's count of starts and quits stays
        // even.
        if (SDL_InitSubSystem(flags) != 0)
            fail(whatFails);
    }
    ~Subsystem() { SDL_QuitSubSystem(m_flags); }
    // A copy would quit the subsystem a second time for one start.
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    Uint32 m_flags;
};

} // namespace engine::sdl

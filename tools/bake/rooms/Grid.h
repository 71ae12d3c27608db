#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace bake {

inline constexpr int kTileSize = 16;
inline constexpr int kRoomTiles = 16;
inline constexpr int kRoomPixels = kRoomTiles * kTileSize;

/// A tile of a room, counted from the top left.
struct Cell {
    int x = 0;
    int y = 0;

    Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    Cell operator-() const { return {-x, -y}; }
    auto operator<=>(const Cell&) const = default;
};

inline constexpr Cell kUp{0, -1};
inline constexpr Cell kRight{1, 0};
inline constexpr Cell kDown{0, 1};
inline constexpr Cell kLeft{-1, 0};
inline constexpr std::array kSteps{kUp, kRight, kDown, kLeft};

/// A number that looks random and depends on nothing but its arguments, so that every bake is the same.
constexpr std::uint32_t scramble(int x, int y, std::uint32_t seed) {
    std::uint32_t bits =
        seed + 0x9e3779b1u * static_cast<std::uint32_t>(x) + 0x85ebca77u * static_cast<std::uint32_t>(y);
    bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
    bits = (bits ^ (bits >> 12)) * 0x297a2d39u;
    return bits ^ (bits >> 15);
}

} // namespace bake

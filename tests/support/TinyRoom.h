#pragma once

#include "engine/draw/Texture.h"

#include <map>
#include <string>

/// What the letters of a tiny room stand for: tile ids of its layers. They all lie on floor.
struct RoomLegend {
    std::map<char, int> unit;
    std::map<char, int> deco;
    /// Bridges, which lie on wall.
    std::map<char, int> high;
    std::map<char, int> cover;
};

inline constexpr auto kTinyRoomTileset = "tinyRoomTiles.png";

/// The TMX map of a drawing in which `#` is wall, `.` floor, `@` the hero, `D` a door and `S` the arrival
/// from a save point. Blanks and empty lines are ignored. Wall fills it up to 16 by 16 tiles, right and
/// below.
std::string tinyRoomTmx(std::string_view drawing, const RoomLegend& legend);
engine::Bitmap tinyRoomTiles();

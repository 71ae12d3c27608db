#pragma once

#include "game/stage/Tiles.h"

/// The tileset of the stage-based game.
namespace zorp::tile {

// The nine pieces of a block of rock.
inline constexpr int kTopLeft = 5, kTop = 6, kTopRight = 7;
inline constexpr int kLeft = 37, kCore = 38, kRight = 39;
inline constexpr int kBottomLeft = 69, kBottom = 70, kBottomRight = 71;

inline constexpr int kLooseBlock = 34;
inline constexpr int kLedge = 130;
inline constexpr int kSpikes = 322;
inline constexpr Set kFragile{4, kTopLeft, kTop, 33, kBottom};

/// A tile without a "Type" is as open as a one-way one.
inline bool hasSolidType(const TileMap& map, int id) {
    const auto* properties = map.propertiesOf(id);
    return properties && properties->contains("Type") && properties->at("Type") != "OneWay";
}

} // namespace zorp::tile

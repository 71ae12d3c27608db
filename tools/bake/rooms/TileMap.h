#pragma once

#include "bake/rooms/Scenery.h"

namespace bake {

/// A room as the game loads it: layers of tile ids, and a tileset of its own cut from its scenery.
class TileMap {
public:
    TileMap(const Room& room, const Scenery& scenery, const Gallery& gallery);

    Image tileset() const;
    std::string tmx(const std::string& tilesetFile) const;

private:
    using Layer = std::vector<int>;

    /// The id of the picture's tile at that cell, added to the tileset if it is new; 0 when it is empty.
    int cut(const Image& picture, Cell cell);
    void placeTerrain(const Room& room, const Image& scenery, Cell cell);
    std::string surroundXml(const Room& room, const Image& surrounded, const Gallery& gallery);
    int tilesetRows() const;

    int m_rows;
    /// Tile id 1 comes first.
    std::vector<Image> m_tiles;
    Layer m_stage, m_deco, m_unit, m_high, m_cover;
    std::string m_surroundXml;
};

} // namespace bake

/*
 * Works out once, in the constructor, which symbol and which patch lie on each cell of the room
 * and its surround; later questions are lookups in that list. Both the list and at() go row by
 * row, so cells() must keep that order.
 */
#include "bake/rooms/Terrain.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kRepeatPixels = 3 * kTileSize;

} // namespace

Terrain::Terrain(const Room& room)
    : m_room(room), m_margin(room.surroundShade() ? kSurroundTiles : 0), m_seed(room.seed()) {
    for (const Cell cell : cells()) {
        // With a margin of 6, the terrain's cell (0, 2) is (-6, -4) in the room, and takes its
        // symbol from the corner (0, 0).
        const Cell inRoom = cell + Cell{-m_margin, -m_margin};
        const Cell nearest{std::clamp(inRoom.x, 0, kRoomTiles - 1),
                           std::clamp(inRoom.y, 0, room.height() - 1)};
        const Symbol& own = room.symbolAt(nearest);
        const char beneath = room.beneath(nearest);
        // Ground, rock and woods go on. A door or a lamp does not, but what it stands on does.
        const bool goesOn = inRoom == nearest || own.look.fill || own.look.dense;
        m_spots.push_back({goesOn ? &own : room.legend().find(beneath), beneath});
    }
}

std::vector<Cell> Terrain::cells() const {
    std::vector<Cell> cells;
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < columns(); ++x)
            cells.push_back({x, y});
    return cells;
}

const Terrain::Spot& Terrain::at(Cell cell) const {
    return m_spots[std::clamp(cell.y, 0, rows() - 1) * columns() + std::clamp(cell.x, 0, columns() - 1)];
}

std::uint32_t Terrain::luck(int x, int y, std::uint32_t salt) const {
    // Room pixels are counted from the room's own corner, so a surround does not change the luck
    // inside it.
    if (m_room.contains({x / kTileSize - m_margin, y / kTileSize - m_margin}))
        return scramble(x - m_margin * kTileSize, y - m_margin * kTileSize, m_seed + salt);
    return scramble(x % kRepeatPixels, y % kRepeatPixels, m_seed + salt);
}

} // namespace bake

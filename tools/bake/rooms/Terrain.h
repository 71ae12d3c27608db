#pragma once

#include "bake/rooms/Room.h"

namespace bake {

/// How far a surround reaches. The camera is not clamped, and sees five and a half tiles past the hero.
inline constexpr int kSurroundTiles = 6;

/// What is painted on each cell: the room's own grid, and round it the surround, where the room's edge
/// repeats outward. Cells and pixels count from the top left of the whole.
class Terrain {
public:
    explicit Terrain(const Room& room);

    const Room& room() const { return m_room; }
    /// The surround's width in tiles; 0 for a room without one.
    int margin() const { return m_margin; }
    int columns() const { return kRoomTiles + 2 * m_margin; }
    int rows() const { return m_room.height() + 2 * m_margin; }
    std::vector<Cell> cells() const;

    /// These two take any cell, however far out.
    const Symbol& symbolAt(Cell cell) const { return *at(cell).symbol; }
    /// Whether the patch of that key lies on the cell or runs under it.
    bool hasPatch(Cell cell, char key) const {
        return at(cell).symbol->key == key || at(cell).beneath == key;
    }

    /// The room's random number for a pixel. In the surround it repeats, so that few tiles can cover it.
    std::uint32_t luck(int x, int y, std::uint32_t salt) const;

private:
    struct Spot {
        const Symbol* symbol;
        char beneath;
    };

    const Spot& at(Cell cell) const;

    const Room& m_room;
    int m_margin;
    std::uint32_t m_seed;
    std::vector<Spot> m_spots;
};

} // namespace bake

#include "game/stage/dormant/Passages.h"

#include "game/stage/HelloWorld.h"
#include "game/stage/dormant/OldTiles.h"

namespace zorp {
namespace {

constexpr int kRowsBetweenLedges = 3;

/// The rock that lines a passage: beside its first cell, and beside its second.
struct Lining {
    int first;
    int second;
};

/// One room's half of a passage. Every cell beyond the map reads as empty, so digging ends at its rim.
struct Dig {
    /// The first of the two cells on the shared edge.
    Cell mouth;
    Cell inward;
    /// From the first cell to the second.
    Cell across;
    /// By depth.
    std::array<Lining, 2> linings;
    bool sparesTopRow = false;
};

Cell shifted(Cell cell, Cell step, int times) {
    return {cell.x + step.x * times, cell.y + step.y * times};
}

/// The cell at which the digging stopped.
Cell carve(TileLayer& rock, const Dig& dig) {
    for (int depth = 0;; ++depth) {
        const Cell first = shifted(dig.mouth, dig.inward, depth);
        const Cell second = shifted(first, dig.across, 1);
        for (const Cell cell : {first, second}) {
            if (rock.tileAt(cell) == tile::kEmpty || (dig.sparesTopRow && cell.y == 0))
                return cell;
            rock.setTile(cell, tile::kEmpty);
        }
        if (depth < std::ssize(dig.linings)) {
            rock.setTile(shifted(first, dig.across, -1), dig.linings[depth].first);
            rock.setTile(shifted(second, dig.across, 1), dig.linings[depth].second);
        }
        // The mouth of a shaft gets a ledge to stand on.
        if (depth == 0 && dig.inward.x == 0)
            rock.setTile(second, tile::kLedge);
    }
}

float middleOfShared(float lowA, float highA, float lowB, float highB) {
    return std::trunc((std::max(lowA, lowB) + std::min(highA, highB)) / 2);
}

void carveTunnel(TileMap& left, TileMap& right, bool rightIsNew) {
    const Rect a = left.boundingBox(), b = right.boundingBox();
    const float middle = middleOfShared(a.bottom(), a.top(), b.bottom(), b.top());
    const auto rowIn = [middle](const TileMap& map) {
        return static_cast<int>(map.rows() - (middle - map.y()) / kTileSize);
    };
    constexpr Cell kUp{0, -1};
    constexpr Lining kMouth{tile::kTop, tile::kBottom};
    carve(*left.layer("stage"),
          {{left.columns() - 1, rowIn(left)}, {-1, 0}, kUp, {kMouth, {tile::kTopLeft, tile::kBottomLeft}}});
    carve(*right.layer("stage"),
          {{0, rowIn(right)}, {1, 0}, kUp, {kMouth, {tile::kTopRight, tile::kBottomRight}}, rightIsNew});
}

/// A way back up, through the open space under a shaft.
void addLedges(TileLayer& rock, Cell top) {
    const auto isOpen = [&](Cell cell) {
        return rock.contains(cell) && rock.tileAt(cell) == tile::kEmpty &&
               rock.tileAt({cell.x - 1, cell.y}) == tile::kEmpty;
    };
    for (Cell cell = top; isOpen(cell); ++cell.y)
        if (cell != top && (cell.y - top.y) % kRowsBetweenLedges == 0)
            rock.setTile(cell, tile::kLedge);
}

void carveShaft(TileMap& lower, TileMap& upper, bool upperIsNew) {
    const Rect a = lower.boundingBox(), b = upper.boundingBox();
    const float middle = middleOfShared(a.left(), a.right(), b.left(), b.right());
    const auto columnIn = [middle](const TileMap& map) {
        return static_cast<int>((middle - map.x()) / kTileSize);
    };
    constexpr Cell kLeftward{-1, 0};
    constexpr Lining kMouth{tile::kLeft, tile::kRight};
    const Dig upward{{columnIn(upper), upper.rows() - 1},
                     {0, -1},
                     kLeftward,
                     {kMouth, {tile::kTopLeft, tile::kTopRight}},
                     upperIsNew};
    const Dig downward{
        {columnIn(lower), 0}, {0, 1}, kLeftward, {kMouth, {tile::kBottomLeft, tile::kBottomRight}}};
    carve(*upper.layer("stage"), upward);
    addLedges(*lower.layer("stage"), carve(*lower.layer("stage"), downward));
}

} // namespace

void carvePassage(TileMap& placed, TileMap& added, Direction side) {
    switch (side) {
    case Direction::Right: return carveTunnel(placed, added, true);
    case Direction::Left: return carveTunnel(added, placed, false);
    case Direction::Up: return carveShaft(placed, added, true);
    case Direction::Down: return carveShaft(added, placed, false);
    case Direction::None: return;
    }
}

} // namespace zorp

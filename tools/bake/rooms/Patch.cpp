#include "bake/rooms/Patch.h"

#include <algorithm>

namespace bake {
namespace {

/// Light comes from the top left.
constexpr Cell kShadowOffset{2, 3};

/// Smooth noise from -1 to 1, in thousandths. Whole numbers keep it the same on every processor.
int wander(int x, int y, std::uint32_t seed) {
    constexpr int kSpan = 7;
    const auto corner = [&](int right, int down) {
        return static_cast<int>(scramble(x / kSpan + right, y / kSpan + down, seed) % 2001) - 1000;
    };
    const auto mix = [](int from, int to, int at) { return from + (to - from) * (at % kSpan) / kSpan; };
    return mix(mix(corner(0, 0), corner(1, 0), x), mix(corner(0, 1), corner(1, 1), x), y);
}

/// Which cells of a room belong to a symbol's patch.
class Footprint {
public:
    Footprint(const Room& room, char key) : m_rows(room.height()) {
        for (const Cell cell : room.cells())
            m_cells[cell.y][cell.x] = room.symbolAt(cell).key == key || room.beneath(cell) == key;
    }

    /// How many pixels of the square round (x, y) lie on those cells. The radius is at most a tile.
    int areaAround(int x, int y, int radius) const {
        const auto overlap = [&](int centre, int tile) {
            return std::max(0, std::min(centre + radius + 1, (tile + 1) * kTileSize) -
                                   std::max(centre - radius, tile * kTileSize));
        };
        int area = 0;
        for (int row = y / kTileSize - 1; row <= y / kTileSize + 1; ++row)
            for (int column = x / kTileSize - 1; column <= x / kTileSize + 1; ++column)
                if (m_cells[std::clamp(row, 0, m_rows - 1)][std::clamp(column, 0, kRoomTiles - 1)])
                    area += overlap(x, column) * overlap(y, row);
        return area;
    }

private:
    int m_rows;
    bool m_cells[kRoomTiles][kRoomTiles]{};
};

} // namespace

Patch::Patch(const Room& room, const Symbol& symbol)
    : m_look(symbol.look), m_height(room.height() * kTileSize) {
    const Footprint footprint(room, symbol.key);
    const std::uint32_t seed = room.seed() + static_cast<std::uint32_t>(symbol.key);
    const int radius = std::min(m_look.round, kTileSize);
    const int side = 2 * radius + 1;
    // A pixel belongs when more than half of its surroundings do, which rounds inner and outer corners alike.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < kRoomPixels; ++x) {
            const int area = footprint.areaAround(x, y, radius);
            const int drift =
                area > 0 && area < side * side ? side * m_look.rough * wander(x, y, seed) / 1000 : 0;
            m_covered.push_back(2 * (area + drift) > side * side);
        }
}

bool Patch::covers(int x, int y) const {
    return m_covered[std::clamp(y, 0, m_height - 1) * kRoomPixels + std::clamp(x, 0, kRoomPixels - 1)];
}

int Patch::depth(int x, int y, Cell step, int limit) const {
    int pixels = 0;
    while (pixels < limit && covers(x + step.x * (pixels + 1), y + step.y * (pixels + 1)))
        ++pixels;
    return pixels;
}

void Patch::paint(Image& canvas) const {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < kRoomPixels; ++x)
            if (covers(x, y))
                paintPixel(canvas, x, y);
            else if (covers(x - kShadowOffset.x, y - kShadowOffset.y))
                canvas.blend(x, y, m_look.shadow);
}

void Patch::paintPixel(Image& canvas, int x, int y) const {
    const Image& fill = *m_look.fill;
    canvas.blend(x, y, fill.at(x % fill.width(), y % fill.height()));

    int inward = 0;
    if (m_look.rim) {
        inward = m_look.rim->width();
        for (const Cell step : kSteps)
            inward = depth(x, y, step, inward);
        if (inward > 0)
            canvas.blend(x, y, m_look.rim->at(inward, 0));
    }
    if (const Image* sides = m_look.sides)
        canvas.blend(x, y, sides->at(depth(x, y, kLeft, depth(x, y, kRight, sides->width())), 0));
    if (const Image* top = m_look.top)
        canvas.blend(x, y, top->at(x % top->width(), depth(x, y, kUp, top->height())));
    if (const Image* foot = m_look.foot)
        canvas.blend(x, y,
                     foot->at(x % foot->width(), foot->height() - 1 - depth(x, y, kDown, foot->height())));
    // The outline goes round the strips too.
    if (m_look.rim && inward == 0)
        canvas.blend(x, y, m_look.rim->at(0, 0));
}

} // namespace bake

/*
 * Works out which pixels one symbol covers in a room and paints them. The constructor fills
 * m_covered once, row by row with one char for each pixel, and paint then works from that mask
 * through covers and depth. Coverage is a majority vote over a square round each pixel, which
 * rounds the corners, shifted by smooth noise, which roughens the edge. A patch keeps a reference
 * to the symbol's look, so the symbol must outlive it.
 */
#include "bake/rooms/Patch.h"

#include <algorithm>

namespace bake {
namespace {

/// Light comes from the top left.
constexpr Cell kShadowOffset{2, 3};

constexpr int kThousandths = 1000;

/// Smooth noise from -1 to 1, in thousandths. Whole numbers keep it the same on every processor.
int wander(const Terrain& terrain, char key, int x, int y) {
    // The noise is fixed at the corners of squares 8 pixels wide and blended between them, first
    // along x and then along y. Neighbouring squares share their corners, so no jump shows where
    // they meet. Between corners of 200 and 1000, a pixel 2 into its square gets 200 + 800 * 2 / 8
    // = 400.
    constexpr int kSpan = 8;
    const auto corner = [&](int right, int down) {
        const auto luck = terrain.luck((x / kSpan + right) * kSpan, (y / kSpan + down) * kSpan, key);
        return static_cast<int>(luck % (2 * kThousandths + 1)) - kThousandths;
    };
    const auto mix = [](int from, int to, int at) { return from + (to - from) * (at % kSpan) / kSpan; };
    return mix(mix(corner(0, 0), corner(1, 0), x), mix(corner(0, 1), corner(1, 1), x), y);
}

/// Which of the nine cells round one cell belong to a patch.
class Footprint {
public:
    Footprint(const Terrain& terrain, char key, Cell centre) {
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                if (terrain.hasPatch(centre + Cell{x, y}, key))
                    m_cells.push_back(centre + Cell{x, y});
    }

    bool isEmpty() const { return m_cells.empty(); }
    bool isFull() const { return m_cells.size() == 9; }

    /// How many pixels of the square round (x, y) lie on those cells. The radius is at most a tile.
    int areaAround(int x, int y, int radius) const {
        // The square includes centre + radius, hence the + 1. With centre 18 and radius 4, tile 1
        // takes pixels 16 to 22, which is 7 of the 9.
        const auto overlap = [&](int centre, int tile) {
            return std::max(0, std::min(centre + radius + 1, (tile + 1) * kTileSize) -
                                   std::max(centre - radius, tile * kTileSize));
        };
        int area = 0;
        for (const Cell cell : m_cells)
            area += overlap(x, cell.x) * overlap(y, cell.y);
        return area;
    }

private:
    std::vector<Cell> m_cells;
};

} // namespace

Patch::Patch(const Terrain& terrain, const Symbol& symbol)
    : m_look(symbol.look),
      m_width(terrain.columns() * kTileSize),
      m_height(terrain.rows() * kTileSize),
      m_covered(m_width * m_height) {
    const int radius = std::min(m_look.round, kTileSize);
    const int side = 2 * radius + 1;
    // A pixel belongs when more than half of its surroundings do, which rounds inner and outer corners alike.
    const auto belongs = [&](const Footprint& footprint, int x, int y) {
        const int area = footprint.areaAround(x, y, radius);
        // Moving a straight edge by one pixel changes the area by side, so side * rough keeps the
        // drift to about rough pixels. Only a square that straddles the edge drifts, so the noise
        // makes no specks or holes elsewhere. With round at 0 the square is one pixel and never
        // straddles, so rough has no effect.
        const bool nearEdge = area > 0 && area < side * side;
        const int drift =
            nearEdge ? side * m_look.rough * wander(terrain, symbol.key, x, y) / kThousandths : 0;
        return 2 * (area + drift) > side * side;
    };
    for (const Cell cell : terrain.cells()) {
        const Footprint footprint(terrain, symbol.key, cell);
        if (footprint.isEmpty())
            continue;
        for (int y = cell.y * kTileSize; y < (cell.y + 1) * kTileSize; ++y)
            for (int x = cell.x * kTileSize; x < (cell.x + 1) * kTileSize; ++x)
                m_covered[y * m_width + x] = footprint.isFull() || belongs(footprint, x, y);
    }
}

bool Patch::covers(int x, int y) const {
    return m_covered[std::clamp(y, 0, m_height - 1) * m_width + std::clamp(x, 0, m_width - 1)];
}

// Gives 0 when the very next pixel is outside. The limit also ends the walk where a patch runs on
// past the picture's edge, as covers would go on saying yes.
int Patch::depth(int x, int y, Cell step, int limit) const {
    int pixels = 0;
    while (pixels < limit && covers(x + step.x * (pixels + 1), y + step.y * (pixels + 1)))
        ++pixels;
    return pixels;
}

void Patch::paint(Image& canvas) const {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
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
        // Each depth caps the next, so inward ends as the smallest of the four. Under a rim 4
        // wide, depths of 9, 2, 5 and 7 give 4, 2, 2 and 2.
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
    // The strip is read from its bottom row upward: with a height of 6, the patch's lowest pixel
    // takes row 5 and the pixel two above it takes row 3.
    if (const Image* foot = m_look.foot)
        canvas.blend(x, y,
                     foot->at(x % foot->width(), foot->height() - 1 - depth(x, y, kDown, foot->height())));
    // The outline goes round the strips too.
    if (m_look.rim && inward == 0)
        canvas.blend(x, y, m_look.rim->at(0, 0));
}

} // namespace bake

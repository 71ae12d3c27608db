/*
 * Paints the still picture of a room from back to front, on a canvas that takes in the surround if
 * there is one. paintScenery lays the ground, then the flat landmarks, then the standing pictures,
 * and crops the room out at the end. Up to that crop, positions count from the top left of the
 * Terrain, so landmarks are shifted by its margin first. Chance comes from Terrain::luck, keyed to
 * a pixel and a salt, so the order of painting does not change it.
 */
#include "bake/rooms/Scenery.h"

#include "bake/rooms/Patch.h"

#include <algorithm>

namespace bake {
namespace {

// A symbol counts as used even where it only lies under another one, which names it in `on`.
bool isUsed(const Room& room, const Symbol& symbol) {
    return std::ranges::any_of(room.cells(), [&](Cell cell) {
        const Symbol& here = room.symbolAt(cell);
        return &here == &symbol || here.on == symbol.key;
    });
}

// Compares addresses, not keys, so both symbols must come from the same legend.
bool is(const Terrain& terrain, Cell cell, const Symbol& symbol) {
    return &terrain.symbolAt(cell) == &symbol;
}

void paintScatter(Image& canvas, const Terrain& terrain, const Symbol& symbol) {
    const Look& look = symbol.look;
    const bool flat = !look.foot && !look.top && !look.rim;
    for (const Cell cell : terrain.cells()) {
        // The salt rises with each draw and starts afresh in each cell, so one cell's draws never
        // shift those of the next. Salt 0 is left to standAt.
        auto next = [&, turn = 0u](std::size_t choices) mutable {
            return static_cast<int>(terrain.luck(cell.x * kTileSize, cell.y * kTileSize, ++turn) % choices);
        };
        const bool inside =
            std::ranges::all_of(kSteps, [&](Cell step) { return is(terrain, cell + step, symbol); });
        if (look.scatter.empty() || !is(terrain, cell, symbol) || !(flat || inside) ||
            next(look.scatterOneIn) != 0)
            continue;
        const Image& image = *look.scatter[next(look.scatter.size())];
        // The max keeps the divisor above zero: a picture as wide as the tile gets offset 0.
        const int x = next(std::max(1, kTileSize - image.width()));
        const int y = next(std::max(1, kTileSize - image.height()));
        canvas.blit(image, cell.x * kTileSize + x, cell.y * kTileSize + y);
    }
}

void paintGround(Image& canvas, const Terrain& terrain) {
    const Room& room = terrain.room();
    const Image& base = *room.base().look.fill;
    for (int y = 0; y < canvas.height(); y += base.height())
        for (int x = 0; x < canvas.width(); x += base.width())
            canvas.blit(base, x, y);
    // Legend order is painting order, so a later symbol covers an earlier one where they overlap.
    // The base needs no patch, but may still have scatter.
    for (const Symbol& symbol : room.legend().symbols()) {
        if (!symbol.look.fill || !isUsed(room, symbol))
            continue;
        if (&symbol != &room.base())
            Patch(terrain, symbol).paint(canvas);
        paintScatter(canvas, terrain, symbol);
    }
}

/// The room's landmarks of that height, placed on the whole terrain.
std::vector<Landmark> landmarksOn(const Terrain& terrain, Landmark::Height height) {
    const int margin = terrain.margin() * kTileSize;
    std::vector<Landmark> found;
    for (const Landmark& landmark : terrain.room().landmarks())
        if (landmark.height == height)
            found.push_back({height, landmark.image, landmark.x + margin, landmark.y + margin});
    return found;
}

/// A picture as wide as the room is a horizon: it is mirrored into the surround, and its sky goes on upward.
void paintFlat(Image& canvas, const Landmark& landmark) {
    const Image& image = *landmark.image;
    if (image.width() != kRoomPixels) {
        canvas.blit(image, landmark.x, landmark.y);
        return;
    }
    // Reflects at the room's edges: -1 gives 0, -2 gives 1, and kRoomPixels gives kRoomPixels - 1.
    // This holds up to one room's width beyond either edge.
    const auto mirrored = [](int x) { return x < 0 ? -1 - x : std::min(x, 2 * kRoomPixels - 1 - x); };
    for (int y = 0; y < landmark.y + image.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.blend(x, y, image.at(mirrored(x - landmark.x), std::max(0, y - landmark.y)));
}

/// One of the symbol's standing pictures, with the middle of its foot at (x, y).
Landmark standAt(const Terrain& terrain, const Look& look, int x, int y) {
    // One number serves both choices. With a luck of 1027 and three pictures, 1027 % 3 takes
    // picture 1, and 1027 / 256 % 5 - 2 leans it 2 pixels to the right.
    const std::uint32_t luck = terrain.luck(x, y, 0);
    const Image* image = look.stand[luck % look.stand.size()];
    const int lean = look.dense ? static_cast<int>(luck / 256 % 5) - 2 : 0;
    return {Landmark::Height::Standing, image, x - image->width() / 2 + lean, y - image->height()};
}

std::vector<Landmark> standingPictures(const Terrain& terrain) {
    std::vector<Landmark> pictures;
    for (const Cell cell : terrain.cells()) {
        const Symbol& symbol = terrain.symbolAt(cell);
        if (symbol.look.stand.empty())
            continue;
        const int x = cell.x * kTileSize + kTileSize / 2;
        const int y = (cell.y + 1) * kTileSize;
        pictures.push_back(standAt(terrain, symbol.look, x, y));
        // Closes the gap between four cells of the same dense symbol. Past the terrain's edge
        // symbolAt gives the edge cell again, so woods run on out of the picture.
        if (symbol.look.dense && is(terrain, cell + kRight, symbol) && is(terrain, cell + kDown, symbol) &&
            is(terrain, cell + kRight + kDown, symbol))
            pictures.push_back(standAt(terrain, symbol.look, x + kTileSize / 2, y + kTileSize / 2));
    }
    std::ranges::copy(landmarksOn(terrain, Landmark::Height::Standing), std::back_inserter(pictures));
    // Sorted by foot, so that a nearer picture covers one behind it. The sort is stable, so a
    // landmark stays above a cell's picture whose foot is level with its own.
    std::ranges::stable_sort(pictures, {}, [](const Landmark& one) { return one.y + one.image->height(); });
    return pictures;
}

} // namespace

Scenery paintScenery(const Room& room) {
    const Terrain terrain(room);
    Image canvas(terrain.columns() * kTileSize, terrain.rows() * kTileSize);
    paintGround(canvas, terrain);
    for (const Landmark& picture : landmarksOn(terrain, Landmark::Height::Flat))
        paintFlat(canvas, picture);
    for (const Landmark& picture : standingPictures(terrain))
        canvas.blit(*picture.image, picture.x, picture.y);

    const int margin = terrain.margin() * kTileSize;
    return {canvas.cropped(margin, margin, kRoomPixels, room.height() * kTileSize),
            margin > 0 ? canvas : Image()};
}

// No margin is added here, so the canvas must start at the room's own corner.
void paintLandmarks(Image& canvas, const Room& room, Landmark::Height height) {
    for (const Landmark& landmark : room.landmarks())
        if (landmark.height == height)
            canvas.blit(*landmark.image, landmark.x, landmark.y);
}

} // namespace bake

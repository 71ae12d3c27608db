#include "bake/rooms/Scenery.h"

#include "bake/rooms/Patch.h"

#include <algorithm>

namespace bake {
namespace {

bool isUsed(const Room& room, const Symbol& symbol) {
    return std::ranges::any_of(room.cells(), [&](Cell cell) {
        const Symbol& here = room.symbolAt(cell);
        return &here == &symbol || here.on == symbol.key;
    });
}

/// Whether the cell has that symbol. The room's edge repeats outward.
bool is(const Room& room, Cell cell, const Symbol& symbol) {
    return &room.symbolAt(
               {std::clamp(cell.x, 0, kRoomTiles - 1), std::clamp(cell.y, 0, room.height() - 1)}) == &symbol;
}

void paintScatter(Image& canvas, const Room& room, const Symbol& symbol) {
    const Look& look = symbol.look;
    const bool flat = !look.foot && !look.top && !look.rim;
    for (const Cell cell : room.cells()) {
        auto next = [&, turn = 0u](std::size_t choices) mutable {
            return static_cast<int>(scramble(cell.x, cell.y, room.seed() + ++turn) % choices);
        };
        const bool inside =
            std::ranges::all_of(kSteps, [&](Cell step) { return is(room, cell + step, symbol); });
        if (look.scatter.empty() || !is(room, cell, symbol) || !(flat || inside) ||
            next(look.scatterOneIn) != 0)
            continue;
        const Image& image = *look.scatter[next(look.scatter.size())];
        const int x = next(std::max(1, kTileSize - image.width()));
        const int y = next(std::max(1, kTileSize - image.height()));
        canvas.blit(image, cell.x * kTileSize + x, cell.y * kTileSize + y);
    }
}

void paintGround(Image& canvas, const Room& room) {
    const Image& base = *room.base().look.fill;
    for (int y = 0; y < canvas.height(); y += base.height())
        for (int x = 0; x < canvas.width(); x += base.width())
            canvas.blit(base, x, y);
    for (const Symbol& symbol : room.legend().symbols()) {
        if (!symbol.look.fill || !isUsed(room, symbol))
            continue;
        if (&symbol != &room.base())
            Patch(room, symbol).paint(canvas);
        paintScatter(canvas, room, symbol);
    }
}

/// One of the symbol's standing pictures, with the middle of its foot at (x, y).
Landmark standAt(const Room& room, const Look& look, int x, int y) {
    const std::uint32_t luck = scramble(x, y, room.seed());
    const Image* image = look.stand[luck % look.stand.size()];
    const int lean = look.dense ? static_cast<int>(luck / 256 % 5) - 2 : 0;
    return {Landmark::Height::Standing, image, x - image->width() / 2 + lean, y - image->height()};
}

std::vector<Landmark> standingPictures(const Room& room) {
    std::vector<Landmark> pictures;
    for (const Cell cell : room.cells()) {
        const Symbol& symbol = room.symbolAt(cell);
        if (symbol.look.stand.empty())
            continue;
        const int x = cell.x * kTileSize + kTileSize / 2;
        const int y = (cell.y + 1) * kTileSize;
        pictures.push_back(standAt(room, symbol.look, x, y));
        if (symbol.look.dense && is(room, cell + kRight, symbol) && is(room, cell + kDown, symbol) &&
            is(room, cell + kRight + kDown, symbol))
            pictures.push_back(standAt(room, symbol.look, x + kTileSize / 2, y + kTileSize / 2));
    }
    for (const Landmark& landmark : room.landmarks())
        if (landmark.height == Landmark::Height::Standing)
            pictures.push_back(landmark);
    std::ranges::stable_sort(pictures, {}, [](const Landmark& one) { return one.y + one.image->height(); });
    return pictures;
}

} // namespace

Image paintScenery(const Room& room) {
    Image canvas(kRoomPixels, room.height() * kTileSize);
    paintGround(canvas, room);
    paintLandmarks(canvas, room, Landmark::Height::Flat);
    for (const Landmark& picture : standingPictures(room))
        canvas.blit(*picture.image, picture.x, picture.y);
    paintLandmarks(canvas, room, Landmark::Height::Finish);
    return canvas;
}

void paintLandmarks(Image& canvas, const Room& room, Landmark::Height height) {
    for (const Landmark& landmark : room.landmarks())
        if (landmark.height == height)
            canvas.blit(*landmark.image, landmark.x, landmark.y);
}

} // namespace bake

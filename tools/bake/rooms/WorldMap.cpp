/*
 * Paints the map of one area: its flat landmarks, a framed miniature of each of its rooms, the
 * links between them, and its standing landmarks on top. The miniatures are made from sceneries
 * that must already be painted.
 */
#include "bake/rooms/WorldMap.h"

#include <algorithm>

namespace bake {
namespace {

constexpr Cell kPitch{48, 32};
constexpr Cell kMiniature{32, 24};
constexpr Cell kFigureOffset{40, 64};

/// Where the game stands the hero's figure and the quest balloons.
Cell spotOf(RoomId id) {
    // Rows count upward, hence the subtraction. Column 2, row 1 gives x = 48 * 2 + 40 = 136 and y
    // = kRoomPixels - (32 + 64).
    return {kPitch.x * id.column + kFigureOffset.x, kRoomPixels - (kPitch.y * id.row + kFigureOffset.y)};
}

/// Averaging would give mud; the commonest colour keeps the miniature in the palette.
Colour commonestColour(const Image& image) {
    std::vector<std::pair<Colour, int>> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Colour colour = image.at(x, y);
            if (const auto seen = std::ranges::find(counts, colour, &std::pair<Colour, int>::first);
                seen != counts.end())
                ++seen->second;
            else
                counts.emplace_back(colour, 1);
        }
    // Of equally common colours, the one met first wins. The image needs at least one pixel, as
    // max takes no empty list.
    return std::ranges::max(counts, {}, &std::pair<Colour, int>::second).first;
}

Image miniature(const Image& scenery) {
    return generateImage(kMiniature.x, kMiniature.y, [&](int x, int y) {
        // Multiplying before dividing keeps rounding errors from adding up across the picture.
        return commonestColour(scenery.cropped(x * kRoomPixels / kMiniature.x, y * kRoomPixels / kMiniature.y,
                                               kRoomPixels / kMiniature.x, kRoomPixels / kMiniature.y));
    });
}

void blitCentred(Image& canvas, const Image& image, Cell centre) {
    canvas.blit(image, centre.x - image.width() / 2, centre.y - image.height() / 2);
}

} // namespace

Image paintWorldMap(const Room& map, const std::vector<Room>& rooms, const std::vector<Scenery>& sceneries,
                    const Gallery& gallery) {
    const Image& frame = map.picture("mapRoomFrame", gallery);
    const Image& way = map.picture("mapWay", gallery);
    const auto shownAt = [&](const Room& room) -> std::optional<Cell> {
        const auto id = room.id();
        // A map without an overview equals no number, so it shows no rooms.
        if (!id || id->map != map.overview())
            return std::nullopt;
        return spotOf(*id);
    };

    Image canvas(kRoomPixels, kRoomPixels);
    paintLandmarks(canvas, map, Landmark::Height::Flat);
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (const auto spot = shownAt(rooms[i])) {
            blitCentred(canvas, miniature(sceneries[i].room), *spot);
            blitCentred(canvas, frame, *spot);
        }
    // A second pass, so that no miniature covers a link.
    for (const Room& room : rooms) {
        const auto shown = shownAt(room);
        if (!shown)
            continue;
        const Cell spot = *shown;
        // Only right and up are asked, so two neighbours with facing doors get one link, drawn
        // from the left or lower room, half a pitch away.
        if (hasDoor(room, kRight))
            blitCentred(canvas, way, spot + Cell{kPitch.x / 2, 0});
        // The stair is fetched only when needed, so an area without a door upward can do without
        // that picture.
        if (hasDoor(room, kUp))
            blitCentred(canvas, map.picture("mapStair", gallery), spot + Cell{0, -kPitch.y / 2});
    }
    paintLandmarks(canvas, map, Landmark::Height::Standing);
    return canvas;
}

} // namespace bake

/*
 * Turns a drawing made of letters into the text of a TMX map, and paints the tileset image that
 * the map names. The drawing first becomes one string of cells, 16 to a row, and every layer is
 * made from that string, so all layers have the same size. Tile ids count from 1 along the rows of
 * the image, and 0 leaves a cell empty.
 */
#include "support/TinyRoom.h"

#include <fmt/ranges.h>

#include <sstream>

namespace {

constexpr int kSide = 16;
constexpr int kTilePixels = 16;
constexpr int kWall = 1;
constexpr int kFloor = 49;
constexpr int kHeroToTheRight = 106;
constexpr int kDoor = 123;
constexpr int kArrival = 138;

using Layer = std::vector<int>;

std::string layerXml(std::string_view name, const Layer& ids) {
    return fmt::format(R"(<layer name="{}" width="{}" height="{}"><data encoding="csv">{}</data></layer>)",
                       name, kSide, ids.size() / kSide, fmt::join(ids, ","));
}

/// The drawing's letters, row after row.
std::string cellsOf(std::string_view drawing) {
    std::istringstream rows{std::string(drawing)};
    std::string cells;
    for (std::string row; std::getline(rows, row);) {
        std::erase(row, ' ');
        // Checked after the blanks are gone, so they do not count towards the width. A shorter row
        // such as "#.@" gets 13 walls on its right.
        if (row.size() > kSide)
            throw std::invalid_argument("a room is 16 tiles wide: " + row);
        if (!row.empty())
            cells += row + std::string(kSide - row.size(), '#');
    }
    // Adds walls up to 256 cells but never cuts, so a drawing of more than 16 rows keeps them all.
    cells.resize(std::max(cells.size(), std::size_t{kSide} * kSide), '#');
    return cells;
}

Layer layerOf(const std::string& cells, const std::map<char, int>& ids) {
    Layer layer;
    for (const char cell : cells)
        layer.push_back(ids.contains(cell) ? ids.at(cell) : 0);
    return layer;
}

} // namespace

std::string tinyRoomTmx(std::string_view drawing, const RoomLegend& legend) {
    const std::string cells = cellsOf(drawing);
    Layer stage;
    for (const char cell : cells)
        stage.push_back(cell == '#' || legend.high.contains(cell) ? kWall : kFloor);

    std::map<char, int> codes = legend.unit;
    // `insert` leaves existing keys alone, so a legend's own D or S wins over these.
    codes.insert({{'D', kDoor}, {'S', kArrival}});
    Layer unit = layerOf(cells, codes);
    if (const std::size_t hero = cells.find('@'); hero != std::string::npos) {
        // The code goes one cell to the left of the hero: @ at index 18 puts it at 17. At the
        // start of a row, that cell would belong to the row above.
        if (hero % kSide == 0 || unit[hero - 1] != 0)
            throw std::invalid_argument("the hero's code needs the free cell to the left of @");
        unit[hero - 1] = kHeroToTheRight;
    }

    return fmt::format(
        R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">
<tileset firstgid="1" tilewidth="{2}" tileheight="{2}"><image source="{3}"/></tileset>{4}{5}{6}{7}{8}</map>)",
        kSide, cells.size() / kSide, kTilePixels, kTinyRoomTileset, layerXml("stage", stage),
        layerXml("deco", layerOf(cells, legend.deco)), layerXml("unit", unit),
        layerXml("stage_high", layerOf(cells, legend.high)),
        legend.cover.empty() ? "" : layerXml("stage_cover", layerOf(cells, legend.cover)));
}

engine::Bitmap tinyRoomTiles() {
    engine::Bitmap tiles{kSide * kTilePixels, kSide * kTilePixels};
    for (int y = 0; y < tiles.height; ++y) {
        for (int x = 0; x < tiles.width; ++x) {
            // The divisions drop the remainder, so pixel x 5, y 50 gives 3 * 16 + 0 + 1 = 49, the
            // floor tile.
            const int id = y / kTilePixels * kSide + x / kTilePixels + 1;
            // Darkens the top row and left column of wall and floor tiles, so that single tiles
            // can be told apart.
            const int gridLine = x % kTilePixels == 0 || y % kTilePixels == 0 ? 16 : 0;
            tiles.pixels.push_back(id == kWall    ? engine::Color::grey(90 - gridLine)
                                   : id == kFloor ? engine::Color::grey(225 - gridLine)
                                                  : engine::Color{200, 120, 40, 60});
        }
    }
    return tiles;
}

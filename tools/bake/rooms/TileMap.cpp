/*
 * Turns a painted room into a TMX map and the tileset that goes with it. The constructor does all
 * the cutting: each cell's piece of scenery becomes a tile id, things add their codes, and the
 * surround is written out as XML. Since cutting adds tiles, the surround has to be done there too,
 * before tileset() and tmx() read the finished list. Those two share the same columns, pitch and
 * margin, so the picture and its description agree.
 */
#include "bake/rooms/TileMap.h"

#include "bake/rooms/Terrain.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <span>

namespace bake {
namespace {

/// The game gives meanings to the ids up to here, so painted tiles come after them.
constexpr int kReservedIds = 256;
/// An id that the game lets units walk on in "stage", and one that carries them over a wall in "stage_high".
constexpr int kGroundId = 49;
constexpr int kBridgeId = 21;

constexpr int kColumns = 16;
/// Each tile's edge is repeated around it, so that a scaled map shows no seams.
constexpr int kMargin = 1;
// The TMX header says the same in its own terms: a margin of kMargin and a spacing of 2 * kMargin
// put column c at c * kPitch + kMargin.
constexpr int kPitch = kTileSize + 2 * kMargin;

int indexOf(Cell cell) {
    return cell.y * kRoomTiles + cell.x;
}

// The ids come row by row, kRoomTiles to a row. Commas stand between ids and between rows, but not
// after the last one. The offset is in tiles and is written in pixels.
std::string layerXml(std::string_view name, std::span<const int> ids, Cell offset = {}) {
    std::vector<std::string> rows;
    for (std::size_t first = 0; first < ids.size(); first += kRoomTiles)
        rows.push_back(fmt::to_string(fmt::join(ids.subspan(first, kRoomTiles), ",")));
    return fmt::format(R"( <layer name="{}" width="{}" height="{}" offsetx="{}" offsety="{}">
  <data encoding="csv">
{}
  </data>
 </layer>
)",
                       name, kRoomTiles, rows.size(), offset.x * kTileSize, offset.y * kTileSize,
                       fmt::join(rows, ",\n"));
}

} // namespace

// The rows are counted from the picture, not from the room's grid, so a world map gets its full
// height whatever its grid holds. m_rows must be declared before the layers, whose size depends on
// it.
TileMap::TileMap(const Room& room, const Scenery& scenery, const Gallery& gallery)
    : m_rows(scenery.room.height() / kTileSize),
      m_tiles(kReservedIds, Image(kTileSize, kTileSize)),
      m_stage(m_rows * kRoomTiles),
      m_deco(m_stage),
      m_unit(m_stage),
      m_high(m_stage),
      m_cover(m_stage) {
    Image roofs(scenery.room.width(), scenery.room.height());
    paintLandmarks(roofs, room, Landmark::Height::Roof);
    for (int y = 0; y < m_rows; ++y)
        for (int x = 0; x < kRoomTiles; ++x) {
            placeTerrain(room, scenery.room, {x, y});
            m_cover[indexOf({x, y})] = cut(roofs, {x, y});
        }

    for (const Cell cell : room.cells())
        if (const Thing* thing = room.thingAt(cell)) {
            (thing->inDecoLayer() ? m_deco : m_unit)[indexOf(cell)] = thing->code;
            // A door's code lies among the reserved ids, whose tiles start out blank. Id 123 is
            // tile 122, because ids start at 1.
            if (thing->kind == Thing::Kind::Door)
                m_tiles[thing->code - 1] = room.picture("doorArrow", gallery);
        }
    if (room.surroundShade())
        m_surroundXml = surroundXml(room, scenery.surrounded, gallery);
}

/// A layer is as large as its map, so the surround takes four, each centred on a corner of the room.
std::string TileMap::surroundXml(const Room& room, const Image& surrounded, const Gallery& gallery) {
    constexpr int kHalf = kRoomTiles / 2;
    constexpr std::pair<std::string_view, Cell> kQuarters[] = {{"north_west", {-kHalf, -kHalf}},
                                                               {"north_east", {kHalf, -kHalf}},
                                                               {"south_west", {-kHalf, kHalf}},
                                                               {"south_east", {kHalf, kHalf}}};
    std::string layers;
    for (const auto& [name, offset] : kQuarters) {
        Layer ids(m_stage.size());
        // Cells that fall inside the room stay 0, so the surround never lies under the room's own
        // tiles. The others are moved by kSurroundTiles, because the surrounded picture begins
        // that far up and to the left.
        for (const Cell cell : room.cells())
            if (!room.contains(cell + offset))
                ids[indexOf(cell)] = cut(surrounded, cell + offset + Cell{kSurroundTiles, kSurroundTiles});
        layers += layerXml(name, ids, offset);
    }
    // The shade is centred on the room, so a wider one gets a negative offset: 100 pixels wider
    // starts at -50.
    const Image& shade = room.picture(*room.surroundShade(), gallery);
    return fmt::format(R"( <group name="surround">
{} <imagelayer name="shade" offsetx="{}" offsety="{}">
  <image source="../res/{}.png" width="{}" height="{}"/>
 </imagelayer>
 </group>
)",
                       layers, (kRoomPixels - shade.width()) / 2, (m_rows * kTileSize - shade.height()) / 2,
                       *room.surroundShade(), shade.width(), shade.height());
}

/// Only a few ids are walkable, so open ground gets a blank one and has its picture in the layer above.
void TileMap::placeTerrain(const Room& room, const Image& scenery, Cell cell) {
    // A cell that the grid lacks counts as wall, so its picture goes into "stage" and nothing into
    // "stage_high".
    const auto footing = room.contains(cell) ? room.symbolAt(cell).footing : Symbol::Footing::Wall;
    const int painted = cut(scenery, cell);
    if (footing == Symbol::Footing::Ground) {
        m_stage[indexOf(cell)] = kGroundId;
        m_high[indexOf(cell)] = painted;
    } else {
        m_stage[indexOf(cell)] = painted;
        m_high[indexOf(cell)] = footing == Symbol::Footing::Bridge ? kBridgeId : 0;
    }
}

int TileMap::cut(const Image& picture, Cell cell) {
    const Image tile = picture.cropped(cell.x * kTileSize, cell.y * kTileSize, kTileSize, kTileSize);
    if (tile == Image(kTileSize, kTileSize))
        return 0;
    // The search skips the reserved tiles, so that no painted tile takes an id with a meaning.
    // When nothing matches, the index equals the size, which is just where push_back puts the new
    // tile. The first one has index 256 and so id 257.
    const auto index = std::find(m_tiles.begin() + kReservedIds, m_tiles.end(), tile) - m_tiles.begin();
    if (index == std::ssize(m_tiles))
        m_tiles.push_back(tile);
    return static_cast<int>(index) + 1;
}

// Rounds up to whole rows: 257 tiles in 16 columns take (257 + 15) / 16 = 17 rows.
int TileMap::tilesetRows() const {
    return (static_cast<int>(m_tiles.size()) + kColumns - 1) / kColumns;
}

Image TileMap::tileset() const {
    return generateImage(kColumns * kPitch, tilesetRows() * kPitch, [&](int x, int y) {
        const std::size_t index = y / kPitch * kColumns + x / kPitch;
        // The first two pixels of a pitch both read tile pixel 0, and the last two both read
        // kTileSize - 1; that is the repeated edge.
        const auto within = [](int at) { return std::clamp(at % kPitch - kMargin, 0, kTileSize - 1); };
        return index < m_tiles.size() ? m_tiles[index].at(within(x), within(y)) : Colour{};
    });
}

std::string TileMap::tmx(const std::string& tilesetFile) const {
    std::string xml =
        fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" renderorder="right-down" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">
 <tileset firstgid="1" name="tiles" tilewidth="{2}" tileheight="{2}" spacing="{3}" margin="{4}" tilecount="{5}" columns="{6}">
  <image source="{7}" width="{8}" height="{9}"/>
 </tileset>
)",
                    kRoomTiles, m_rows, kTileSize, 2 * kMargin, kMargin, tilesetRows() * kColumns, kColumns,
                    tilesetFile, kColumns * kPitch, tilesetRows() * kPitch);
    // TMX draws layers in the order of the file, so the surround comes first and the cover last.
    xml += m_surroundXml + layerXml("stage", m_stage) + layerXml("deco", m_deco) + layerXml("unit", m_unit) +
           layerXml("stage_high", m_high);
    // The cover is left out when no roof put a tile into it. max needs at least one id, so the map
    // must have a row.
    if (std::ranges::max(m_cover) > 0)
        xml += layerXml("stage_cover", m_cover);
    return xml + "</map>\n";
}

} // namespace bake

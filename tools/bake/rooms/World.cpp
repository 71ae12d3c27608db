/*
 * Takes the rooms from their files to finished maps. The constructor reads them all, checks them
 * together and paints them; the other methods only read the result. m_rooms and m_sceneries run in
 * step, and an index into one is good for the other.
 */
#include "bake/rooms/World.h"

#include "bake/rooms/Checks.h"
#include "bake/rooms/Preview.h"
#include "bake/rooms/TileMap.h"
#include "bake/rooms/WorldMap.h"

#include <fmt/format.h>

namespace bake {
namespace fs = std::filesystem;

World::World(const Oven& oven, const Gallery& gallery) : m_gallery(gallery) {
    const fs::path folder = oven.content() / "rooms";
    for (const fs::path& file : filesUnder(folder, ".room"))
        m_rooms.emplace_back(file, folder, gallery);
    checkRooms(m_rooms);

    // World maps are made of the other rooms' sceneries, so they wait for a second pass. An empty
    // scenery holds their place meanwhile, to keep the indices in step.
    for (const Room& room : m_rooms)
        m_sceneries.push_back(room.overview() ? Scenery() : paintScenery(room));
    for (std::size_t i = 0; i < m_rooms.size(); ++i)
        if (m_rooms[i].overview())
            m_sceneries[i].room = paintWorldMap(m_rooms[i], m_rooms, m_sceneries, gallery);
}

std::map<std::string, std::set<std::string>> World::residents() const {
    std::map<std::string, std::set<std::string>> residents;
    for (const Room& room : m_rooms) {
        // This creates the entry, so a room without units is listed too, with an empty set. Two
        // wolves in a room give one name.
        auto& names = residents[room.name()];
        for (const Cell cell : room.cells())
            if (const Thing* thing = room.thingAt(cell); thing && thing->isUnit())
                names.emplace(thing->name == "dragon" && room.name() == "purgatory" ? "evil_dragon_head"
                                                                                    : thing->unitName());
    }
    return residents;
}

void World::bake(const Oven& oven) const {
    const fs::path folder = "tilemap";
    for (std::size_t i = 0; i < m_rooms.size(); ++i) {
        const TileMap map(m_rooms[i], m_sceneries[i], m_gallery);
        const std::string name = m_rooms[i].assetName();
        // The map names its tileset without a folder, since both go into the same one. Room
        // "0_4_2" gives "stage0_4_2.tmx" and "tiles_stage0_4_2.png".
        const std::string tileset = fmt::format("tiles_{}.png", name);
        oven.write(folder / tileset, map.tileset().toPng());
        oven.write(folder / (name + ".tmx"), map.tmx(tileset));
    }
}

void World::writeContactSheets(const fs::path& folder) const {
    constexpr int kAreaRooms = 5;
    constexpr int kPitch = kRoomPixels + 4;
    constexpr int kScale = 2;
    constexpr Colour kBackdrop{156, 156, 156, 255};

    std::map<std::string, Image> sheets;
    int scenes = 0;
    for (std::size_t i = 0; i < m_rooms.size(); ++i) {
        const auto& id = m_rooms[i].id();
        // Rows of the world count upward and those of the sheet downward, so row 0 lands in sheet
        // row 4. Rooms without an id fill their sheet in reading order: the seventh, with `scenes`
        // at 6, goes to column 1, row 1.
        const Cell place =
            id ? Cell{id->column, kAreaRooms - 1 - id->row} : Cell{scenes % kAreaRooms, scenes / kAreaRooms};
        scenes += id ? 0 : 1;
        const std::string name = id ? fmt::format("rooms-{}.png", id->map) : "rooms-scenes.png";
        Image& sheet =
            sheets.try_emplace(name, kAreaRooms * kPitch, kAreaRooms * kPitch, kBackdrop).first->second;
        sheet.blit(preview(m_rooms[i], m_sceneries[i].room, m_gallery), place.x * kPitch, place.y * kPitch);
    }
    for (const auto& [name, sheet] : sheets)
        writeFile(folder / name, sheet.scaled(kScale).toPng());
}

} // namespace bake

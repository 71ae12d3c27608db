#pragma once

#include "bake/rooms/Scenery.h"

#include <set>

namespace bake {

/// Every room, scene and world map of content/rooms, checked and painted. It must not outlive the gallery.
class World {
public:
    World(const Oven& oven, const Gallery& gallery);

    /// The names of the monsters, allies and characters in each room, by the room's name ("0_2_2",
    /// "purgatory").
    std::map<std::string, std::set<std::string>> residents() const;

    /// Writes each map and its tileset into "tilemap/".
    void bake(const Oven& oven) const;
    /// Writes one PNG for each area, its rooms side by side as they lie in the world, and one of the scenes.
    void writeContactSheets(const std::filesystem::path& folder) const;

private:
    const Gallery& m_gallery;
    std::vector<Room> m_rooms;
    /// One for each room.
    std::vector<Scenery> m_sceneries;
};

} // namespace bake

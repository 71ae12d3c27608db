/*
 * Loads a room's map, refusing one without its two required layers, and reads from the store where
 * play resumes.
 */
#include "game/stage/PlayMaps.h"

#include "game/core/SaveKeys.h"

namespace zorp {

TileMap* loadPlayMap(const std::string& file) {
    TileMap* map = file.empty() ? nullptr : TileMap::load(file);
    // A null map passes straight through, unreported by this function.
    if (!map || (map->layer("stage") && map->layer("unit")))
        return map;
    files().reportMissing(file, "it needs the layers \"stage\" and \"unit\"");
    return nullptr;
}

std::string savePoint() {
    return store().getString(key::kSavePoint, room::kStart);
}

Direction spawnSide() {
    return static_cast<Direction>(store().getInt(key::kSpawnSide, toInt(Direction::Right)));
}

} // namespace zorp

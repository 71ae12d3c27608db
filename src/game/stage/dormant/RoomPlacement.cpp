// A stage pieced together from rooms, and the two rooms that stand alone: a boss's and the lobby.

#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"
#include "game/stage/PlayMaps.h"
#include "game/stage/dormant/Passages.h"

namespace zorp {
namespace {

/// In the order in which they are tried.
constexpr std::array kSides{Direction::Right, Direction::Down, Direction::Left, Direction::Up};
constexpr int kBossMapTag = 1;
constexpr GameMode kLobby = GameMode::Restart;

/// Where a new room's edge begins, along the placed room's. Two cells stay between its ends and the middle of
/// the placed room.
int slideAlong(int placedTiles, int newTiles) {
    // With 10 new tiles the shift is 2 to 7: draws of 0 and 1 are raised to 2, while 8 and 9
    // become 7. Beside 20 placed tiles the new edge then begins 3 to 8 tiles along. The new edge
    // must have at least 5 tiles for both ends to keep their distance.
    int shift = std::max(randomBelow(newTiles), 2);
    if (shift >= newTiles - 2)
        shift = newTiles - 3;
    return (placedTiles / 2 - shift) * kTileSize;
}

// The rooms touch along the chosen side without a gap, which is what lets carvePassage dig from
// one straight into the other.
Vec2 originBeside(const TileMap& placed, const TileMap& added, Direction side) {
    const Rect box = placed.boundingBox();
    if (side == Direction::Right || side == Direction::Left)
        return {side == Direction::Right ? box.right() : box.left() - added.width(),
                box.y + slideAlong(placed.rows(), added.rows())};
    return {box.x + slideAlong(placed.columns(), added.columns()),
            side == Direction::Up ? box.top() : box.bottom() - added.height()};
}

// The rectangle is taken at once, so the map must already be in its final position. Both lists
// grow together and share their indices.
void place(HelloWorld& world, TileMap* map) {
    world.m_placedMaps.emplace_back(world.addChild(map));
    world.m_placedRects.push_back(map->boundingBox());
}

} // namespace

// Tries the four sides in turn from a random one: starting at index 2 gives Left, Up, Right, Down.
// Each side gets one random slide. If none is free the result is null, and the new map has been
// neither placed nor added to the scene.
TileMap* HelloWorld::findDirectionAndPlaceTheMap(TileMap* placed, TileMap* newMap) {
    const int first = randomBelow(kSides.size());
    for (std::size_t turn = 0; turn < kSides.size(); ++turn) {
        const Direction side = kSides[(first + turn) % kSides.size()];
        const Vec2 origin = originBeside(*placed, *newMap, side);
        if (!isRoomEmpty({origin, newMap->contentSize()}))
            continue;
        // The position comes first, because both place and carvePassage read the map's bounding
        // box.
        newMap->setPosition(origin);
        place(*this, newMap);
        carvePassage(*placed, *newMap, side);
        return newMap;
    }
    return nullptr;
}

bool HelloWorld::isRoomEmpty(const Rect& rect) const {
    return std::ranges::none_of(m_placedMaps,
                                [&](const TileMap* map) { return intersectsRect(map->boundingBox(), rect); });
}

// The comparisons are strict, so rooms that merely share an edge do not intersect. Otherwise no
// room could be put beside another.
bool HelloWorld::intersectsRect(const Rect& a, const Rect& b) {
    return a.right() > b.left() && b.right() > a.left() && a.top() > b.bottom() && b.top() > a.bottom();
}

bool HelloWorld::setBossMap(GameMode kind) {
    m_gameMode = kind;
    TileMap* map = loadPlayMap("bossRoom.tmx");
    if (!map)
        return false;
    map->setTag(kBossMapTag);
    place(*this, map);
    setLayerTag(map);
    setStage(map);
    m_snowEnabled = false;
    // The lobby uses the same map as the boss's room and differs only in this extra step.
    if (kind == kLobby)
        setLobby(map);
    return true;
}

// Empties the weapon slots before choosing slot 0, then zeroes what the result screen counts. The
// time left starts at a full hour, the figure from which that screen works out the time taken.
void HelloWorld::setLobby(TileMap*) {
    for (int slot = 0; slot < GameManager::kWeaponCount; ++slot)
        setWeaponAtSlot(slot, kNoWeapon);
    changeWeapon(0);

    GameManager& run = game();
    run.m_runKills = run.m_runDestroyed = run.m_runCoins = 0;
    run.m_runRooms = run.m_runBosses = run.m_runScore = 0;
    run.m_runTimeLeft = kSecondsPerHour;
}

} // namespace zorp

/*
 * Reads a map's unit and deco codes cell by cell, column by column from the left, and hands each
 * nonzero one to the method that places it, after the day's dice have chosen the evil tree's room.
 */
#include "game/stage/RoomBuilder.h"

#include "game/arena/ServerManager.h"
#include "game/core/Numbers.h"
#include "game/stage/PlayMaps.h"

namespace zorp {
namespace {

constexpr int kEvilTreeMarkers = 20;
/// The village has two chances.
constexpr std::array<RoomId, 9> kEvilTreeRooms{
    {{0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {0, 2, 2}, {0, 2, 3}, {0, 3, 1}, {0, 3, 2}, {0, 3, 3}, {0, 4, 2}}};

} // namespace

RoomBuilder::RoomBuilder(HelloWorld& world, const TileMap& map)
    : m_world(world),
      m_map(map),
      m_unitLayer(*map.layer("unit")),
      m_room(RoomId::of(world.m_currentRoom)),
      m_spawnSide(spawnSide()) {}

void RoomBuilder::build() {
    seedRandom(leagueClient().getDay());
    // Thrown whether or not this room is chosen, so the second throw names the same room all day,
    // wherever the hero is.
    const int marker = randomBelow(kEvilTreeMarkers);
    if (m_room == kEvilTreeRooms[randomBelow(kEvilTreeRooms.size())])
        m_markersBeforeEvilTree = marker;

    const TileLayer* decoLayer = m_world.m_decoLayer;
    for (int x = 0; x < m_map.columns(); ++x) {
        for (int y = 0; y < m_map.rows(); ++y) {
            if (const int code = m_unitLayer.tileAt({x, y}))
                placeUnitCode(code, {x, y});
            if (const int code = decoLayer ? decoLayer->tileAt({x, y}) : 0)
                placeDecoCode(code, {x, y});
        }
    }
}

} // namespace zorp

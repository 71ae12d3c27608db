#pragma once

#include "game/stage/HelloWorld.h"

namespace zorp {

/// Turns the codes of a map's "unit" and "deco" layers into the things they stand for.
///
/// The dice are seeded with the day, so a room looks the same on every visit of one day. That holds only
/// while the cells are read, and the dice thrown, in the same order.
class RoomBuilder {
public:
    RoomBuilder(HelloWorld& world, const TileMap& map);
    void build();

    /// Below the save disk.
    Cell checkPoint() const { return m_checkPoint; }

private:
    Vec2 centreOf(Cell cell) const { return m_world.getPositionFromTileCoordinate(cell.x, cell.y); }

    // The "unit" layer (RoomUnits.cpp)
    void placeUnitCode(int code, Cell cell);
    void placeFromRosters(int code, Vec2 position);
    void placeDoor(Cell cell);
    void placeDungeonEntrance(Vec2 position);
    void placeSwingAxe(Vec2 position);
    void placeWingBall(Vec2 position);
    void placeDragon(Vec2 position);
    void placeYoda(Vec2 position);
    void placeDoggy(Vec2 position);

    // The "deco" layer (RoomScenery.cpp)
    void placeDecoCode(int code, Cell cell);
    void placeEvilTreeMarker(Cell cell);
    void placePot(Cell cell);
    EnemyBase* placeBreakable(UnitType type, std::string_view frame, Cell cell);

    HelloWorld& m_world;
    const TileMap& m_map;
    TileLayer& m_unitLayer;
    const RoomId m_room;
    const Direction m_spawnSide;
    Cell m_checkPoint{14, 8};
    /// How many markers come before the one that is today's evil tree; negative when none is.
    int m_markersBeforeEvilTree = -1;
};

} // namespace zorp

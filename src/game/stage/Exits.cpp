/*
 * Takes the hero out of a room by a door, a dungeon entrance or a portal. Doors and dungeons work
 * out a RoomId and pass it to walkInto, which stores the destination and asks for the scene; the
 * portal chooses its destination by the current room's name.
 */
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

// The HUD builds the next scene at once, so whatever that scene reads is stored before asking for it.

namespace zorp {
namespace {

// Rooms are written as map, column, row.
struct Dungeon {
    RoomId outside;
    RoomId inside;
};
constexpr Dungeon kFirstDungeon{{0, 2, 4}, {1, 2, 4}};
constexpr Dungeon kSecondDungeon{{0, 2, 0}, {3, 2, 4}};

void walkInto(RoomId room, Direction side) {
    store().setString(key::kSavePoint, room.text());
    store().setInt(key::kSpawnSide, toInt(side));
    game().m_mapWalkPending = true;
    game().getHudLayer()->showBIAndReplaceScene();
}

} // namespace

void HelloWorld::exitMap(Sprite* door) {
    // A repeated call for the same door does nothing, so the scene is not asked for twice.
    if (door == m_usedExit)
        return;
    m_usedExit = door;

    const RoomId room = RoomId::of(m_currentRoom);
    const auto side = static_cast<Direction>(door->tag());
    // This door leads back outside, not to a neighbour on the same map, so it is settled before
    // any step is added.
    if (room == kFirstDungeon.inside && side == Direction::Up)
        return exitDungeon();

    store().setInt(key::exitTaken(m_currentRoom), toInt(side));
    savePlayerHp();
    const Vec2 step = stepOf(side);
    // A step of (1, 0) from {0, 2, 4} leads to {0, 3, 4}. The hero arrives on the side opposite
    // the one he left by.
    walkInto({room.map, room.column + static_cast<int>(step.x), room.row + static_cast<int>(step.y)},
             opposite(side));
    store().flush();
}

void HelloWorld::enterDungeon() {
    const RoomId room = RoomId::of(m_currentRoom);
    RoomId next = room;
    // From {0, 2, 0} this gives {3, 2, 4}; a room that matches no entrance stays the destination
    // itself.
    for (const Dungeon& dungeon : {kFirstDungeon, kSecondDungeon})
        if (room == dungeon.outside)
            next = dungeon.inside;
    walkInto(next, Direction::Up);
}

void HelloWorld::exitDungeon() {
    const RoomId room = RoomId::of(m_currentRoom);
    walkInto(room == kFirstDungeon.inside ? kFirstDungeon.outside : room, Direction::None);
    store().flush();
}

// From other rooms nothing is stored, so the save point already there decides.
void HelloWorld::goThroughPortal() {
    if (m_currentRoom == room::kAfterlife) {
        store().setString(key::kSavePoint, room::kStart);
        store().setInt(key::kSpawnSide, toInt(Direction::Right));
    } else if (m_currentRoom == room::kJohn) {
        store().setString(key::kSavePoint, room::kVillage);
    }
    game().getHudLayer()->showBIAndReplaceScene();
}

void HelloWorld::savePlayerHp() {
    if (m_player)
        store().setInt(key::kHealth, m_player->m_hp);
}

} // namespace zorp

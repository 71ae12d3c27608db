/*
 * Shows the saved room's map with a figure of the hero sliding in from the cell he came from, then
 * has the HUD replace the scene. `moveInTheMap` builds the picture and queues two timed callbacks:
 * `walkInTheMapDone` starts the leg animation, `moveInTheMapDone` ends the walk. Both callbacks
 * read the figure and direction from members, so these are set before the actions are queued.
 */
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "game/stage/PlayMaps.h"

// The exits ask for this walk, and the HUD's change of scene withdraws the request before it is seen.

namespace zorp {
namespace {

constexpr int kTopRow = 4;

/// `None` when the hero comes from no neighbouring cell, but from a dungeon's mouth.
Direction headingInto(RoomId room, Direction side) {
    // The range test relies on `Up` coming before the other sides and `None` after them. Arriving
    // by the upper side counts as a walk only in rows under 4: row 3 gives the opposite of `Up`,
    // row 4 gives `None`.
    const bool fromNeighbour =
        side == Direction::Up ? room.row < kTopRow : side > Direction::Up && side < Direction::None;
    return fromNeighbour ? opposite(side) : Direction::None;
}

} // namespace

bool HelloWorld::moveInTheMap() {
    m_walkInMode = true;
    add<Sprite>("res/258_gray_rect.png")->setPosition({128, 128});
    m_currentRoom = savePoint();
    const std::optional<RoomId> room = RoomId::parse(m_currentRoom);
    TileMap* map = room ? loadPlayMap(fmt::format("map{}.tmx", room->map)) : nullptr;
    if (!room || !map)
        return false;
    m_tileMap = map;

    checkAndShowQuestOnMap(map);
    setLayerTag(map);
    setStage(map);
    hideHero();
    m_player->setPosition(kOverviewCentre);

    const auto type = static_cast<UnitType>(store().getInt(key::kLastCharacter));
    EnemyBase* figure =
        m_batchNode->addChild(EnemyBase::createFigure(type, "adin", "adin_idle_front_0.png"), 10);
    m_walkInFigure = figure;
    m_walkInDirection = headingInto(*room, spawnSide());
    if (m_walkInDirection == Direction::None) {
        figure->setOpacity(0);
        figure->runAction(fadeIn(2));
    }

    const Vec2 step = stepOf(m_walkInDirection);
    const Vec2 walk{step.x * kWorldMapCell.width, step.y * kWorldMapCell.height};
    // Starting one cell back lets the slide of exactly one cell end on the room's spot.
    figure->setPosition(spotOnWorldMap(*room) + map->position() - walk);
    figure->runAction(sequence(delay(1), moveBy(1, walk), call([this] { moveInTheMapDone(); })));
    // The same delay as the figure's own makes the legs start together with the slide.
    runAction(sequence(delay(1), call([this] { walkInTheMapDone(); })));

    addChild(map);
    setScale(kOverviewScale);
    return true;
}

void HelloWorld::walkInTheMapDone() {
    m_walkInFigure->runMoveAnimation(m_walkInDirection);
}

void HelloWorld::moveInTheMapDone() {
    game().m_mapWalkPending = false;
    runAction(sequence(delay(0.1f), call([] { game().getHudLayer()->showBIAndReplaceScene(); })));
    m_walkInFigure->m_direction = m_walkInFigure->m_facing = Direction::Down;
    m_walkInFigure->runMoveAnimation(Direction::None);
}

} // namespace zorp

/*
 * Settles where a unit ends up after moving. checkForAndResolveCollisions starts from
 * m_desiredPosition and the velocity, measures the floor, pushes the unit away from ceiling and
 * sides, and sets its real position only at the end. Each pass puts probe points along one edge of
 * the unit's box, turns them into cells and asks isWall, which combines the ground, bridge and
 * deco layers. The hero also meets characters at these points; a meeting can block him and start
 * an event, with m_currentNpc and m_npcTouchedThisFrame keeping track of the contact.
 */
#include "game/stage/HelloWorld.h"
#include "game/stage/Probing.h"
#include "game/stage/Tiles.h"

namespace zorp {
namespace {

constexpr Rect kRoomInterior{1, 1, 254, 254};

/// A narrow overlap is a corner being grazed, which is for the side passes.
bool isHeadOn(const Rect& overlap) {
    // An overlap 5 wide and 3 high is head-on; one 3 wide and 5 high is not, nor is a square one.
    return hasArea(overlap) && overlap.width > 1 && overlap.width > overlap.height;
}

Vec2 keptInRoom(Vec2 centre, Size size) {
    // The clamp works on the centre, so the room shrinks by half the unit's size on each side: a
    // unit 16 wide stays between x 9 and 247.
    const Rect allowed = kRoomInterior.inset(size.width / 2, size.height / 2);
    return {std::min(std::max(centre.x, allowed.left()), allowed.right()),
            std::min(std::max(centre.y, allowed.bottom()), allowed.top())};
}

} // namespace

bool HelloWorld::isWay(int tile) const {
    return (m_wayTileSet ? tile::kGround1 : tile::kGround0).contains(tile);
}

bool HelloWorld::isHighWay(int tile) {
    return tile::kBridges.contains(tile);
}

bool HelloWorld::isDecoBlock(int tile) {
    return !tile::kFlatDeco.contains(tile);
}

bool HelloWorld::isWall(Cell cell) const {
    const bool hasFooting =
        isWay(m_stageLayer->tileAt(cell)) || (m_highLayer && isHighWay(m_highLayer->tileAt(cell)));
    // Footing on either layer will do, but a deco block closes the cell even then. Off the map the
    // tile is kOutside, which is in no ground or bridge set and so counts as wall.
    return !hasFooting || (m_decoLayer && isDecoBlock(m_decoLayer->tileAt(cell)));
}

int HelloWorld::getTileAtPosition(Vec2 point, LayerTag layer, const TileMap* map) const {
    const Rect whole{map->position(), Size(map->columns(), map->rows()) * kTileSize};
    if (!whole.contains(point))
        return tile::kOutside;
    const auto* tiles = map->childByTag<TileLayer>(toInt(layer));
    const Cell cell{static_cast<int>((point.x - whole.left()) / kTileSize),
                    static_cast<int>((whole.top() - point.y) / kTileSize)};
    return tiles ? tiles->tileAt(cell) : tile::kEmpty;
}

Rect HelloWorld::tileRectFromTileCoords(Cell cell) const {
    return Rect::around(getPositionFromTileCoordinate(cell.x, cell.y) + m_tileMap->position(),
                        {kTileSize, kTileSize});
}

Rect HelloWorld::intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.left(), b.left());
    const float bottom = std::max(a.bottom(), b.bottom());
    // Rectangles that lie apart give a negative size: spans 0 to 10 and 12 to 20 give a width of
    // -2. Test the result with hasArea before using it.
    return {left, bottom, std::min(a.right(), b.right()) - left, std::min(a.top(), b.top()) - bottom};
}

void HelloWorld::checkForAndResolveCollisions(Movable* unit) {
    unit->m_desiredPosition = keptInRoom(unit->m_desiredPosition, unit->contentSize());
    m_npcTouchedThisFrame = nullptr;

    // checkBottom answers -1 for no floor; turned into 0, it leaves the box in stopAtSide where it
    // is.
    float floorDepth = std::max(0.0f, checkBottom(unit));
    if (unit->m_velocity.y > 0)
        stopAtCeiling(unit);
    if (unit->m_velocity.x != 0 && stopAtSide(unit, floorDepth)) {
        unit->encounteredWall();
        // What looked like a floor may only have been the wall that the unit is now out of.
        if (checkBottom(unit) <= 0)
            floorDepth = 0;
    }
    checkWater(unit);
    // The contact has ended, so the next touch may start the same character's event again.
    if (!m_npcTouchedThisFrame && !m_eventRunning)
        m_currentNpc = nullptr;

    if (floorDepth > 0) {
        if (!unit->m_onGround)
            unit->onLanded();
        // Rounding down, 2.347 to 2.34, leaves the unit touching the floor or slightly inside it.
        // The tiny downward speed gets it past the early return in checkBottom.
        unit->m_desiredPosition.y += std::floor(floorDepth * 100) / 100;
        unit->m_velocity.y = -0.001f;
    }
    unit->setPosition(unit->m_desiredPosition);
    unit->updateWeaponPosition();
}

float HelloWorld::checkBottom(Movable* unit) {
    float depth = -1;
    if (unit->m_velocity.y >= 0)
        return depth;

    const auto standsOn = [&](const Rect& overlap) {
        // getCurrentY has to be at or above the surface, so a tile entered from the side or from
        // below does not lift the unit.
        if (hasArea(overlap) && unit->getCurrentY() >= overlap.top())
            depth = overlap.height;
        return depth > 0;
    };
    const Rect box = unit->collisionBoundingBox();
    probe(box.right() - 1, box.left() + 1, [&](float x) {
        const Vec2 point{x, box.bottom()};
        const Cell cell = getCoordinateFromPosition(point);
        // The wall is asked first because meetCharacter may start an event.
        return (isWall(cell) && standsOn(intersection(tileRectFromTileCoords(cell), box))) ||
               standsOn(meetCharacter(unit, point, box));
    });
    return depth;
}

void HelloWorld::stopAtCeiling(Movable* unit) {
    const Rect box = unit->collisionBoundingBox();
    const auto isWallAbove = [&](float x) { return isWall(getCoordinateFromPosition({x, box.top()})); };
    // A dash along the seam of two wall cells sinks deeper into each than it is wide. That is no corner.
    const bool walledAcross = isWallAbove(box.left() + 1) && isWallAbove(box.right() - 1);

    probe(box.left() + 1, box.right() - 1, [&](float x) {
        const Vec2 point{x, box.top()};
        if (const Cell cell = getCoordinateFromPosition(point); isWall(cell)) {
            const Rect overlap = intersection(tileRectFromTileCoords(cell), box);
            // Sunk 10 deep into two cells that it overlaps by 8 each, the box is head-on with
            // neither; walledAcross still stops it.
            if (isHeadOn(overlap) || (walledAcross && hasArea(overlap))) {
                unit->m_desiredPosition.y -= overlap.height;
                unit->m_velocity.y = 0;
                return true;
            }
        }
        const Rect overlap = meetCharacter(unit, point, box);
        if (isHeadOn(overlap))
            unit->m_desiredPosition.y -= overlap.height;
        return isHeadOn(overlap);
    });
}

bool HelloWorld::stopAtSide(Movable* unit, float floorDepth) {
    Rect box = unit->collisionBoundingBox();
    // The lift out of the floor is still pending, so this copy gets it now; otherwise the floor's
    // own tiles could pass for a wall at the lower probes.
    box.y += floorDepth;
    const bool leftward = unit->m_velocity.x < 0;
    const auto backsOutOf = [&](const Rect& overlap) {
        if (hasArea(overlap))
            unit->m_desiredPosition.x += leftward ? overlap.width : -overlap.width;
        return hasArea(overlap);
    };

    bool hitWall = false;
    probe(box.bottom() + 1, box.top() - 1, [&](float y) {
        const Vec2 point{leftward ? box.left() - 1 : box.right() + 1, y};
        const Cell cell = getCoordinateFromPosition(point);
        // Overwritten at each probe, so it relies on probe ending at the first true. A character
        // pushes the hero back too but leaves this false, and encounteredWall is then not called.
        hitWall = isWall(cell) && backsOutOf(intersection(tileRectFromTileCoords(cell), box));
        return hitWall || backsOutOf(meetCharacter(unit, point, box));
    });
    return hitWall;
}

bool HelloWorld::heroStepsOnto(const Node& wayOut) const {
    // Pressed against the wall beside a doorway, his feet only touch the door's edge, while the rest of him,
    // or a picture larger than its cell, reaches over it: a walk along that wall passes the door by.
    const Rect cell = tileRectFromTileCoords(getCoordinateFromPosition(wayOut.position()));
    return hasArea(intersection(cell, m_player->collisionBoundingBox()));
}

EnemyBase* HelloWorld::getEncounteredNPC(Vec2 point) const {
    for (EnemyBase* character : m_npcs)
        if (character->boundingBox().contains(point))
            return character;
    return nullptr;
}

Rect HelloWorld::meetCharacter(const Movable* unit, Vec2 probe, const Rect& box) {
    EnemyBase* character = unit == m_player ? getEncounteredNPC(probe) : nullptr;
    if (!character)
        return {};
    // Between two characters who stand side by side, the first one met has the word.
    if (character != m_currentNpc && !m_eventRunning) {
        // Remembered so that further probes of the same contact do not start the event again.
        m_currentNpc = character;
        showNPCEvent(probe);
    }
    m_npcTouchedThisFrame = character;
    return intersection(character->boundingBox(), box);
}

} // namespace zorp

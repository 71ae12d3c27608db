// Walls as a swimmer meets them, and as a thing that bounces does.

#include "game/stage/HelloWorld.h"
#include "game/stage/Probing.h"
#include "game/stage/dormant/OldTiles.h"

namespace zorp {
namespace {

/// In tiles, y up, and in the order in which a swimmer is pushed out of them.
constexpr Vec2 kNeighbours[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// A thing that falls at (100, -200) leaves the floor at (80, 120).
constexpr Vec2 kSpeedKeptByBounce{0.8f, -0.6f};

/// The tile at a probe, and how much of its cell lies in a box.
struct Contact {
    int tile;
    Rect overlap;
};

Contact contactAt(const HelloWorld& world, Vec2 point, const Rect& box) {
    // getTileAtPosition allows for the map's position itself and so gets the point unshifted,
    // while this look-up is given one relative to the map.
    const Cell cell = world.getCoordinateFromPosition(point - world.m_tileMap->position());
    return {world.getTileAtPosition(point, LayerTag::Stage, world.m_tileMap),
            HelloWorld::intersection(world.tileRectFromTileCoords(cell), box)};
}

void pushSwimmerOut(Movable* unit, Vec2 neighbour, const Rect& overlap) {
    const bool rising = unit->m_velocity.y > 0;
    // Sides and lower corners push sideways and leave the speed alone: with the neighbour at x -1
    // and an overlap 3 wide, the unit goes 3 to the right.
    if (neighbour.x != 0 && neighbour.y <= 0) {
        unit->m_desiredPosition.x -= neighbour.x * overlap.width;
        return;
    }
    // A floor does not hold back a swimmer on the way up.
    if (neighbour.y < 0 && rising)
        return;
    const bool downward = neighbour == Vec2{0, 1} || rising;
    unit->m_desiredPosition.y += downward ? -overlap.height : overlap.height;
    unit->m_velocity.y = 0;
}

void stopUnderCeiling(const HelloWorld& world, Movable* unit) {
    const Rect box = unit->collisionBoundingBox();
    probe(box.left(), box.right(), [&](float x) {
        const auto [id, overlap] = contactAt(world, {x, box.top()}, box);
        const bool headOn = hasArea(overlap) && overlap.width > 3 && overlap.width > overlap.height;
        // One-way tiles and tiles without a type let the unit through from below.
        if (!headOn || !tile::hasSolidType(*world.m_tileMap, id))
            return false;
        unit->m_desiredPosition.y -= overlap.height;
        unit->m_velocity.y = 0;
        return true;
    });
}

void stopAtWall(const HelloWorld& world, Movable* unit, Direction side) {
    const Rect box = unit->collisionBoundingBox();
    const bool leftward = side == Direction::Left;
    for (float drop = 0; drop < box.height; drop += kProbeSpacing) {
        const auto [id, overlap] =
            contactAt(world, {leftward ? box.left() : box.right(), box.top() - drop}, box);
        // The probes go down from the top, and the first solid one settles the push; a second
        // would add to it.
        if (!hasArea(overlap) || !tile::hasSolidType(*world.m_tileMap, id))
            continue;
        unit->m_desiredPosition.x += leftward ? overlap.width : -overlap.width;
        // With no sideways speed both walls are tried, and m_flipped picks the side that counts as
        // an encounter.
        if (unit->m_flipped == leftward)
            unit->encounteredWall();
        return;
    }
}

void bounceOffFloor(const HelloWorld& world, Movable* unit) {
    constexpr float kCorner = 2;
    const Rect box = unit->collisionBoundingBox();
    const auto bounces = [&](float x) {
        const auto [id, overlap] = contactAt(world, {x, box.bottom()}, box);
        // Any tile that is not empty serves as floor here, one-way ones included, provided the
        // unit is not already below its top.
        if (id == tile::kEmpty || !hasArea(overlap) || unit->getCurrentY() < overlap.top())
            return false;
        unit->m_desiredPosition.y += overlap.height;
        unit->m_velocity.x *= kSpeedKeptByBounce.x;
        unit->m_velocity.y *= kSpeedKeptByBounce.y;
        return true;
    };
    for (float x = box.right() - kCorner; x > box.left() + kCorner; x -= kProbeSpacing)
        if (bounces(x))
            return;
    // The loop stops 2 short of the left edge, and does not run at all for a box up to 4 wide, so
    // the edge gets a probe of its own.
    bounces(box.left());
}

} // namespace

void HelloWorld::checkForAndResolveCollisionsForWater(Movable* unit) {
    const Vec2 centre = unit->getGravityPosition();
    // Measured once, so each overlap below is that of the place before any push.
    const Rect box = unit->collisionBoundingBox();
    for (const Vec2 neighbour : kNeighbours) {
        const auto [id, overlap] = contactAt(*this, centre + neighbour * kTileSize, box);
        if (id != tile::kEmpty && !isWay(id) && hasArea(overlap))
            pushSwimmerOut(unit, neighbour, overlap);
    }
    // A tile on the Water layer, or a place off the map, cancels the whole move, pushes included.
    if (getTileAtPosition(unit->m_desiredPosition, LayerTag::Water, m_tileMap) != tile::kEmpty)
        unit->m_desiredPosition = unit->position();
    unit->setPosition(unit->m_desiredPosition);
}

void HelloWorld::checkForAndResolveCollisionsForBouncing(Movable* unit) {
    if (unit->m_velocity.y > 0)
        stopUnderCeiling(*this, unit);
    if (unit->m_velocity.x <= 0)
        stopAtWall(*this, unit, Direction::Left);
    if (unit->m_velocity.x >= 0)
        stopAtWall(*this, unit, Direction::Right);
    // The bounce turns the speed upward, and coming last it leaves that for the ceiling check of
    // the next call.
    if (unit->m_velocity.y < 0)
        bounceOffFloor(*this, unit);
    unit->setPosition(unit->m_desiredPosition);
}

} // namespace zorp

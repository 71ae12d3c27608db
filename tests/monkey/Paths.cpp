/*
 * A breadth-first search over the room's tiles picks the direction of the hero's next step, and a
 * correction for standing off the middle of a tile may override it. The answer is that one
 * direction, not the route. World positions become cells for the search and turn back into
 * positions for the correction.
 */
#include "Paths.h"

#include "Handheld.h"

#include <queue>

namespace zorp::monkey {
namespace {

constexpr int kRoomSide = 16;
/// How far off the middle of a passage the hero may be and still fit into it.
constexpr float kSlack = 2;

bool isInRoom(Cell cell) {
    return cell.x >= 0 && cell.x < kRoomSide && cell.y >= 0 && cell.y < kRoomSide;
}

Direction mainDirectionOf(Vec2 offset) {
    if (std::abs(offset.x) > std::abs(offset.y))
        return offset.x > 0 ? Direction::Right : Direction::Left;
    return offset.y > 0 ? Direction::Up : Direction::Down;
}

bool isFree(Cell cell) {
    return !world()->isWall(cell) &&
           !world()->getEncounteredNPC(world()->getPositionFromTileCoordinate(cell.x, cell.y));
}

/// Floods the room from the goal until it meets the start.
std::optional<Direction> firstStep(Cell start, Cell goal) {
    bool seen[kRoomSide][kRoomSide] = {};
    for (std::queue<Cell> open({goal}); !open.empty(); open.pop()) {
        for (const Direction way : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
            // The search runs backwards, so this is the cell from which a step that way reaches
            // the front one. Rows count downwards while directions count upwards: Up into (5, 5)
            // comes from (5, 6).
            const Cell from{open.front().x - static_cast<int>(stepOf(way).x),
                            open.front().y + static_cast<int>(stepOf(way).y)};
            // Tested before isFree, so the hero's own cell need not be free.
            if (from == start)
                return way;
            // The bounds check must come first, as the cell then indexes the array. Blocked cells
            // are marked too and are not asked about again.
            if (isInRoom(from) && !std::exchange(seen[from.x][from.y], true) && isFree(from))
                open.push(from);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Direction> wayTo(Vec2 goal) {
    const Vec2 feet = world()->m_player->collisionBoundingBox().centre();
    const Cell here = world()->getCoordinateFromPosition(feet);
    const Cell there = world()->getCoordinateFromPosition(goal);
    if (here == there)
        return mainDirectionOf(goal - feet);
    const auto way = firstStep(here, there);
    if (!way)
        return std::nullopt;

    const Vec2 toMiddle = world()->getPositionFromTileCoordinate(here.x, here.y) - feet;
    // The part of the offset across the step. Going Up with the middle 5 to the right gives Right
    // first.
    const Vec2 sideways = stepOf(*way).x == 0 ? Vec2{toMiddle.x, 0} : Vec2{0, toMiddle.y};
    return sideways.length() > kSlack ? mainDirectionOf(sideways) : way;
}

} // namespace zorp::monkey

/*
 * Finds the cheapest walk through the room and answers with its first arrow only, since the search
 * is made afresh for every call. `Floor` takes a snapshot of walls, gates, levers and dangers;
 * `firstStep` runs Dijkstra's search over pairs of a cell and the set of raised gates, because a
 * lever changes which cells are open. `linedUp` then turns the step into a sideways correction
 * where the hero would catch on a corner.
 */
#include "Paths.h"

#include <queue>

namespace zorp::bot {
namespace {

constexpr int kSide = 16;
constexpr int kCells = kSide * kSide;
constexpr float kLaneAboveCentre = 1.6f;
constexpr Vec2 kLaneSlack{2.4f, 1.3f};

// What entering a cell costs, in steps.
constexpr int kPastDanger = 6;
// Added to a cell's cost rather than closing it, so that a door can still be a goal. A walk that
// costs this much counts as touching something.
constexpr int kIntoSomething = 1000;

int indexOf(Cell cell) {
    return cell.y * kSide + cell.x;
}

Cell cellAt(int index) {
    return {index % kSide, index / kSide};
}

Cell cellOf(const Node* thing) {
    return world().getCoordinateFromPosition(thing->position());
}

Cell neighbourOf(Cell cell, Direction direction) {
    const Vec2 step = stepOf(direction);
    // Rows count downwards while positions grow upwards, hence the minus.
    return {cell.x + static_cast<int>(step.x), cell.y - static_cast<int>(step.y)};
}

/// The room as it is this frame. Gates are bits, in the order of the room's blockers.
class Floor {
public:
    struct Tile {
        bool open = false;
        int cost = 1;
        unsigned gate = 0;
        unsigned flips = 0;
    };

    Floor() {
        for (int index = 0; index < kCells; ++index)
            m_tiles[index].open =
                world().m_stageLayer->contains(cellAt(index)) && !world().isWall(cellAt(index));
        markGates();
        for (const Sprite* door : world().m_doors)
            at(cellOf(door)).cost += kIntoSomething;
        if (const Sprite* mouth = world().m_dungeonEntrance)
            charge(mouth->boundingBox(), kIntoSomething);
        for (const EnemyBase* character : world().m_npcs)
            charge(character->boundingBox(), kIntoSomething);
        for (const EnemyBase* enemy : world().m_enemies)
            charge(enemy->boundingBox(), kPastDanger);
    }

    /// Null for a wall, or for a gate that is among the raised ones.
    const Tile* enter(Cell cell, unsigned raised) const {
        if (!world().m_stageLayer->contains(cell))
            return nullptr;
        const Tile& tile = m_tiles[indexOf(cell)];
        return tile.open && !(tile.gate & raised) ? &tile : nullptr;
    }
    unsigned raisedNow() const { return m_raised; }

private:
    Tile& at(Cell cell) { return m_tiles[indexOf(cell)]; }

    void markGates() {
        unsigned gates = 0;
        for (const Sprite* blocker : world().m_blockers) {
            Tile& tile = at(cellOf(blocker));
            tile.gate = 1u << blocker->tag();
            gates |= tile.gate;
            // A blocker on a wall cell is a raised gate. The cell is opened here all the same, so
            // that from now on the gate's bit alone decides whether it can be entered.
            if (!std::exchange(tile.open, true))
                m_raised |= tile.gate;
        }
        // Lever n flips gates n - 1 and n, as far as they exist. With gates 0 to 2, lever 0 gives
        // 1, lever 2 gives 6 (gates 1 and 2) and lever 3 gives 4 (gate 2).
        for (const Sprite* lever : world().m_switches)
            at(cellOf(lever)).flips = (3u << lever->tag() >> 1) & gates;
    }

    // Charges add up: a cell too near two enemies costs 1 + 6 + 6 = 13.
    void charge(const Rect& thing, int cost) {
        const Rect tooNear = thing.inset(-7, -6);
        for (int index = 0; index < kCells; ++index)
            if (tooNear.contains(laneOf(cellAt(index)) - Vec2{0, 4}))
                m_tiles[index].cost += cost;
    }

    std::array<Tile, kCells> m_tiles;
    unsigned m_raised = 0;
};

// The default comparison goes by the order of the members, so `cost` must stay first for the queue
// to hand out the cheapest walk.
struct Walk {
    int cost = 0;
    int cell = 0;
    unsigned raised = 0;
    Direction firstStep = Direction::None;

    auto operator<=>(const Walk&) const = default;
};

std::optional<Direction> firstStep(Cell start, const std::function<bool(Cell)>& isGoal, Touching touching) {
    const Floor floor;
    // One flag for each cell under each set of raised gates: two blockers make 256 << 2 = 1024.
    // Blocker tags must therefore stay below the number of blockers.
    std::vector<bool> seen(kCells << world().m_blockers.size());
    std::priority_queue<Walk, std::vector<Walk>, std::greater<>> walks;
    walks.push({.cell = indexOf(start), .raised = floor.raisedNow()});
    while (!walks.empty()) {
        const Walk walk = walks.top();
        walks.pop();
        // Walks come out in order of cost, so every one still queued touches something as well.
        if (walk.cost >= kIntoSomething && touching == Touching::Nothing)
            break;
        // This is a proxy into `seen`, not a copy; setting it below marks the cell.
        auto visited = seen[walk.raised * kCells + walk.cell];
        if (visited)
            continue;
        visited = true;
        if (isGoal(cellAt(walk.cell)))
            return walk.firstStep;
        for (const Direction direction : kDirections) {
            const Cell next = neighbourOf(cellAt(walk.cell), direction);
            if (const Floor::Tile* tile = floor.enter(next, walk.raised))
                walks.push({walk.cost + tile->cost, indexOf(next), walk.raised ^ tile->flips,
                            walk.cost == 0 ? direction : walk.firstStep});
        }
    }
    return std::nullopt;
}

/// The step itself, once the hero is in line for it.
Direction linedUp(Cell cell, Direction step) {
    const Vec2 offset = laneOf(cell) - hero().position();
    if (stepOf(step).x == 0 && std::abs(offset.x) > kLaneSlack.x)
        return offset.x > 0 ? Direction::Right : Direction::Left;
    if (stepOf(step).y == 0 && std::abs(offset.y) > kLaneSlack.y)
        return offset.y > 0 ? Direction::Up : Direction::Down;
    return step;
}

} // namespace

Cell cellUnder(Vec2 position) {
    const Cell cell = world().getCoordinateFromPosition(position - Vec2{0, 4});
    return {std::clamp(cell.x, 0, kSide - 1), std::clamp(cell.y, 0, world().m_tileMap->rows() - 1)};
}

Vec2 laneOf(Cell cell) {
    return world().getPositionFromTileCoordinate(cell.x, cell.y) + Vec2{0, kLaneAboveCentre};
}

std::optional<Direction> wayTo(const std::function<bool(Cell)>& isGoal, Touching touching) {
    // A switch is thrown by the hero's toes, before he stands on it.
    const Sprite* lever = world().m_activeSwitch;
    // A lever flips its gates when its cell is entered. Once it is active, the search starts on
    // it, or the same throw would be counted twice.
    const Cell start = lever ? cellOf(lever) : cellUnder(hero().position());
    const std::optional<Direction> step = firstStep(start, isGoal, touching);
    return step ? std::optional(linedUp(start, *step)) : std::nullopt;
}

} // namespace zorp::bot

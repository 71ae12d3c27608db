/*
 * Tests each finished room against rules that need its grid, its things and, for doors, its
 * neighbours, and fails at the first breach. The order within a room matters, because later checks
 * lean on earlier ones: the walk in checkReach starts from cells that checkEntries has accepted,
 * and its search stays small because checkCounts limits the blockers. Reachability is settled by
 * walking a Reach from every entry in every blocker state that the hero can leave behind. The
 * rooms are read and never changed.
 */
#include "bake/rooms/Checks.h"

#include "bake/rooms/Reach.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using enum Thing::Kind;

constexpr RoomId kFirstDungeonStart{1, 2, 4};
constexpr RoomId kDeepDungeonStart{3, 2, 4};
// checkReach walks this room with the rockfall gone, while checkRockfall walks it with the
// rockfall still in place.
constexpr RoomId kBlockedPass{0, 2, 0};
/// The obstacles that the story takes out of the pass.
const std::vector<Cell> kRockfall{{2, 5}, {3, 5}, {4, 5}};

/// How close to a door a monster may wait, in tiles.
constexpr double kSafeDistance = 4;
/// Every state of a room's blockers is tried.
constexpr std::size_t kMostBlockers = 8;

/// A rectangle of cells that the game's own scripts count on.
struct ScriptedGround {
    std::string_view room;
    Cell first;
    Cell last;
    std::string_view purpose;
};

// Both corners belong to the rectangle: {0, 8} to {14, 8} is fifteen cells of row 8, and column 15
// is not covered.
constexpr ScriptedGround kScriptedGround[] = {
    {"0_4_2", {0, 8}, {14, 8}, "the opening walk"},
    {"0_4_2", {6, 7}, {6, 7}, "the opening walk"},
    {"0_4_2", {0, 9}, {5, 9}, "the walk into spring"},
    {"3_0_4", {10, 3}, {11, 4}, "John's portal"},
    {"purgatory", {7, 0}, {7, 3}, "the way up to John"},
    {"stage_colosseum", {5, 5}, {5, 5}, "the arena's monsters"},
};

void checkDoors(const Room& room, const std::vector<Room>& rooms) {
    for (const Cell door : room.cellsOf(Door)) {
        const auto side = doorSide(door);
        const auto id = room.id();
        if (!side || !id)
            room.fail(door, "a door belongs at the edge of a numbered room");
        // The game itself leads the hero out of a dungeon.
        if (side == kUp && (id == kFirstDungeonStart || id == kDeepDungeonStart))
            continue;
        // A door at (15, 7) has the side kRight, so the room beyond it needs a door on its kLeft
        // side. Only the sides are compared, not the positions along the edge. Each door looks for
        // its own partner, so a pair is proved when both rooms have had their turn.
        const Room* neighbour = findRoom(rooms, id->beyond(*side));
        if (!neighbour || !hasDoor(*neighbour, -*side))
            room.fail(door, "no door leads back from the other side");
    }
}

void checkCounts(const Room& room) {
    // The save remembers one pot and one wing ball for each room.
    for (const Thing::Kind kind : {Pot, Pickup})
        if (const auto cells = room.cellsOf(kind); cells.size() > 1)
            room.fail(cells.back(),
                      fmt::format("a room holds only one {}", room.thingAt(cells.back())->name));

    const auto blockers = room.cellsOf(Blocker);
    if (blockers.size() > kMostBlockers)
        room.fail(blockers.back(), fmt::format("a room holds at most {} blockers", kMostBlockers));
    // Reach pairs switch i with blocker i, so a switch past the last blocker would flip a bit that
    // belongs to nothing.
    if (const auto switches = room.cellsOf(Switch); switches.size() > blockers.size())
        room.fail(switches.back(), "this switch has no blocker");

    if (const auto people = room.cellsOf(Character); !people.empty() && room.cellsOf(Arrival).empty())
        room.fail(people.front(), "a room with characters needs an arrival");
}

void checkScriptedGround(const Room& room) {
    for (const auto& [name, first, last, purpose] : kScriptedGround)
        for (const Cell cell : name == room.name() ? room.cells() : std::vector<Cell>{})
            if (cell.x >= first.x && cell.x <= last.x && cell.y >= first.y && cell.y <= last.y &&
                (!room.isOpen(cell) || room.holds(cell, EvilTree)))
                room.fail(cell, fmt::format("must stay clear for {}", purpose));
}

// isOpen has to come first: an entry derived from a thing at the edge can lie outside the grid,
// where symbolAt must not be asked. Bridges are open but still refused, and so is a blocker's
// cell, whether the blocker is raised or not.
void checkEntries(const Room& room) {
    for (const Cell entry : entries(room))
        if (!room.isOpen(entry) || room.symbolAt(entry).footing != Symbol::Footing::Ground ||
            room.holds(entry, Blocker))
            room.fail(entry, "the hero can appear here, so it must be open ground");
}

void checkMonsters(const Room& room) {
    for (const Cell monster : room.cellsOf(Monster)) {
        if (!room.isOpen(monster + kDown))
            room.fail(monster, "a tall monster's feet need open ground in the row below");
        // The distance runs from the cell just inside the door, where the hero appears. For a door
        // at (0, 8) that is (1, 8): a monster at (4, 10) is about 3.6 tiles away and fails, while
        // one at (5, 8) is exactly 4 away and passes.
        for (const Cell door : room.cellsOf(Door))
            if (const Cell entry = door + -doorSide(door).value_or(Cell{});
                std::hypot(monster.x - entry.x, monster.y - entry.y) < kSafeDistance)
                room.fail(monster, "this monster would ambush the hero at the door");
    }
}

// The cell must hold a thing. Kinds that are not listed, such as obstacles and blockers, count as
// reached, since nothing asks the hero to get to them.
bool isReached(const Room& room, Cell cell, const Reach& reach) {
    switch (room.thingAt(cell)->kind) {
    case Character:
    case Pot:
    case EvilTree: return reach.standsBeside(cell);
    case Door:
    case Entrance:
    case Pickup:
    case Switch:
    case Monster: return reach.standsOn(cell);
    default: return true;
    }
}

/// Returns the ways in which the hero can leave the blockers.
std::set<Blockers> checkReachFrom(const Room& room, Cell entry, Blockers raised, const Changes& changes) {
    const Reach reach(room, entry, raised, changes);
    for (const Cell cell : room.cells())
        if (room.thingAt(cell) && !isReached(room, cell, reach))
            room.fail(cell,
                      fmt::format("the {} cannot be reached from ({}, {}){}", room.thingAt(cell)->name,
                                  entry.x, entry.y, changes.blocked.empty() ? "" : " past the evil tree"));
    return reach.states;
}

/// Blockers stay as they were left, and the hero can leave at any moment by dying or travelling.
void checkReach(const Room& room) {
    const std::vector<Cell> starts = entries(room);
    Changes changes{.cleared = room.id() == kBlockedPass ? kRockfall : std::vector<Cell>{}};

    std::vector<Blockers> states{kUntouchedBlockers};
    // The list grows while it is walked, so it is indexed rather than iterated. A state left
    // behind from one entry is tried from all of them. The loop ends because a state is added only
    // once, and eight blockers allow no more than 256.
    for (std::size_t next = 0; next < states.size(); ++next)
        for (const Cell entry : starts)
            for (const Blockers state : checkReachFrom(room, entry, states[next], changes))
                if (std::ranges::count(states, state) == 0)
                    states.push_back(state);

    // One marker at a time turns solid. The other markers stay walkable, but they must still be
    // reachable, like every other thing. Taking the first start is possible because entries never
    // returns an empty list.
    for (const Cell tree : room.cellsOf(EvilTree)) {
        changes.blocked = {tree};
        checkReachFrom(room, starts.front(), kUntouchedBlockers, changes);
    }
}

void checkRockfall(const Room& room) {
    for (const Cell rock : kRockfall)
        if (!room.holds(rock, Obstacle))
            room.fail(rock, "the story clears an obstacle from here");
    // The entry just below an entrance is skipped, because the entrance itself creates it and is
    // one step away from it whatever the rocks do.
    for (const Cell entrance : room.cellsOf(Entrance))
        for (const Cell entry : entries(room))
            if (entry != entrance + kDown && Reach(room, entry, kUntouchedBlockers).standsOn(entrance))
                room.fail(entrance, "the entrance can be reached before the pass is cleared");
}

} // namespace

void checkRooms(const std::vector<Room>& rooms) {
    std::set<std::string> names;
    for (const Room& room : rooms) {
        if (!names.insert(room.name()).second)
            room.fail("another room has this name");
        // An overview still needs a name of its own, but its grid is not held to the usual size or
        // legend, so the cell checks cannot run on it.
        if (room.overview())
            continue;
        checkDoors(room, rooms);
        checkCounts(room);
        checkScriptedGround(room);
        checkEntries(room);
        checkMonsters(room);
        checkReach(room);
        if (room.id() == kBlockedPass)
            checkRockfall(room);
    }
}

} // namespace bake

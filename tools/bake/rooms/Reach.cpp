/*
 * Lists where the hero can appear in a room and finds where he can walk from one such place. The
 * search runs over pairs of cell and blocker state, because working a switch can open a new way
 * through cells he has already crossed. The constructor does the whole search, and the queries
 * only read the sets it leaves.
 */
#include "bake/rooms/Reach.h"

#include <algorithm>

namespace bake {
namespace {

using enum Thing::Kind;

/// Where the hero stands when nothing else places him, as after a restart that follows a journey.
constexpr Cell kDefaultEntry{8, 9};

/// The bit of the cell's place in the list, or none.
Blockers bitOf(const std::vector<Cell>& list, Cell cell) {
    const auto found = std::ranges::find(list, cell);
    return found == list.end() ? 0 : 1u << (found - list.begin());
}

} // namespace

std::vector<Cell> entries(const Room& room) {
    std::vector<Cell> found;
    for (const Cell cell : room.cells()) {
        const Thing* thing = room.thingAt(cell);
        if (!thing)
            continue;
        if (const auto side = doorSide(cell); thing->kind == Door && side)
            found.push_back(cell + -*side);
        else if (thing->kind == Arrival)
            found.push_back(cell);
        else if (thing->kind == Hero)
            found.push_back(cell + kRight);
        else if (thing->kind == Entrance || thing->name == "floppy disk")
            found.push_back(cell + kDown);
    }
    // A hero's cell has already added an entry of its own, so with this default the list is never
    // empty.
    if (room.cellsOf(Hero).empty())
        found.push_back(kDefaultEntry);
    return found;
}

Reach::Reach(const Room& room, Cell start, Blockers raised, const Changes& changes) {
    const std::vector<Cell> blockers = room.cellsOf(Blocker);
    const std::vector<Cell> switches = room.cellsOf(Switch);
    const auto isOpen = [&](Cell cell) {
        return bitOf(changes.cleared, cell) || (room.isOpen(cell) && !bitOf(changes.blocked, cell));
    };

    std::set<std::pair<Cell, Blockers>> seen;
    // The start is not tested for being open or inside the grid, so it should be an entry that
    // checkEntries accepts.
    std::vector<std::pair<Cell, Blockers>> pending{{start, raised}};
    while (!pending.empty()) {
        const auto [cell, state] = pending.back();
        pending.pop_back();
        if (!seen.emplace(cell, state).second)
            continue;
        cells.insert(cell);
        states.insert(state);
        // The hero leaves the room here, so the cell counts as reached but no path goes on through
        // it.
        if (room.holds(cell, Door) || room.holds(cell, Entrance))
            continue;
        for (const Cell step : kSteps) {
            const Cell next = cell + step;
            // A switch works its own blocker and the one before it.
            const Blockers own = bitOf(switches, next);
            // The blocker is tested in the state before the step. Stepping on switch 2 turns 0b100
            // into 0b010. Switch 0 flips only its own blocker, since 1 >> 1 is 0.
            if (isOpen(next) && !(state & bitOf(blockers, next)))
                pending.emplace_back(next, state ^ own ^ (own >> 1));
        }
    }
}

bool Reach::standsBeside(Cell cell) const {
    return std::ranges::any_of(kSteps, [&](Cell step) { return standsOn(cell + step); });
}

} // namespace bake

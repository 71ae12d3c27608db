#pragma once

#include "bake/rooms/Room.h"

#include <set>

namespace bake {

/// Which blockers are raised: bit i for the room's blocker i.
using Blockers = unsigned;
/// Until a switch is touched, only a room's third blocker is raised.
inline constexpr Blockers kUntouchedBlockers = 1u << 2;

/// Every cell on which the game may put the hero as it builds the room.
std::vector<Cell> entries(const Room& room);

/// What differs from the room as it is written.
struct Changes {
    std::vector<Cell> cleared;
    std::vector<Cell> blocked;
};

/// Where the hero can walk from one place, working the switches as he goes.
struct Reach {
    Reach(const Room& room, Cell start, Blockers raised, const Changes& changes = {});

    bool standsOn(Cell cell) const { return cells.contains(cell); }
    bool standsBeside(Cell cell) const;

    std::set<Cell> cells;
    /// The ways in which he can leave the blockers.
    std::set<Blockers> states;
};

} // namespace bake

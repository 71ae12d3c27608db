/*
 * Walks the hero one frame towards a door, the dungeon's mouth or a thing in the room. Each call
 * asks `wayTo` for the arrow to hold now, so the caller repeats it until something happens; a
 * missing way is thrown as an error that names the goal.
 */
#include "Travel.h"

#include "Paths.h"

namespace zorp::bot {
namespace {

Direction orGiveUp(std::optional<Direction> way, std::string_view goal) {
    if (!way)
        throw std::runtime_error(fmt::format("no way to {} in {}", goal, world().m_currentRoom));
    return *way;
}

} // namespace

void headForExit(Pad& pad, Direction side) {
    if (side == Direction::None)
        return walkInto(pad, *world().m_dungeonEntrance);
    const auto isTheDoor = [side](Cell cell) {
        return std::ranges::any_of(world().m_doors, [&](const Sprite* door) {
            return door->tag() == toInt(side) && cellUnder(door->position()) == cell;
        });
    };
    // Doors are charged as obstacles in the search, so `Touching::Nothing` would give up before
    // reaching one.
    pad.walk(orGiveUp(wayTo(isTheDoor, Touching::Anything), "the door"));
}

void walkInto(Pad& pad, const Node& thing) {
    const Cell goal = cellUnder(thing.position());
    // In the afterlife John stands beyond the top of the map.
    if (cellUnder(hero().position()) == goal && thing.y() > hero().y())
        return pad.walk(Direction::Up);
    pad.walk(orGiveUp(wayTo([goal](Cell cell) { return cell == goal; }, Touching::Anything), thing.name()));
}

} // namespace zorp::bot

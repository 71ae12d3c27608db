/*
 * Builds a graph of rooms out of the tile maps and finds the quickest ways through it. The
 * constructor reads each map that exists and then adds the passages that the grid of doors cannot
 * express. `routes()` searches that graph from the hero's current room, weighing rooms by
 * `dangerOf()`. The graph stays as it was read, but the weights and the shut pass follow the live
 * game, so routes have to be asked for afresh as the hero changes.
 */
#include "Atlas.h"

#include "bake/rooms/Grid.h"
#include "bake/rooms/Things.h"
#include "game/stage/CombatRules.h"
#include "game/town/QuestRow.h"

#include <set>

namespace zorp::bot {
namespace {

constexpr std::array kAreas{0, 1, 3};
constexpr int kRoomsAcross = 5;
constexpr double kSecondsToCross = 5;
/// What the bot would walk to save its whole health.
constexpr double kSecondsForALife = 60;

// A one-way link; the way back needs an entry of its own.
struct Passage {
    RoomId from;
    Direction side;
    RoomId to;
};
constexpr RoomId kBlockedPass{0, 2, 0};
constexpr Passage kPassages[] = {
    {{0, 2, 4}, Direction::None, {1, 2, 4}},
    {{1, 2, 4}, Direction::Up, {0, 2, 4}},
    {kBlockedPass, Direction::None, {3, 2, 4}},
    {{3, 2, 4}, Direction::Up, {0, 2, 2}},
};

std::string mapOf(RoomId room) {
    return fmt::format("stage{}.tmx", room.text());
}

/// The codes of every monster in the tables and of everyone whom the bot may want to see.
std::map<int, std::string> namesByCode() {
    std::vector<std::string> names{"dragon", "smith", "doctor", "floppy disk"};
    for (const auto& [name, row] : world().m_unitStat)
        names.push_back(name);
    for (const QuestRow& row : QuestRow::allOf(world().m_npcEvent))
        names.push_back(row.client());

    std::map<int, std::string> codes;
    // Names without a thing are skipped, and so are allies.
    for (const std::string& name : names)
        if (const bake::Thing* thing = bake::findThing(name); thing && thing->kind != bake::Thing::Kind::Ally)
            codes[thing->code] = thing->unitName();
    return codes;
}

// Left and right are tested first, so a corner counts as one of them. Whatever is near no other
// edge comes out as `Down`.
Direction sideOfDoor(Cell cell) {
    constexpr int kNearEdge = 1;
    constexpr int kFarEdge = bake::kRoomTiles - 2;
    if (cell.x <= kNearEdge || cell.x >= kFarEdge)
        return cell.x <= kNearEdge ? Direction::Left : Direction::Right;
    return cell.y <= kNearEdge ? Direction::Up : Direction::Down;
}

bool isShut(const std::string& room, Direction exit) {
    return exit == Direction::None && RoomId::of(room) == kBlockedPass && !isQuestDone(story::kBlockedPass);
}

} // namespace

Atlas::Atlas() {
    const auto names = namesByCode();
    for (const int area : kAreas)
        for (int column = 0; column < kRoomsAcross; ++column)
            for (int row = 0; row < kRoomsAcross; ++row)
                if (const RoomId id{area, column, row}; files().exists(mapOf(id)))
                    read(id, names);
    // After the reading, because `at()` throws for a room that has no map. A passage replaces a
    // door on the same side.
    for (const Passage& passage : kPassages)
        m_rooms.at(passage.from.text()).exits[passage.side] = passage.to.text();
}

void Atlas::read(RoomId id, const std::map<int, std::string>& namesByCode) {
    const int door = bake::findThing("door")->code;
    const Ref<TileMap> map = TileMap::load(mapOf(id));
    const TileLayer* units = map->layer("unit");
    Room& room = m_rooms[id.text()];
    for (int x = 0; x < map->columns(); ++x) {
        for (int y = 0; y < map->rows(); ++y) {
            const int code = units->tileAt({x, y});
            if (const auto name = namesByCode.find(code); name != namesByCode.end())
                ++room.residents[name->second];
            if (code != door)
                continue;
            const Direction side = sideOfDoor({x, y});
            // The neighbour may have no map; `routes()` drops such rooms when it reaches them.
            const Vec2 next = Vec2{id.column, id.row} + stepOf(side);
            room.exits[side] = RoomId{id.map, truncated(next.x), truncated(next.y)}.text();
        }
    }
}

// With several homes, the first by room name wins.
const std::string& Atlas::homeOf(const std::string& character) const {
    for (const auto& [name, room] : m_rooms)
        if (room.residents.contains(character))
            return name;
    throw std::runtime_error(fmt::format("\"{}\" is in no room", character));
}

std::map<std::string, Atlas::Route> Atlas::routes() const {
    std::map<std::string, Route> found;
    // Dijkstra's search: the set is sorted by seconds, so the first time a room is taken out is by
    // its quickest way. Later entries for it fail to `emplace` and are dropped.
    std::set<std::tuple<double, std::string, Direction>> pending{{0, world().m_currentRoom, Direction::None}};
    while (!pending.empty()) {
        const auto [seconds, name, firstExit] = pending.extract(pending.begin()).value();
        if (!m_rooms.contains(name) || !found.emplace(name, Route{seconds, firstExit}).second)
            continue;
        // Paid on leaving a room, so the danger of the destination itself is not in its route. A
        // room whose worst blow takes a tenth of the health costs 5 + 60 * 0.1 = 11 seconds.
        const double crossing = kSecondsToCross + kSecondsForALife * dangerOf(room(name));
        // Zero seconds marks the starting room, as each crossing costs at least 5. Rooms further
        // on inherit the exit that was taken there.
        for (const auto& [side, next] : room(name).exits)
            if (!isShut(name, side))
                pending.emplace(seconds + crossing, next, seconds == 0 ? side : firstExit);
    }
    return found;
}

double dangerOf(const Atlas::Room& room) {
    int worst = 0;
    for (const auto& [name, count] : room.residents)
        if (world().m_unitStat.contains(name))
            worst = std::max(worst, damageThrough(world().getUnitAP(name, 0), hero().m_dp));
    // The factor makes the division a fractional one; between integers it would give 0 for
    // anything short of a deadly blow.
    return 1.0 * worst / hero().m_maxHp;
}

} // namespace zorp::bot

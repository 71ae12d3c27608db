/*
 * Reads a room's file into a grid, a legend and landmarks, and answers questions about its cells.
 * The constructor takes all lines first, since a grid row may come before the legend that explains
 * it, then checks the grid, and marks the evil trees last because that needs a complete grid. From
 * then on symbolAt relies on every key being in the legend. The functions at the end work out how
 * doors and rooms relate to each other.
 */
#include "bake/rooms/Room.h"

#include "bake/rooms/Reach.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bake {
namespace fs = std::filesystem;
namespace {

/// The rooms where the day's evil tree can grow, and among how many markers the game draws its place.
constexpr RoomId kEvilTreeRooms[] = {{0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {0, 2, 3},
                                     {0, 3, 1}, {0, 3, 2}, {0, 3, 3}, {0, 4, 2}};
constexpr std::size_t kEvilTreeMarkers = 20;

// "0_4_2" gives map 0, column 4 and row 2. "purgatory" gives no id, and checkDoors refuses a door
// in a room without one.
std::optional<RoomId> parseId(const std::string& name) {
    RoomId id;
    if (std::sscanf(name.c_str(), "%d_%d_%d", &id.map, &id.column, &id.row) != 3)
        return std::nullopt;
    return id;
}

// The centre counts too, so the result runs from 0 to 9. Cells outside the grid count as closed.
int openCellsAround(const Room& room, Cell centre) {
    int count = 0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            count += room.isOpen(centre + Cell{x, y});
    return count;
}

} // namespace

Room::Room(const fs::path& file, const fs::path& legends, const Gallery& gallery)
    : m_file(file), m_name(file.stem()), m_id(parseId(m_name)) {
    for (const Line& line : readLines(file))
        readLine(line, legends, gallery);
    checkGrid();
    if (m_id && std::ranges::count(kEvilTreeRooms, *m_id) > 0)
        markEvilTrees();
}

void Room::readLine(const Line& line, const fs::path& legends, const Gallery& gallery) {
    if (line.text.starts_with('|')) {
        // Only the leading bar is dropped. The file and number stay with the row, so that a
        // mistake found later can still point at it.
        m_rows.push_back({line.file, line.number, line.text.substr(1)});
        return;
    }
    Arguments arguments(line, gallery.palette());
    if (arguments.accept("use")) {
        const fs::path file = legends / (arguments.word() + ".legend");
        // Lines from a legend carry the legend's file rather than the room's. Refusing them here
        // keeps the recursion below one level deep, so legends cannot use each other in a circle.
        if (line.file != m_file)
            line.fail("a legend cannot use another");
        if (!fs::exists(file))
            line.fail(fmt::format("there is no {}", file.filename().string()));
        for (const Line& shared : readLines(file))
            readLine(shared, legends, gallery);
    } else if (arguments.accept("lay")) {
        readLandmark(Landmark::Height::Flat, arguments, gallery);
    } else if (arguments.accept("put")) {
        readLandmark(Landmark::Height::Standing, arguments, gallery);
    } else if (arguments.accept("roof")) {
        readLandmark(Landmark::Height::Roof, arguments, gallery);
    } else if (arguments.accept("surround")) {
        m_surroundShade = arguments.word();
        gallery.image(*m_surroundShade, line);
    } else if (arguments.accept("overview")) {
        m_overview = arguments.integer();
    } else if (!m_legend.define(arguments, gallery)) {
        line.fail(fmt::format("unknown line \"{}\"", arguments.word()));
    }
    arguments.expectEnd();
}

void Room::readLandmark(Landmark::Height height, Arguments& line, const Gallery& gallery) {
    const auto pixels = [&] { return static_cast<int>(std::lround(line.number() * kTileSize)); };
    // Braces evaluate from left to right, which fixes the words as picture, x, y; the arguments of
    // an ordinary call would have no such order. Positions are in tiles and may be fractions: 2.5
    // becomes 40 pixels.
    m_landmarks.push_back({height, &gallery.image(line.word(), line.line()), pixels(), pixels()});
}

void Room::checkGrid() const {
    if (m_overview)
        return;
    // The afterlife is a row short, so that the hero can reach John, who appears just above the map.
    const int wanted = m_name == "purgatory" ? kRoomTiles - 1 : kRoomTiles;
    if (height() != wanted)
        fail(fmt::format("{} rows where {} are needed", height(), wanted));
    for (const Line& row : m_rows) {
        if (row.text.size() != kRoomTiles)
            row.fail(fmt::format("{} cells where {} are needed", row.text.size(), kRoomTiles));
        for (const char key : row.text)
            if (!m_legend.find(key))
                row.fail(fmt::format("'{}' is not in the legend", key));
    }
}

/// Takes the roomiest cells of bare ground, away from where the hero appears.
void Room::markEvilTrees() {
    const std::vector<Cell> arrivals = entries(*this);
    std::vector<Cell> spots = cells();
    // Both references point into the same legend, so comparing addresses asks whether the cell is
    // the '.' symbol itself. Another ground with the same look does not count as bare.
    std::erase_if(spots, [&](Cell cell) {
        return &symbolAt(cell) != &base() || std::ranges::count(arrivals, cell) > 0;
    });
    if (spots.size() < kEvilTreeMarkers)
        fail(fmt::format("too little bare ground for {} evil-tree markers", kEvilTreeMarkers));
    // The cells with the most open neighbours come first, and scramble settles the ties. The seed
    // depends on the room's name alone, so rooms with the same grid can still differ.
    std::ranges::stable_sort(spots, std::greater(), [&](Cell cell) {
        return std::pair(openCellsAround(*this, cell), scramble(cell.x, cell.y, seed()));
    });
    spots.resize(kEvilTreeMarkers);
    m_evilTrees = std::move(spots);
}

std::uint32_t Room::seed() const {
    std::uint32_t seed = 0;
    // Each letter is mixed with the seed so far, so the order of the letters counts as well.
    for (const char letter : m_name)
        seed = scramble(letter, 0, seed);
    return seed;
}

const Image& Room::picture(std::string_view name, const Gallery& gallery) const {
    return gallery.image(name, {m_file, 1});
}

bool Room::contains(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < kRoomTiles && cell.y < height();
}

std::vector<Cell> Room::cells() const {
    std::vector<Cell> cells;
    // Goes column by column, and other code depends on that order. cellsOf keeps it, so it numbers
    // the blockers and switches that Reach pairs up: a blocker at (3, 9) comes before one at (4,
    // 1).
    for (int x = 0; x < kRoomTiles; ++x)
        for (int y = 0; y < height(); ++y)
            cells.push_back({x, y});
    return cells;
}

std::vector<Cell> Room::cellsOf(Thing::Kind kind) const {
    std::vector<Cell> found = cells();
    std::erase_if(found, [&](Cell cell) { return !holds(cell, kind); });
    return found;
}

// There is no range check, so the cell must be inside the grid; test it with contains or isOpen
// first.
const Symbol& Room::symbolAt(Cell cell) const {
    return *m_legend.find(m_rows[cell.y].text[cell.x]);
}

// A marker outranks the symbol in the grid, which stays bare ground. Code that asks symbolAt does
// not see the tree.
const Thing* Room::thingAt(Cell cell) const {
    return std::ranges::count(m_evilTrees, cell) > 0 ? findThing("evilTree") : symbolAt(cell).thing;
}

bool Room::holds(Cell cell, Thing::Kind kind) const {
    const Thing* thing = thingAt(cell);
    return thing && thing->kind == kind;
}

const Symbol& Room::base() const {
    const Symbol* symbol = m_legend.find('.');
    if (!symbol || !symbol->look.fill)
        fail("the legend needs a ground '.' with a fill");
    return *symbol;
}

char Room::beneath(Cell cell) const {
    const Symbol& own = symbolAt(cell);
    // An explicit `on` wins over the symbol's own fill. Only a symbol with neither goes on to the
    // vote among its neighbours.
    if (own.on || own.look.fill)
        return own.on.value_or(own.key);

    // A monster or a lamp stands on whatever ground is commonest beside it.
    const auto share = [&](const Symbol& ground) {
        return std::ranges::count_if(
            kSteps, [&](Cell step) { return contains(cell + step) && &symbolAt(cell + step) == &ground; });
    };
    // Only a strictly larger share takes over, so ties stay with the base ground or the earlier
    // symbol. Beside two cells of sand and one of '.', a lamp stands on sand; with two of each it
    // stands on '.'.
    const Symbol* best = &base();
    for (const Symbol& symbol : m_legend.symbols())
        if (symbol.footing == Symbol::Footing::Ground && symbol.look.fill && share(symbol) > share(*best))
            best = &symbol;
    return best->key;
}

// Judges the written symbol alone. Evil-tree markers do not close a cell here, and Reach adds
// raised blockers and story changes itself.
bool Room::isOpen(Cell cell) const {
    if (!contains(cell))
        return false;
    const Symbol& symbol = symbolAt(cell);
    return symbol.footing != Symbol::Footing::Wall && !(symbol.thing && symbol.thing->isSolid());
}

void Room::fail(std::string_view reason) const {
    throw Mistake(m_file, 1, reason);
}

// The cell may lie outside the grid, as an entry below the last row does. The nearest row then
// takes the blame, while the message keeps the true coordinates.
void Room::fail(Cell cell, std::string_view reason) const {
    m_rows[std::clamp(cell.y, 0, height() - 1)].fail(
        fmt::format("tile ({}, {}): {}", cell.x, cell.y, reason));
}

// A door may sit in either of the two outermost tiles, 0 and 1 or 14 and 15. Left and right are
// tested first, so a door at (1, 0) belongs to the left side. The result points out of the room,
// and its negative points inward.
std::optional<Cell> doorSide(Cell door) {
    constexpr int kNearEdge = 1;
    constexpr int kFarEdge = kRoomTiles - 2;
    if (door.x <= kNearEdge)
        return kLeft;
    if (door.x >= kFarEdge)
        return kRight;
    if (door.y <= kNearEdge)
        return kUp;
    if (door.y >= kFarEdge)
        return kDown;
    return std::nullopt;
}

bool hasDoor(const Room& room, Cell side) {
    return std::ranges::any_of(room.cellsOf(Thing::Kind::Door),
                               [&](Cell door) { return doorSide(door) == side; });
}

// A room without an id never matches. The pointer leads into the given vector and lasts only while
// that stays unchanged.
const Room* findRoom(const std::vector<Room>& rooms, RoomId id) {
    const auto found = std::ranges::find_if(rooms, [&](const Room& room) { return room.id() == id; });
    return found == rooms.end() ? nullptr : &*found;
}

} // namespace bake

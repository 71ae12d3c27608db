#pragma once

#include "bake/rooms/Grid.h"
#include "bake/rooms/Legend.h"

namespace bake {

/// A room's place in the world. Rows count upward.
struct RoomId {
    int map = 0;
    int column = 0;
    int row = 0;

    RoomId beyond(Cell side) const { return {map, column + side.x, row - side.y}; }
    bool operator==(const RoomId&) const = default;
};

/// A picture at a fixed place, in pixels from the top left.
struct Landmark {
    /// Flat on the ground, standing among the trees, or on the layer that fades over the hero.
    enum class Height { Flat, Standing, Roof };

    Height height = Height::Flat;
    const Image* image = nullptr;
    int x = 0;
    int y = 0;
};

/// One .room file: a room of the world, a scene such as the title, or the world map of an area.
class Room {
public:
    Room(const std::filesystem::path& file, const std::filesystem::path& legends, const Gallery& gallery);

    /// "0_4_2" or "title".
    const std::string& name() const { return m_name; }
    /// Empty for scenes and world maps.
    const std::optional<RoomId>& id() const { return m_id; }
    /// The area that a world map shows.
    const std::optional<int>& overview() const { return m_overview; }
    /// The name of its TMX file, without the extension.
    std::string assetName() const { return m_id ? "stage" + m_name : m_name; }
    std::uint32_t seed() const;

    const Legend& legend() const { return m_legend; }
    const std::vector<Landmark>& landmarks() const { return m_landmarks; }
    /// The name of the picture that dims the surround; empty for a room without a surround.
    const std::optional<std::string>& surroundShade() const { return m_surroundShade; }
    /// A picture that the room cannot be baked without.
    const Image& picture(std::string_view name, const Gallery& gallery) const;

    int height() const { return static_cast<int>(m_rows.size()); }
    bool contains(Cell cell) const;
    /// Column by column, as the game reads them.
    std::vector<Cell> cells() const;
    std::vector<Cell> cellsOf(Thing::Kind kind) const;

    const Symbol& symbolAt(Cell cell) const;
    /// Null when there is none.
    const Thing* thingAt(Cell cell) const;
    bool holds(Cell cell, Thing::Kind kind) const;
    /// The ground that covers the whole room before anything else is painted.
    const Symbol& base() const;
    /// The key of the patch that runs under a cell's own symbol.
    char beneath(Cell cell) const;
    /// Whether the hero can stand there, blockers aside.
    bool isOpen(Cell cell) const;

    [[noreturn]] void fail(std::string_view reason) const;
    [[noreturn]] void fail(Cell cell, std::string_view reason) const;

private:
    void readLine(const Line& line, const std::filesystem::path& legends, const Gallery& gallery);
    void readLandmark(Landmark::Height height, Arguments& line, const Gallery& gallery);
    void checkGrid() const;
    void markEvilTrees();

    std::filesystem::path m_file;
    std::string m_name;
    std::optional<RoomId> m_id;
    std::optional<int> m_overview;
    std::optional<std::string> m_surroundShade;
    Legend m_legend;
    std::vector<Landmark> m_landmarks;
    std::vector<Line> m_rows;
    std::vector<Cell> m_evilTrees;
};

/// The side of the room that a door on that cell leads out of; none away from the edges.
std::optional<Cell> doorSide(Cell door);
bool hasDoor(const Room& room, Cell side);

/// Null when the world has no such room.
const Room* findRoom(const std::vector<Room>& rooms, RoomId id);

} // namespace bake

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorp {

/// A room's place in the world, written "map_column_row". Rows count upward.
struct RoomId {
    int map = 0;
    int column = -1;
    int row = -1;

    /// Nothing for the afterlife, and for any text that is not exactly three numbers.
    static std::optional<RoomId> parse(std::string_view text);
    /// Places off the grid all count as map 0, column -1, row -1.
    static RoomId of(std::string_view text) { return parse(text).value_or(RoomId{}); }

    std::string text() const;
    bool isDungeon() const { return map % 2 != 0; }
    constexpr bool operator==(const RoomId&) const = default;
};

namespace room {
inline constexpr std::string_view kStart = "0_4_2";
inline constexpr std::string_view kVillage = "0_2_2";
inline constexpr std::string_view kJohn = "3_0_4";
inline constexpr std::string_view kAfterlife = "purgatory";
} // namespace room

} // namespace zorp

#include "game/core/RoomId.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

namespace zorp {

std::optional<RoomId> RoomId::parse(std::string_view text) {
    // Shorts, so that no arithmetic on a stored room can overflow.
    std::array<short, 3> numbers{};
    const char* next = text.data();
    const char* const end = next + text.size();
    for (short& number : numbers) {
        next = std::from_chars(next, end, number).ptr;
        if (next != end)
            ++next;
    }
    const RoomId id{numbers[0], numbers[1], numbers[2]};
    return id.text() == text ? std::optional(id) : std::nullopt;
}

std::string RoomId::text() const {
    return fmt::format("{}_{}_{}", map, column, row);
}

} // namespace zorp

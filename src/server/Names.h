#pragma once

#include <string>
#include <string_view>

namespace server {

/// What every list can show of a player's name, which is UTF-8: without the control characters, which would
/// break a line, end it or do nothing visible, and without the marks that turn the rest of a line around.
/// A run of white space among them becomes one space, and none is kept at either end. A name with nothing
/// left is `kNameless`.
std::string nameForLists(std::string_view name);

inline constexpr std::string_view kNameless = "Player";

} // namespace server

#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Leaves out every byte that is no part of a well-formed character, so that a text cut in the middle of one
/// simply ends before it.
std::u32string decodeUtf8(std::string_view text);

/// The same text without the bytes that `decodeUtf8` leaves out.
std::string wellFormedUtf8(std::string_view text);

} // namespace engine

#pragma once

#include <string_view>

namespace zorp {

inline constexpr int kTopLeague = 8;

/// Also the language key of the league's name.
std::string_view leagueName(int league);

/// The language key of what a rank, counted from 0, earns in a group of that size.
std::string_view verdictOf(int rank, int groupSize);
inline constexpr std::string_view kPromoted = "league reward promotion";

} // namespace zorp

#pragma once

#include "server/Standings.h"

namespace bench {

/// The leagues that the benchmarks fill: a day of a small game and of a large one.
inline constexpr int kFewPlayers = 1'000;
inline constexpr int kManyPlayers = 1'000'000;
/// A league file of about 4 MB.
inline constexpr int kFourMegabytesOfPlayers = 24'000;
/// Scores spread over the whole range, and nearly everybody tied.
inline constexpr int kSpreadScores = server::kMaxScore + 1;
inline constexpr int kTiedScores = 3;

} // namespace bench

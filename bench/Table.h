#pragma once

#include <string>

namespace bench {

/// A line of the table in docs/performance.md.
struct Row {
    std::string figure;
    std::string game;
    /// The bare program's figure, or whatever else the game's is held against.
    std::string beside;
    /// Empty for a figure that is only for information.
    std::string target;
    bool holds = true;
};

/// The game's window, beside the bare program's.
void measureWindows(void (*print)(const Row&));
/// The simulation and the league, from the benchmarks.
void measureBenchmarks(void (*print)(const Row&));

} // namespace bench

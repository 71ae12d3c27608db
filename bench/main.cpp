// Without flags, prints the table of docs/performance.md. With any, it is a plain Google Benchmark program.

#include "Table.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <thread>

namespace {

// The widths are minimums: a longer text is not cut, it only pushes its row out of line.
void printCells(std::string_view figure, std::string_view game, std::string_view beside,
                std::string_view target, std::string_view verdict) {
    fmt::print("| {:38} | {:36} | {:18} | {:7} | {:6} |\n", figure, game, beside, target, verdict);
    // Measuring takes long, so each row is pushed out as soon as it is known.
    std::fflush(stdout);
}

// An empty target leaves the verdict empty, whatever `holds` says.
void printRow(const bench::Row& row) {
    printCells(row.figure, row.game, row.beside, row.target,
               row.target.empty() ? ""
               : row.holds        ? "met"
                                  : "MISSED");
}

void printTable() {
    printCells("Figure", "Zorp Vale", "Bare program", "Target", "");
    printCells("---", "---", "---", "---", "---");
    bench::measureWindows(printRow);
    bench::measureBenchmarks(printRow);

    // Zeros remain if the system cannot tell the load. Otherwise the second entry is the
    // five-minute average.
    double loads[2]{};
    getloadavg(loads, 2);
    fmt::print("\n{} cores, with a load of {:.1f} over the last five minutes.\n",
               std::thread::hardware_concurrency(), loads[1]);
}

} // namespace

int main(int argc, char** argv) {
    // Asked before `Initialize`, which takes the flags it knows out of `argv` and lowers `argc`.
    const bool hasFlags = argc > 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    try {
        if (hasFlags)
            benchmark::RunSpecifiedBenchmarks();
        else
            printTable();
    } catch (const std::exception& error) {
        // Rows printed so far stay. Only a failure to measure gives status 1; a missed target does
        // not.
        fmt::print(stderr, "zorpvale-bench: {}\n", error.what());
        return 1;
    }
}

/*
 * Runs the registered benchmarks and turns their times into rows of the table. `measureBenchmarks`
 * builds one `Results`, whose constructor runs the benchmarks and files each time by name and
 * arguments. After that the rows only look times up. A benchmark that left no time makes its row
 * throw, so the rows after it are not printed.
 */
#include "LeagueSizes.h"
#include "Table.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>

namespace bench {
namespace {

constexpr double kBusiestStepMs = 0.2;
constexpr double kRoomChangeMs = 5;
constexpr double kLeagueGrowth = 3;

/// Runs the benchmarks and keeps their times.
class Results : public benchmark::BenchmarkReporter {
public:
    // The run calls back into `ReportRuns` from here, which works because the map is already built
    // when the constructor's body starts.
    Results() { benchmark::RunSpecifiedBenchmarks(this); }

    /// Of one iteration. Throws `std::runtime_error` when that benchmark failed.
    double milliseconds(const std::string& name, const std::string& arguments = {}) const {
        const auto found = m_milliseconds.find({name, arguments});
        if (found == m_milliseconds.end())
            throw std::runtime_error(fmt::format("{0} failed; --benchmark_filter={0} tells why", name));
        return found->second;
    }

private:
    // Returning false would cancel the run.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The time type is empty unless a benchmark asked for manual or real time.
            // `busiestStep` sets its own time, which the library reports as real time; the
            // league's are judged by CPU time.
            const bool timesItself = !run.run_name.time_type.empty();
            const double seconds = timesItself ? run.real_accumulated_time : run.cpu_accumulated_time;
            // A run without a time gets no entry, and that absence is what `milliseconds` reports
            // as a failure.
            if (run.iterations > 0 && seconds > 0)
                m_milliseconds[{run.run_name.function_name, run.run_name.args}] =
                    1000 * seconds / static_cast<double>(run.iterations);
        }
    }

    std::map<std::pair<std::string, std::string>, double> m_milliseconds;
};

// The unrounded time is compared: 0.204 ms prints as 0.20 ms and still misses a limit of 0.2.
Row withinLimit(const char* figure, double milliseconds, double limit) {
    return {figure, fmt::format("{:.2f} ms", milliseconds), "", fmt::format("{} ms", limit),
            milliseconds <= limit};
}

/// For the spread of scores with which it grows the most.
Row leagueGrowth(const Results& results, const char* question, const char* name) {
    // A growth of 0 to start with, so that the first spread always replaces it.
    double few = 1;
    double many = 0;
    for (const int scores : {kSpreadScores, kTiedScores}) {
        const auto cost = [&](int players) {
            return 1000 * results.milliseconds(name, fmt::format("players:{}/scores:{}", players, scores));
        };
        if (cost(kManyPlayers) / cost(kFewPlayers) > many / few) {
            few = cost(kFewPlayers);
            many = cost(kManyPlayers);
        }
    }
    return {fmt::format("{}, 1,000,000 players", question),
            fmt::format("{:.1f} us ({:.2f}x)", many, many / few), fmt::format("{:.1f} us with 1,000", few),
            fmt::format("{}x", kLeagueGrowth), many / few <= kLeagueGrowth};
}

} // namespace

void measureBenchmarks(void (*print)(const Row&)) {
    const Results results;
    print(withinLimit("Busiest simulation step", results.milliseconds("busiestStep"), kBusiestStepMs));
    print(withinLimit("Whole room change", results.milliseconds("roomChange/intoTheVillage"), kRoomChangeMs));
    print(leagueGrowth(results, "Top ten", "leagueTopTen"));
    print(leagueGrowth(results, "My rank", "leagueMyRank"));
    print(leagueGrowth(results, "League result", "leagueResult"));
}

} // namespace bench

// What the league's questions cost with a thousand players in a day and with a million. They are asked of the
// Api directly, since the fixed price of a connection would hide any growth.

#include "LeagueSizes.h"
#include "server/Api.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <random>

namespace {

using namespace server;

constexpr double kDay = 24 * 3600;
constexpr double kLeagueTime = 1772722800;

std::string playerId(std::size_t player) {
    return fmt::format("{:032x}", player);
}

/// A league whose players drew their scores from the lowest `scoreCount` numbers.
class Crowd {
public:
    Crowd(int playerCount, int scoreCount) {
        auto database = openDatabase(file());
        database.exec("PRAGMA cache_size = -500000");
        SQLite::Transaction transaction(database);
        Standings standings(database);
        const LeagueId league = Calendar(database).current(kLeagueTime);
        std::minstd_rand random;
        for (int player = 0; player < playerCount; ++player)
            standings.submit(league, playerId(player), {"Zorp", static_cast<int>(random() % scoreCount), 1});
        transaction.commit();
    }

    /// A large one takes long to fill, so the benchmarks share them.
    static const Crowd& of(int playerCount, int scoreCount) {
        static std::map<std::pair<int, int>, Crowd> crowds;
        return crowds.try_emplace({playerCount, scoreCount}, playerCount, scoreCount).first->second;
    }

    std::filesystem::path file() const { return m_folder.path() / "league.db"; }

private:
    TempFolder m_folder;
};

/// Times a request at the moment `now`; `makeBody` is given a random player and a random score.
void measure(benchmark::State& state, double now, std::string_view method, std::string_view path,
             auto makeBody) {
    const auto playerCount = static_cast<int>(state.range(0));
    const auto scoreCount = static_cast<int>(state.range(1));
    Api api({.database = Crowd::of(playerCount, scoreCount).file(), .clock = [now] { return now; }});
    std::mt19937 random;
    for ([[maybe_unused]] auto iteration : state) {
        const auto player = random() % playerCount;
        const auto score = random() % scoreCount;
        const auto answer = api.answer(method, path, makeBody(player, score));
        if (!answer || answer->body.starts_with(R"({"error")")) {
            state.SkipWithError("the request was refused");
            break;
        }
    }
}

void leagueTopTen(benchmark::State& state) {
    measure(state, kLeagueTime, "GET", "/api/leagues/topten/zorpvale", [](auto, auto) { return ""; });
}

void leagueMyRank(benchmark::State& state) {
    measure(state, kLeagueTime, "POST", "/api/leagues/myrank",
            [](auto, auto score) { return fmt::format("game=zorpvale&score={}", score); });
}

void leagueResult(benchmark::State& state) {
    measure(state, kLeagueTime + kDay, "POST", "/api/leagueresult",
            [](auto player, auto) { return fmt::format("id={}&game=zorpvale", playerId(player)); });
}

/// Small and large leagues, with scores spread over the whole range and with nearly everybody tied.
void leagueSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"players", "scores"})
        ->ArgsProduct({{bench::kFewPlayers, bench::kManyPlayers}, {bench::kSpreadScores, bench::kTiedScores}})
        ->Unit(benchmark::kMicrosecond);
}

/// A server checks the whole of its file as it opens it.
void leagueOpening(benchmark::State& state) {
    const Crowd& crowd = Crowd::of(static_cast<int>(state.range(0)), bench::kSpreadScores);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(openDatabase(crowd.file()));
}

BENCHMARK(leagueOpening)
    ->ArgName("players")
    ->Arg(bench::kFourMegabytesOfPlayers)
    ->Arg(bench::kManyPlayers)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(leagueTopTen)->Apply(leagueSizes);
BENCHMARK(leagueMyRank)->Apply(leagueSizes);
BENCHMARK(leagueResult)->Apply(leagueSizes);

} // namespace

/*
 * Turns the command line into `server::Options` and runs one league server until SIGTERM or SIGINT
 * arrives. The address goes to stdout and the log to stderr, so a process that launched the server
 * can read the address without sorting it from log lines. An exception on the way ends in its
 * message on stderr and exit code 1.
 */
#include "server/LeagueServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <csignal>

namespace {

constexpr int kLargestPort = 65535;

/// Threads inherit the mask, so the signals wait for `sigwait` in place of ending a request halfway.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serveUntilStopped(const server::Options& options) {
    // Must come before the server is made: a thread started with the signals unblocked could take
    // one, and its default action ends the process.
    const sigset_t stopSignals = blockStopSignals();
    const server::LeagueServer league(options);
    fmt::print("{}\n", league.url());
    // A pipe is block-buffered, so without the flush a waiting parent would not see the address.
    std::fflush(stdout);

    int received = 0;
    // Returning from here destroys `league` on the way out.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    server::Options options;

    CLI::App app(
        "Hosts a Zorp Vale league. Prints its address when it is ready, and stops on SIGTERM or Ctrl+C.");
    app.add_option("--db", options.database, "The database file; created when absent")->required();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port to listen on; any free one by default")
        ->check(CLI::Range(0, kLargestPort));
    app.add_flag("--allow-forced-result", options.allowForcedResult,
                 "Let anyone close today's league with /forceResultLeague");
    CLI11_PARSE(app, argc, argv);

    try {
        spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
        serveUntilStopped(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

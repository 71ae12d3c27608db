#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

/// UTC seconds since the epoch, by this machine's clock.
double systemTime();

struct Options {
    std::filesystem::path database; ///< Created when absent, but its folder is not.
    std::string host = "127.0.0.1";
    int port = 0;                               ///< 0 takes any free port.
    bool allowForcedResult = false;             ///< Lets anyone close today's league with /forceResultLeague.
    std::function<double()> clock = systemTime; ///< UTC seconds; called from the server's threads.
};

/// Serves the clock, the daily league and the player records (docs/server.md) on threads of its own, for as
/// long as it lives.
class LeagueServer {
public:
    /// Throws std::runtime_error when the database cannot be used or the address cannot be bound.
    explicit LeagueServer(const Options& options);
    /// Finishes the requests under way.
    ~LeagueServer();

    /// The base address for clients, such as "http://127.0.0.1:41873".
    std::string url() const;

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

} // namespace server

#include "desktop/Game.h"

#include "desktop/HostActivity.h"
#include "desktop/InstalledFonts.h"
#include "game/core/Types.h"
#include "server/LeagueServer.h"

#include <malloc.h>

namespace desktop {
namespace {

/// Null when the league is elsewhere.
std::unique_ptr<server::LeagueServer> hostLeague(const Options& options, Game::LeagueClock clock) {
    if (!options.addresses.serverUrl.empty())
        return nullptr;
    if (!clock)
        clock = [&device = engine::wallClock()] { return device.now(); };
    server::Options league{.database = options.saveFolder / "league.db", .clock = std::move(clock)};
    try {
        return std::make_unique<server::LeagueServer>(league);
    } catch (const std::runtime_error& error) {
        // The game takes its time of day from the league, so bad standings must not leave it without one.
        engine::log::error("the league's standings will not be kept: {}", error.what());
        league.database = ":memory:";
        return std::make_unique<server::LeagueServer>(league);
    }
}

zorp::Settings withServer(zorp::Settings addresses, const server::LeagueServer* ownLeague) {
    if (ownLeague)
        addresses.serverUrl = ownLeague->url();
    while (addresses.serverUrl.ends_with('/'))
        addresses.serverUrl.pop_back();
    return addresses;
}

/// A picture's pixels are large and short-lived: freed once the graphics card has its copy. Given mappings
/// of their own, they go back to the system when freed, instead of leaving the heap as large as it ever was.
bool mapLargeBlocksApart() {
    constexpr int kLargeBlock = 1 << 20;
    return mallopt(M_MMAP_THRESHOLD, kLargeBlock) == 1;
}

} // namespace

Game::Game(const Options& options, std::unique_ptr<engine::Speaker> speaker, LeagueClock leagueClock)
    : m_largeBlocksApart(mapLargeBlocksApart()),
      m_runtime({options.assetFolders, options.saveFolder, options.window.value_or(zorp::kDesignSize),
                 std::move(speaker)}),
      m_ownLeague(hostLeague(options, std::move(leagueClock))),
      m_application(withServer(options.addresses, m_ownLeague.get())) {
    useInstalledFonts();
    installHostActivity(options);
}

Game::~Game() = default;

void Game::launch() {
    if (!m_application.onLaunch())
        throw std::runtime_error("the game did not launch");
    engine::director().settle();
}

} // namespace desktop

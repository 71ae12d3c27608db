#pragma once

#include "desktop/Options.h"
#include "engine/Runtime.h"
#include "game/app/Application.h"

#include <functional>

namespace server {
class LeagueServer;
}

namespace desktop {

/// The game with all that it needs on a desktop but a window: the engine, a host activity and a league.
class Game {
public:
    /// UTC seconds, as the game's own league reads them on its threads.
    using LeagueClock = std::function<double()>;

    /// Throws `std::runtime_error` with a message for the player. The game's own league goes by the device's
    /// calendar clock unless it is given another.
    Game(const Options& options, std::unique_ptr<engine::Speaker> speaker, LeagueClock leagueClock = {});
    ~Game();

    engine::App& app() { return m_application; }
    void launch();
    void step() { m_runtime.step(); }

private:
    /// Set before anything is allocated for the game.
    bool m_largeBlocksApart;
    engine::Runtime m_runtime;
    std::unique_ptr<server::LeagueServer> m_ownLeague;
    zorp::Application m_application;
};

} // namespace desktop

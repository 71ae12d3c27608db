#pragma once

#include "desktop/Options.h"
#include "engine/Runtime.h"
#include "game/app/Application.h"

namespace server {
class LeagueServer;
}

namespace desktop {

/// The game with all that it needs on a desktop but a window: the engine, a host activity and a league.
class Game {
public:
    /// Throws `std::runtime_error` with a message for the player.
    Game(const Options& options, std::unique_ptr<engine::Speaker> speaker);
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

#pragma once

#include "Player.h"
#include "support/GameTest.h"

namespace zorp::bot {

class AdventureFixture : public GameTest {
protected:
    /// The server's time seeds every room, so it must arrive in the same frame however busy the machine is.
    static constexpr std::chrono::seconds kTimePatience{30};

    /// Launches the game and hands it to a new player.
    Player& switchOn() {
        launch();
        http().awaitAnswers(kTimePatience);
        return m_player.emplace(driver());
    }

    void switchOff() {
        m_player.reset();
        reopen();
    }

    static bool creditsRoll() { return game().m_gameMode == GameMode::Credits; }

private:
    std::optional<Player> m_player;
};

} // namespace zorp::bot

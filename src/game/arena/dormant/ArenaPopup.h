#pragma once

#include "game/core/Types.h"

namespace zorp {

/// The arena's panel from the days when players climbed through leagues in small groups.
class ArenaPopup : public Layer {
public:
    /// What the numbers of the ranking are.
    enum class Measure { Kills, ClearSeconds };

    /// Add it to the HUD, whose mailbox it reads.
    static ArenaPopup* create(Measure measure = Measure::Kills);
    bool init(Measure measure);
    /// The league's clock.
    void update(float dt);
    /// The server's answer.
    void updateArenaPopup(float dt);

    void showInfo();
    /// The rank counts from 0. A promotion is saved.
    void showLeagueResult(int rank, int groupSize);

private:
    static void registerPlayer();
    void showRanking(const std::vector<std::string>& names, const std::vector<int>& scores);
    Node* openOverPanel(const std::string& layoutFile);

    Measure m_measure = Measure::Kills;
    Weak<Node> m_panel;
};

} // namespace zorp

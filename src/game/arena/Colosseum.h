#pragma once

#include "game/core/Types.h"

namespace zorp {

/// Runs the three minutes of the arena. It draws nothing itself: its labels and its result are the HUD's.
class Colosseum : public Layer {
public:
    // The run (Colosseum.cpp)

    static Colosseum* create();
    bool init();
    void update(float dt);
    void onEnemyDead();

    float m_timeLeft = 180;
    int m_killCount = 0;
    Weak<TileMap> m_tileMap;
    Weak<SpriteBatch> m_batchNode;

private:
    void showStartText();
    Label* addBanner(std::string_view text) const;
    void setReadyForNextWave() { m_readyForNextWave = true; }
    void createMonster();

    Size m_winSize;
    Weak<Label> m_timerLabel;
    bool m_readyForNextWave = true;
    UnitType m_nextUnitType = UnitType::EyedSlime;

public:
    // Its result (ColosseumResult.cpp)

    /// Ends the run, once.
    void showColosseumResult();
    void onSendComplete(int result);
    /// The score did not reach the server, which will have it once it answers again.
    void onScoreKept();
    void onAPressed() {}
    void onBPressed();

    Weak<Node> m_resultPopup;
    bool m_rankReceived = false;
    /// Counted from 1.
    int m_rank = -1;

private:
    static void showNodeWithDelay(Node* node, float wait);
    void increaseKillCount(float dt);
    void sendScore();
    void onRankReceived(int rank);

    bool m_resultShown = false;
    /// The kills when the run ended; later ones roll up but do not count.
    int m_scoreSent = 0;
    bool m_leaving = false;

public:
    // Dormant: nothing in play reaches this.

    void retrySendingScore() { sendScore(); }
};

} // namespace zorp

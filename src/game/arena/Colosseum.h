#pragma once

#include "game/core/Types.h"

namespace zorp {

/// Runs the three minutes of the arena.
class Colosseum : public Layer {
public:
    static Colosseum* create();

    void onEnemyDead();
    void showColosseumResult();
    void onAPressed() {}
    void onBPressed();

    Weak<Node> m_resultPopup;
    Weak<TileMap> m_tileMap;
    Weak<SpriteBatch> m_batchNode;
};

} // namespace zorp

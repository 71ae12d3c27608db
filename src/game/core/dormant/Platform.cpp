// What the stage-based game asked of its platform.

#include "game/core/GameManager.h"

namespace zorp {

void GameManager::exitGame() {
    director().quit();
}

} // namespace zorp

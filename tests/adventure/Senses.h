#pragma once

#include "game/core/GameManager.h"
#include "game/core/Numbers.h"
#include "game/core/Progress.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

/// A player that finishes the game with the console's buttons. It may look at anything, and only `Pad` acts.
namespace zorp::bot {

inline const HelloWorld& world() {
    return *game().getWorld();
}

inline const HudLayer& hud() {
    return *game().getHudLayer();
}

inline const EnemyBase& hero() {
    return *world().m_player;
}

inline const Inventory& bag() {
    return *hud().m_inventory;
}

inline constexpr std::array kDirections{Direction::Up, Direction::Right, Direction::Down, Direction::Left};

} // namespace zorp::bot

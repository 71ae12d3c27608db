// A game controller's keys, as the stage-based game laid them out.

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

enum class Role { None, Left, Right, Up, Down, Fire, Jump, Extra, Pause };

// Several keys can share a role, and a key that is not listed has none and is ignored.
Role roleOf(int keyCode) {
    // clang-format off
    switch (keyCode) {
    case 19: return Role::Up;
    case 20: return Role::Down;
    case 21: return Role::Left;
    case 22: return Role::Right;
    case 29: case 54: case 96: case 99: return Role::Fire;
    case 23: case 30: case 52: case 58: case 97: case 100: return Role::Jump;
    case 31: return Role::Extra;
    case 108: case 109: return Role::Pause;
    default: return Role::None;
    }
    // clang-format on
}

} // namespace

void GameManager::nativeControllerButtonEvent(int, int keyCode, bool pressed, float, bool) {
    const auto work = [&](VirtualButton button) { pressed ? buttonDown(button) : buttonUp(button); };
    switch (roleOf(keyCode)) {
    case Role::None: break;
    case Role::Left: work(VirtualButton::Left); break;
    case Role::Right: work(VirtualButton::Right); break;
    // Up works the same button as Jump.
    case Role::Up: work(VirtualButton::B); break;
    // Down presses no virtual button; it is only remembered, for Jump to look at.
    case Role::Down: m_downHeld = pressed; break;
    case Role::Fire: work(VirtualButton::A); break;
    case Role::Extra: m_cHeld = pressed; break;
    case Role::Jump:
        // Down and Jump together call getDown() instead of pressing B, provided there is a HUD, a
        // world and a player. A release always takes the other branch, so B is let go even if Down
        // was pressed after it.
        if (pressed && m_downHeld && m_hudLayer && getWorld() && getWorld()->m_player)
            getWorld()->getDown();
        else
            work(VirtualButton::B);
        break;
    case Role::Pause:
        // Acts on release, so holding the key asks for the pause layer no more than once.
        if (!pressed && m_stageReady && m_hudLayer)
            m_hudLayer->showPauseLayer();
        break;
    }
}

} // namespace zorp

// The console's buttons, on their way to the world.

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

Direction directionOf(VirtualButton button) {
    switch (button) {
    case VirtualButton::Left: return Direction::Left;
    case VirtualButton::Right: return Direction::Right;
    case VirtualButton::Up: return Direction::Up;
    case VirtualButton::Down: return Direction::Down;
    default: return Direction::None;
    }
}

} // namespace

// Gives null for a value outside the enum's six buttons, so callers must test the result before
// they write through it.
bool* GameManager::heldFlag(VirtualButton button) {
    switch (button) {
    case VirtualButton::Left: return &m_leftHeld;
    case VirtualButton::Right: return &m_rightHeld;
    case VirtualButton::Up: return &m_upHeld;
    case VirtualButton::Down: return &m_downHeld;
    case VirtualButton::A: return &m_aHeld;
    case VirtualButton::B: return &m_bHeld;
    }
    return nullptr;
}

void GameManager::buttonDown(VirtualButton button) {
    HelloWorld* world = getWorld();
    bool* held = heldFlag(button);
    // A refused press returns before its flag is set. A direction first pressed during an event is
    // therefore unknown to heldDirection once the event is over.
    if (!m_stageReady || m_mapWalkPending || !world || !world->m_player || world->m_eventRunning ||
        m_nextGameMode == GameMode::Title || !held)
        return;

    if (button == VirtualButton::A) {
        // While a popup is open the press is dropped here, and A is not marked as held either.
        if (m_hudLayer && !m_hudLayer->m_popupStack.empty())
            return;
        world->m_fireCooldown = 0;
        world->m_player->attack();
    } else if (button == VirtualButton::B) {
        // The order matters: the touched item is tried first, and the shield goes up only if
        // nothing was picked up. During a pause neither happens, but B still counts as held.
        if (!world->m_paused && !world->pickUpItem(world->m_touchedItem))
            world->shieldUp(true);
    } else if (!*held) {
        // Reached only when the button was not yet held, so repeated down events without a release
        // start one move. A and B have no such test and act on each event.
        world->movePlayer(directionOf(button));
    }
    *held = true;
}

void GameManager::buttonUp(VirtualButton button) {
    // The flag falls before any other check, so that a release without a world or a player does
    // not leave the button stuck as held.
    if (bool* held = heldFlag(button))
        *held = false;
    HelloWorld* world = getWorld();
    if (!world || !world->m_player)
        return;

    if (button == VirtualButton::A)
        world->m_player->releaseGathering();
    else if (button == VirtualButton::B)
        world->shieldUp(false);

    // This runs after the release of A or B too. With left and up both held, letting go of left
    // leaves Up as the held direction, and the hero is not stopped.
    if (heldDirection() == Direction::None && !world->m_eventRunning)
        world->m_player->move(Direction::None);
}

void GameManager::clearHeldButtons() {
    m_leftHeld = m_rightHeld = m_downHeld = m_upHeld = m_bHeld = m_cHeld = m_aHeld = false;
}

Direction GameManager::heldDirection() const {
    if (m_leftHeld)
        return Direction::Left;
    if (m_upHeld)
        return Direction::Up;
    if (m_downHeld)
        return Direction::Down;
    return m_rightHeld ? Direction::Right : Direction::None;
}

} // namespace zorp

/*
 * Keeps the held flags of raw keys up to date in the game manager, and switches the world between
 * automatic and manual targeting.
 */
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/hud/VirtualPadButton.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

struct RawKey {
    int code;
    // Points to a member and not to a value, so one loop can set whichever flag belongs to a code.
    // Codes not in the table change nothing.
    bool GameManager::*held;
};

constexpr RawKey kRawKeys[] = {
    {123, &GameManager::m_leftHeld}, {124, &GameManager::m_rightHeld}, {125, &GameManager::m_downHeld},
    {126, &GameManager::m_upHeld},   {6, &GameManager::m_aHeld},       {7, &GameManager::m_bHeld},
    {8, &GameManager::m_cHeld},
};

void setHeld(int code, bool held) {
    for (const RawKey& key : kRawKeys)
        if (key.code == code)
            game().*key.held = held;
}

} // namespace

void HudLayer::keyDown(int code) {
    setHeld(code, true);
}

void HudLayer::keyUp(int code) {
    setHeld(code, false);
}

void HudLayer::toggleAuto(bool notify) {
    // A reference, so the flip below changes the world's own setting before it is shown and saved.
    bool& automatic = game().getWorld()->m_autoTarget;
    automatic = !automatic;
    m_aButton->setVisible(automatic);
    store().setBool(key::kAutoTarget, automatic);
    if (notify)
        game().showDisposableMessage(textOf(automatic ? "auto targeting" : "manual targeting"), this);
}

} // namespace zorp

/*
 * Maps keys to the virtual pad's buttons and sends each press to its receiver. A bound key goes
 * through press, which hands A and B to the arena or the HUD and arrows to the HUD; the remaining
 * keys act directly on the world, the HUD or the game. While input is locked, presses and releases
 * are both ignored.
 */
#include "game/arena/Colosseum.h"
#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

struct Binding {
    VirtualButton button;
    std::array<Key, 3> keys;
};

constexpr Binding kBindings[] = {
    {VirtualButton::Left, {Key::Left, Key::A, Key::PadLeft}},
    {VirtualButton::Right, {Key::Right, Key::D, Key::PadRight}},
    {VirtualButton::Up, {Key::Up, Key::W, Key::PadUp}},
    {VirtualButton::Down, {Key::Down, Key::S, Key::PadDown}},
    {VirtualButton::A, {Key::J, Key::Z, Key::PadCentre}},
    {VirtualButton::B, {Key::K, Key::X, Key::Escape}},
};

std::optional<VirtualButton> buttonOf(Key key) {
    for (const Binding& binding : kBindings)
        if (std::ranges::count(binding.keys, key) > 0)
            return binding.button;
    return std::nullopt;
}

void press(HudLayer& hud, VirtualButton button) {
    // The button is noted as down before the settling check, so the game knows of it even when A
    // or B is then ignored.
    game().buttonDown(button);
    const bool isAOrB = button == VirtualButton::A || button == VirtualButton::B;
    if (isAOrB && hud.isScreenSettling())
        return;
    Colosseum* arena = hud.arenaInCharge();
    switch (button) {
    case VirtualButton::Left: return hud.onLeftPress();
    case VirtualButton::Right: return hud.onRightPress();
    case VirtualButton::Up: return hud.onUpPress();
    case VirtualButton::Down: return hud.onDownPress();
    case VirtualButton::A: return arena ? arena->onAPressed() : hud.onAPress();
    case VirtualButton::B: return arena ? arena->onBPressed() : hud.onBPress();
    }
}

} // namespace

void HudLayer::onKeyPressed(Key key) {
    if (m_inputLocked)
        return;
    if (const auto button = buttonOf(key))
        return press(*this, *button);
    // Digit1 gives weapon index 0 and Digit9 gives 8, which needs the digit keys to be consecutive
    // in Key.
    if (key >= Key::Digit1 && key <= Key::Digit9)
        return game().getWorld()->changeWeapon(toInt(key) - toInt(Key::Digit1));

    switch (key) {
    case Key::I: return onStartClick();
    case Key::U: return onSelectClick();
    case Key::Tab: return game().getWorld()->showBigMiniMap(true);
    case Key::Enter: return tryResultOK();
    case Key::C:
    case Key::Y: game().m_cHeld = true; return;
    default: return;
    }
}

void HudLayer::onKeyReleased(Key key) {
    if (m_inputLocked)
        return;
    if (const auto button = buttonOf(key)) {
        game().buttonUp(*button);
        // Any arrow's release lets onArrowPress take its next step.
        if (button != VirtualButton::A && button != VirtualButton::B)
            m_arrowReleased = true;
    }

    switch (key) {
    // Escape is also bound to B: its press acts as B, and its release has already lifted that
    // button above.
    case Key::Escape: return resumeGame();
    case Key::Tab: return game().getWorld()->showBigMiniMap(false);
    case Key::E: return game().getWorld()->reload();
    case Key::C: game().m_cHeld = false; return;
    default: return;
    }
}

} // namespace zorp

/*
 * Turns touches on one console button into virtual button presses, direct calls on the world and
 * HUD events. create() builds the button and attaches its listener; from then on a touch runs
 * through began and then either ended or cancelled. The world reacts when the finger lands, but
 * the HUD hears of A or B only on a normal lift. While the button is enabled, a cancelled touch, a
 * forgotten press or a settling screen still releases the world and tells the HUD nothing.
 */
#include "game/hud/VirtualPadButton.h"

#include "game/arena/Colosseum.h"
#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kTouchPriority = 30;

void switchToNextWeapon() {
    HelloWorld* world = game().getWorld();
    int slot = world->m_weaponSlot + 1;
    // A negative answer means that the slot holds no weapon, so the choice wraps round: from slot
    // 2, with nothing in slot 3, it goes back to slot 0.
    if (HelloWorld::getWeaponAtSlot(slot) < 0)
        slot = 0;
    world->changeWeapon(slot);
    game().showDisposableMessage(GameManager::getWeaponName(HelloWorld::getWeaponAtSlot(slot)),
                                 game().getHudLayer());
}

} // namespace

VirtualPadButton* VirtualPadButton::create(PadButtonType type, std::string normalImage,
                                           std::string pressedImage) {
    auto* button = make<VirtualPadButton>(type, std::move(normalImage), std::move(pressedImage));
    button->addListener();
    return button;
}

// The base class is initialised before the members, so it sees normalImage before the name is
// moved into m_normalImage.
VirtualPadButton::VirtualPadButton(PadButtonType type, std::string normalImage, std::string pressedImage)
    : ImageView(normalImage),
      m_type(type),
      m_normalImage(std::move(normalImage)),
      m_pressedImage(std::move(pressedImage)) {}

void VirtualPadButton::addListener() {
    TouchHandlers handlers;
    handlers.began = [this](const Touch& touch) {
        if (!screenBox().contains(touch.location))
            return false;
        onTouchBegan();
        return true;
    };
    handlers.ended = [this](const Touch&) { onTouchEnded(); };
    handlers.cancelled = [this](const Touch&) { onTouchCancelled(); };
    m_touchListener = input().listen(this, std::move(handlers), kTouchPriority);
}

void VirtualPadButton::removeListener() {
    input().remove(m_touchListener);
}

void VirtualPadButton::onTouchBegan() {
    setPicture(m_pressedImage);
    m_touched = true;
    // onTouchEnded leaves this flag alone when the button is disabled, so a stale one has to be
    // cleared here or it would silence the new press.
    m_pressForgotten = false;
    if (!isVisible() || !isEnabled())
        return;
    switch (m_type) {
    case PadButtonType::A: return game().buttonDown(VirtualButton::A);
    case PadButtonType::B: return game().buttonDown(VirtualButton::B);
    case PadButtonType::Reload: return game().getWorld()->reload();
    case PadButtonType::NextWeapon: return switchToNextWeapon();
    case PadButtonType::Action: return game().getWorld()->takeAction();
    case PadButtonType::AutoTarget: return game().getHudLayer()->toggleAuto(true);
    }
}

void VirtualPadButton::onTouchEnded() {
    setPicture(m_normalImage);
    m_touched = false;
    if (!isEnabled())
        return;
    HudLayer* hud = game().getHudLayer();
    // The exchange comes first so that the flag is used up by this lift even when the screen is
    // also settling.
    if (std::exchange(m_pressForgotten, false) || hud->isScreenSettling())
        return releaseInWorld();
    // The HUD hears A before the world lets go of it, and B after.
    if (m_type == PadButtonType::A)
        hud->onAPress();
    releaseInWorld();
    if (m_type != PadButtonType::B)
        return;
    // One B press goes to the arena or to the HUD, not to both.
    if (Colosseum* arena = hud->arenaInCharge())
        arena->onBPressed();
    else
        hud->onBPress();
}

void VirtualPadButton::onTouchCancelled() {
    setPicture(m_normalImage);
    m_touched = m_pressForgotten = false;
    if (isEnabled())
        releaseInWorld();
}

void VirtualPadButton::releaseInWorld() {
    switch (m_type) {
    case PadButtonType::A: return game().buttonUp(VirtualButton::A);
    case PadButtonType::B: return game().buttonUp(VirtualButton::B);
    case PadButtonType::NextWeapon: return game().buttonUp(VirtualButton::Up);
    // Reload, Action and AutoTarget do their work once on the press and hold nothing down.
    default: return;
    }
}

} // namespace zorp

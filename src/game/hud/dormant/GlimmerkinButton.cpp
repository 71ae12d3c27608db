/*
 * Makes a sprite act as a held console button, or as a rocker that is left on one side and right
 * on the other. The listener passes touches to the virtual handlers only when no room is pending,
 * and each release goes through letGo, which also restores the picture, scale and tilt. m_released
 * keeps moves from acting when no press came before them.
 */
#include "game/hud/dormant/GlimmerkinButton.h"

#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kTouchPriority = 30;
constexpr float kTilt = 3;
constexpr float kSwell = 1.1f;
constexpr float kReach = 1.3f;

// True while there is a world whose hero does not exist yet.
bool isRoomPending() {
    const HelloWorld* world = game().getWorld();
    return world && !world->m_player;
}

} // namespace

GlimmerkinButton* GlimmerkinButton::buttonWithTexture(const Picture& texture, VirtualButton type) {
    auto* button = make<GlimmerkinButton>();
    button->m_enabled = true;
    button->m_buttonType = type;
    button->m_texture = texture;
    button->initWithTexture(texture);
    return button;
}

bool GlimmerkinButton::initWithTexture(const Picture& texture) {
    setPicture(texture);
    m_released = true;
    return true;
}

void GlimmerkinButton::enableButton(bool enabled) {
    // Letting go comes first, so a button disabled under a finger does not stay held in the game.
    letGo();
    m_enabled = enabled;
}

void GlimmerkinButton::addListener() {
    TouchHandlers handlers;
    handlers.swallows = false;
    handlers.began = [this](const Touch& touch) {
        // The touch is claimed but presses nothing. If the hero appears before the finger lifts,
        // m_released is still true, so moves do nothing and the lift merely lets go.
        if (isRoomPending())
            return true;
        if (!boundingBox().contains(placeOf(touch)))
            return false;
        onTouchBegan(touch);
        return true;
    };
    handlers.moved = [this](const Touch& touch) {
        if (!isRoomPending())
            onTouchMoved(touch);
    };
    handlers.ended = handlers.cancelled = [this](const Touch& touch) {
        if (!isRoomPending())
            onTouchEnded(touch);
    };
    // Drops an earlier listener, so that calling this twice does not leave two of them answering
    // the same touch.
    removeUsedAssets();
    m_touchListener = input().listen(this, std::move(handlers), kTouchPriority);
}

void GlimmerkinButton::removeUsedAssets() {
    input().remove(std::exchange(m_touchListener, nullptr));
}

Rect GlimmerkinButton::rect() const {
    // Centred on the origin, which is why containsTouchLocation subtracts the position first. A
    // picture 100 wide at scale 1 gives a width of 130.
    return Rect::around({}, m_texture.area.size() * (scale() * kReach));
}

bool GlimmerkinButton::containsTouchLocation(const Touch& touch) const {
    return rect().contains(placeOf(touch) - position());
}

Vec2 GlimmerkinButton::placeOf(const Touch& touch) const {
    return parent() ? parent()->fromScreen(touch.location) : touch.location;
}

bool GlimmerkinButton::onTouchBegan(const Touch& touch) {
    if (!m_enabled)
        return false;
    m_released = false;
    if (m_buttonType == kRocker) {
        rockToward(touch);
    } else {
        game().buttonDown(m_buttonType);
        setScale(kSwell * m_baseScale);
    }
    return true;
}

void GlimmerkinButton::onTouchMoved(const Touch& touch) {
    if (m_buttonType != kRocker || m_released)
        return;
    rockToward(touch);
    // rockToward has just pressed the side under the finger and tilted the sprite to it, so the
    // sign of the rotation tells which opposite side to release. A tilt of -3 means left is held
    // and right is let go.
    game().buttonUp(rotation() < 0 ? VirtualButton::Right : VirtualButton::Left);
}

void GlimmerkinButton::onTouchEnded(const Touch&) {
    letGo();
}

void GlimmerkinButton::rockToward(const Touch& touch) {
    const bool left = placeOf(touch).x < x();
    game().buttonDown(left ? VirtualButton::Left : VirtualButton::Right);
    setRotation(left ? -kTilt : kTilt);
}

void GlimmerkinButton::letGo() {
    m_released = true;
    // Both sides are released, since the finger may have crossed over during the touch.
    if (m_buttonType == kRocker) {
        game().buttonUp(VirtualButton::Left);
        game().buttonUp(VirtualButton::Right);
    } else {
        game().buttonUp(m_buttonType);
    }
    setRotation(0);
    setScale(m_baseScale);
    setPicture(m_texture);
}

void GlimmerkinButton::touchDelegateRetain() {
    m_delegateHolds.emplace_back(this);
}

void GlimmerkinButton::touchDelegateRelease() {
    removeFrom(m_delegateHolds, this);
}

} // namespace zorp

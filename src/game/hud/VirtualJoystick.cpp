/*
 * Turns touches on the pad into held direction buttons and calls to the HUD's press and release
 * handlers. Began, moved and ended touches all pass through updateVelocity, which works out angle,
 * stick position and velocity, picks a quarter of the circle and leaves the buttons to holdOnly.
 * Points are relative to the node's origin, and angles run counter-clockwise from the right. The
 * HUD layer must exist before a touch arrives.
 */
#include "game/hud/VirtualJoystick.h"

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"

#include <numbers>

namespace zorp {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr std::string_view kPadAtRest = "4direction_pad.png";
/// Whole points from the centre within which a finger means no direction.
constexpr int kRestingPlay = 4;
/// A pad leaves no direction to a finger this close to its centre.
constexpr float kPadDeadRadius = 10;
constexpr double kDegreesPerSector = 90;

struct Sector {
    VirtualButton button;
    void (HudLayer::*press)();
    std::string_view picture;
};

/// Counter-clockwise, each a quarter turn wide.
constexpr Sector kSectors[] = {
    {VirtualButton::Right, &HudLayer::onRightPress, "4direction_pad_right.png"},
    {VirtualButton::Up, &HudLayer::onUpPress, "4direction_pad_up.png"},
    {VirtualButton::Left, &HudLayer::onLeftPress, "4direction_pad_left.png"},
    {VirtualButton::Down, &HudLayer::onDownPress, "4direction_pad_down.png"},
};

// Takes degrees from 0 up; a negative value would break the cast. 44 gives index 0, Right, and 45
// gives 1, Up. 350 gives 395 / 90, so 4, which the remainder wraps back to Right.
const Sector& sectorAt(double degrees) {
    // Right spans from half a sector below the axis to half a sector above it.
    return kSectors[static_cast<std::size_t>((degrees + kDegreesPerSector / 2) / kDegreesPerSector) %
                    std::size(kSectors)];
}

void releaseArrows(HudLayer& hud) {
    hud.onLeftRelease();
    hud.onRightRelease();
    hud.onUpRelease();
    hud.onDownRelease();
}

} // namespace

VirtualJoystick* VirtualJoystick::create() {
    return makeAndInit<VirtualJoystick>();
}

bool VirtualJoystick::init() {
    addListener();
    return true;
}

// Only one listener is remembered, so check isListening before calling this again.
void VirtualJoystick::addListener() {
    m_touchListener = input().listen(this, TouchHandlers{
                                               [this](const Touch& touch) { return onTouchBegan(touch); },
                                               [this](const Touch& touch) { onTouchMoved(touch); },
                                               [this](const Touch& touch) { onTouchEnded(touch); },
                                               [this](const Touch& touch) { onTouchCancelled(touch); },
                                           });
}

void VirtualJoystick::removeListener() {
    input().remove(m_touchListener);
    m_touchListener = nullptr;
}

// The square is kept in step with the radius, so that touches are compared without a square root.
void VirtualJoystick::setJoystickRadius(float radius) {
    m_joystickRadius = radius;
    m_joystickRadiusSq = radius * radius;
}

void VirtualJoystick::setThumbRadius(float radius) {
    m_thumbRadius = radius;
    m_thumbRadiusSq = radius * radius;
}

void VirtualJoystick::setDeadRadius(float radius) {
    m_deadRadius = radius;
    m_deadRadiusSq = radius * radius;
}

void VirtualJoystick::setIsDPad(bool isDPad) {
    m_isDPad = isDPad;
    // Switching the D-pad off again leaves the dead radius and the deadzone flag as they were set
    // here.
    if (isDPad) {
        m_hasDeadzone = true;
        setDeadRadius(kPadDeadRadius);
    }
}

bool VirtualJoystick::onTouchBegan(const Touch& touch) {
    const Vec2 point = fromScreen(touch.location);
    // A finger must come down inside the circle, and one exactly on the rim is refused.
    if (!isVisible() || point.lengthSquared() >= m_joystickRadiusSq)
        return false;
    updateVelocity(point);
    return true;
}

// The radius is not checked here, so a finger that slides off the pad goes on steering.
void VirtualJoystick::onTouchMoved(const Touch& touch) {
    if (isVisible())
        updateVelocity(fromScreen(touch.location));
}

void VirtualJoystick::onTouchEnded(const Touch&) {
    // The centre lies within any dead radius, even one of zero, so this takes the branch that lets
    // everything go.
    if (isVisible())
        updateVelocity({0, 0});
}

void VirtualJoystick::updateVelocity(Vec2 point) {
    HudLayer& hud = *game().getHudLayer();
    if (point.lengthSquared() <= m_deadRadiusSq) {
        m_velocity = {};
        m_degrees = 0;
        m_stickPosition = point;
        holdOnly(std::nullopt, kPadAtRest);
        return releaseArrows(hud);
    }

    double angle = std::atan2(double{point.y}, double{point.x});
    // atan2 gives minus half a turn to half a turn, while the sectors need 0 to a full turn: -90
    // degrees becomes 270, Down.
    if (angle < 0)
        angle += kFullTurn;
    if (m_isDPad) {
        // With four directions the step is 90 degrees, so 50 rounds to 90 and 350 to 360, which
        // sectorAt still reads as Right. The max keeps a count of zero from dividing by zero.
        const double step = kFullTurn / std::max(m_numberOfDirections, 1);
        angle = step * std::round(angle / step);
    }
    // A D-pad's point goes to the rim however near the finger is; a free stick is only pulled back
    // when it lies beyond the rim.
    if (m_isDPad || point.lengthSquared() > m_joystickRadiusSq)
        point = Vec2{std::cos(angle), std::sin(angle)} * m_joystickRadius;
    m_angleInRadian = static_cast<float>(angle);
    m_degrees = static_cast<float>(angle * 360 / kFullTurn);
    m_stickPosition = point;
    m_velocity = point / m_joystickRadius;

    // Fractions are cut off first, so 4.9 still counts as rest. This matters for a free stick,
    // whose dead radius may be zero.
    if (std::abs(truncated(point.x)) <= kRestingPlay && std::abs(truncated(point.y)) <= kRestingPlay)
        return holdOnly(std::nullopt, kPadAtRest);
    const Sector& sector = sectorAt(m_degrees);
    // Both run on every move of the finger, not just when the direction changes, so the press
    // handlers are called repeatedly.
    holdOnly(sector.button, sector.picture);
    (hud.*sector.press)();
}

// Sets all four directions each time, so sliding from Up to Right lets go of Up. An empty button
// equals none of them and releases all.
void VirtualJoystick::holdOnly(std::optional<VirtualButton> button, std::string_view picture) {
    using enum VirtualButton;
    for (const VirtualButton direction : {Left, Right, Up, Down}) {
        if (direction == button)
            game().buttonDown(direction);
        else
            game().buttonUp(direction);
    }
    if (m_padImage)
        m_padImage->setPicture(picture);
}

} // namespace zorp

#pragma once

#include "game/core/Types.h"

namespace zorp {

/// Turns a finger on the cross pad into the console's four directions. The pad's centre is the node's origin.
class VirtualJoystick : public Node {
public:
    static VirtualJoystick* create();
    bool init();
    void addListener();
    void removeListener();
    bool isListening() const { return m_touchListener != nullptr; }

    /// Puts the stick at a point of its own space and presses what that means.
    void updateVelocity(Vec2 point);

    Vec2 getStickPosition() const { return m_stickPosition; }
    /// Counter-clockwise from the right.
    float getDegrees() const { return m_degrees; }
    float getAngleInRadian() const { return m_angleInRadian; }
    /// The stick's position as a share of the radius.
    Vec2 getVelocity() const { return m_velocity; }

    float getJoystickRadius() const { return m_joystickRadius; }
    void setJoystickRadius(float radius);
    float getThumbRadius() const { return m_thumbRadius; }
    void setThumbRadius(float radius);
    float getDeadRadius() const { return m_deadRadius; }
    void setDeadRadius(float radius);

    bool getAutoCenter() const { return m_autoCenter; }
    void setAutoCenter(bool autoCenter) { m_autoCenter = autoCenter; }
    bool getHasDeadzone() const { return m_hasDeadzone; }
    void setHasDeadzone(bool hasDeadzone) { m_hasDeadzone = hasDeadzone; }
    /// A D-pad snaps to its number of directions, always on the rim.
    bool getIsDPad() const { return m_isDPad; }
    void setIsDPad(bool isDPad);
    int getNumberOfDirections() const { return m_numberOfDirections; }
    void setNumberOfDirections(int count) { m_numberOfDirections = count; }

    /// Shows which way is pressed.
    Weak<ImageView> m_padImage;

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void onTouchCancelled(const Touch& touch) { onTouchEnded(touch); }
    void onEnterTransitionDidFinish() override {}
    void holdOnly(std::optional<VirtualButton> button, std::string_view picture);

    Weak<Listener> m_touchListener;
    Vec2 m_stickPosition;
    Vec2 m_velocity;
    float m_degrees = 0;
    float m_angleInRadian = 0;
    float m_joystickRadius = 100;
    float m_joystickRadiusSq = 100 * 100;
    float m_thumbRadius = 32;
    float m_thumbRadiusSq = 32 * 32;
    float m_deadRadius = 0;
    float m_deadRadiusSq = 0;
    int m_numberOfDirections = 4;
    bool m_autoCenter = true;
    bool m_isDPad = false;
    bool m_hasDeadzone = false;
};

} // namespace zorp

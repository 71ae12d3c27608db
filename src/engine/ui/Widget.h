#pragma once

#include "engine/input/Input.h"

namespace engine {

/// A node that can be touched. It is anchored at its centre and passes its tint and opacity on to its
/// children.
class Widget : public Node {
public:
    Widget();

    /// A touch-enabled widget that is shown and enabled swallows the touches that begin on it.
    bool isTouchEnabled() const { return m_widgetListener != nullptr; }
    void setTouchEnabled(bool enabled);
    bool isEnabled() const { return m_widgetEnabled; }
    void setEnabled(bool enabled) { m_widgetEnabled = enabled; }

    /// Called when a touch that began on the widget ends on it. Also enables touch.
    void onClick(std::function<void()> handler);

    bool isPressed() const { return m_pressed; }

protected:
    /// A finger that began on the widget has moved by that much, in the widget's space.
    virtual void onDrag(Vec2 /*offset*/) {}

private:
    bool accepts(const Touch& touch) const;

    Weak<Listener> m_widgetListener;
    std::function<void()> m_click;
    Vec2 m_lastTouch;
    bool m_widgetEnabled = true;
    bool m_pressed = false;
};

} // namespace engine

/*
 * Turns raw touches into a pressed state, drags and clicks. Enabling touch registers one listener,
 * whose handlers share the pressed flag and the last touch point. The flag decides the click: it
 * must still be set when the finger lifts inside the widget.
 */
#include "engine/ui/Widget.h"

namespace engine {

Widget::Widget() {
    setAnchor({0.5f, 0.5f});
    setCascading(true);
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled())
        return;
    input().remove(std::exchange(m_widgetListener, nullptr));
    // Once its listener is gone the widget can't count on hearing how a touch in progress ends, so
    // the flag is dropped here.
    m_pressed = false;
    if (!enabled)
        return;

    m_widgetListener =
        input().listen(this, TouchHandlers{
                                 .began =
                                     [this](const Touch& touch) {
                                         if (!accepts(touch))
                                             return false;
                                         m_lastTouch = touch.location;
                                         return m_pressed = true;
                                     },
                                 .moved =
                                     [this](const Touch& touch) {
                                         // Sliding off the widget clears the flag and sliding back
                                         // on sets it again; the drag is reported either way.
                                         m_pressed = accepts(touch);
                                         // Both points are converted before they are subtracted,
                                         // so the offset comes out in the widget's own units.
                                         onDrag(fromScreen(touch.location) -
                                                fromScreen(std::exchange(m_lastTouch, touch.location)));
                                     },
                                 .ended =
                                     [this](const Touch& touch) {
                                         // The handler is copied because it may give the widget another.
                                         if (const auto click = m_click;
                                             std::exchange(m_pressed, false) && accepts(touch) && click)
                                             click();
                                     },
                                 .cancelled = [this](const Touch&) { m_pressed = false; },
                             });
}

void Widget::onClick(std::function<void()> handler) {
    m_click = std::move(handler);
    setTouchEnabled(true);
}

bool Widget::accepts(const Touch& touch) const {
    return m_widgetEnabled && isShown() && Rect({}, contentSize()).contains(fromScreen(touch.location));
}

} // namespace engine

#pragma once

#include "game/core/Types.h"

namespace zorp {

/// A button of the stage-based game's pad: a sprite that holds one console button down while it is touched.
class GlimmerkinButton : public Sprite {
public:
    /// As a button's type: left on its left half and right on its right.
    static constexpr auto kRocker = static_cast<VirtualButton>(4);

    static GlimmerkinButton* buttonWithTexture(const Picture& texture, VirtualButton type);
    bool initWithTexture(const Picture& texture);
    void setButtonType(VirtualButton type) { m_buttonType = type; }
    /// Also lets go of the button.
    void enableButton(bool enabled);
    void addListener();
    void removeUsedAssets();

    /// Somewhat more than the picture covers, measured from the button's position.
    Rect rect() const;
    bool containsTouchLocation(const Touch& touch) const;

    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void touchDelegateRetain();
    virtual void touchDelegateRelease();

    bool m_released = true;
    bool m_enabled = false;
    float m_baseScale = 1;

private:
    Vec2 placeOf(const Touch& touch) const;
    void rockToward(const Touch& touch);
    void letGo();

    VirtualButton m_buttonType = VirtualButton::A;
    Size m_winSize = director().winSize();
    Picture m_texture;
    Weak<Listener> m_touchListener;
    RefList<GlimmerkinButton> m_delegateHolds;
};

} // namespace zorp

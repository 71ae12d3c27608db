#pragma once

#include "game/core/Types.h"

namespace zorp {

/// The console has only A and B.
enum class PadButtonType { B, Reload, NextWeapon, Action, A, AutoTarget };

/// A round button of the console. The world feels it go down; the HUD, come up.
class VirtualPadButton : public ImageView {
public:
    static VirtualPadButton* create(PadButtonType type, std::string normalImage, std::string pressedImage);
    VirtualPadButton(PadButtonType type, std::string normalImage, std::string pressedImage);

    void addListener();
    void removeListener();
    /// The finger that holds the button now no longer presses it for the HUD when it lifts.
    void forgetPress() { m_pressForgotten = m_touched; }

private:
    void onTouchBegan();
    void onTouchEnded();
    void onTouchCancelled();
    void releaseInWorld();

    PadButtonType m_type;
    std::string m_normalImage;
    std::string m_pressedImage;
    Weak<Listener> m_touchListener;
    bool m_touched = false;
    bool m_pressForgotten = false;
};

} // namespace zorp

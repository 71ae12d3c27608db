#pragma once

#include "game/hud/VirtualJoystick.h"

namespace zorp {

/// The pictures of a stick. They decide its size, and the thumb follows it.
class VirtualJoystickSkin : public Layer {
public:
    static VirtualJoystickSkin* create();
    bool init();

    ImageView* getBackgroundSprite() const { return m_backgroundSprite; }
    void setBackgroundSprite(ImageView* image);
    Sprite* getThumbSprite() const { return m_thumbSprite; }
    void setThumbSprite(Sprite* sprite);
    VirtualJoystick* getJoystick() const { return m_joystick; }
    /// After the pictures.
    void setJoystick(VirtualJoystick* stick);

    void setEnabled(bool enabled);
    /// Resizes the background too.
    void setContentSize(Size size) override;

private:
    template <class T>
    void replacePiece(Ref<T>& piece, T* replacement, int z);
    void updatePositions(float dt);

    Ref<ImageView> m_backgroundSprite;
    Ref<Sprite> m_thumbSprite;
    Ref<VirtualJoystick> m_joystick;
};

} // namespace zorp

/*
 * Holds a stick together with its background and thumb pictures, stacked in that order from the
 * back: background, thumb, stick. The pictures give the stick its radii when it is set, and a
 * scheduled update moves the thumb to the stick's position.
 */
#include "game/hud/VirtualJoystickSkin.h"

namespace zorp {

VirtualJoystickSkin* VirtualJoystickSkin::create() {
    return makeAndInit<VirtualJoystickSkin>();
}

bool VirtualJoystickSkin::init() {
    schedule(&VirtualJoystickSkin::updatePositions);
    return true;
}

template <class T>
void VirtualJoystickSkin::replacePiece(Ref<T>& piece, T* replacement, int z) {
    // The old piece leaves the layer before its reference is overwritten. A null replacement just
    // takes the piece away.
    if (piece)
        piece->removeFromParent();
    piece = replacement;
    if (piece)
        addChild(replacement, z);
}

void VirtualJoystickSkin::setBackgroundSprite(ImageView* image) {
    replacePiece(m_backgroundSprite, image, 0);
    // Calls the base class directly, because the override here would pass the size on to the image
    // it came from.
    if (image)
        Layer::setContentSize(image->contentSize());
}

void VirtualJoystickSkin::setThumbSprite(Sprite* sprite) {
    replacePiece(m_thumbSprite, sprite, 1);
}

void VirtualJoystickSkin::setJoystick(VirtualJoystick* stick) {
    replacePiece(m_joystick, stick, 2);
    if (!stick)
        return;
    // The widths are read once, here: a background 200 wide gives a radius of 100. Without a
    // background the stick keeps its own radius.
    stick->setThumbRadius(m_thumbSprite ? m_thumbSprite->width() / 2 : 0);
    if (m_backgroundSprite)
        stick->setJoystickRadius(m_backgroundSprite->width() / 2);
}

void VirtualJoystickSkin::setEnabled(bool enabled) {
    // Asking for the present state does nothing, which keeps a second listener from being added.
    if (!m_joystick || enabled == m_joystick->isListening())
        return;
    if (enabled)
        m_joystick->addListener();
    else
        m_joystick->removeListener();
}

void VirtualJoystickSkin::setContentSize(Size size) {
    Layer::setContentSize(size);
    if (m_backgroundSprite)
        m_backgroundSprite->setContentSize(size);
}

void VirtualJoystickSkin::updatePositions(float) {
    if (m_joystick && m_thumbSprite)
        m_thumbSprite->setPosition(m_joystick->getStickPosition());
}

} // namespace zorp

// The stage-based game's pad: a rocker at the left and two buttons at the right.

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/hud/dormant/GlimmerkinButton.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

/// Those of the three that the HUD has been given.
std::vector<GlimmerkinButton*> padOf(const HudLayer& hud) {
    // The order matters to setButtonSize, which places B at the right edge and C to the left of
    // it.
    std::vector<GlimmerkinButton*> pad{hud.m_glimmerkinButtonA, hud.m_glimmerkinButtonB,
                                       hud.m_glimmerkinButtonC};
    std::erase(pad, nullptr);
    return pad;
}

} // namespace

void HudLayer::setButtonSize(float size) {
    constexpr float kMargin = 20;
    float rightEdge = m_winSize.width;
    for (GlimmerkinButton* button : padOf(*this)) {
        button->setScale(button->m_baseScale = size + 0.5f);
        // Size 0 hides the pad by opacity alone; the scale is still 0.5.
        button->setOpacity(size == 0 ? 0 : kOpaque);

        const Vec2 corner = (button->contentSize() * button->m_baseScale).centre() + Vec2{kMargin, kMargin};
        if (button == m_glimmerkinButtonA) {
            button->setPosition(corner);
        } else {
            button->setPosition({rightEdge - corner.x, corner.y});
            // Moves the edge to the left side of the button just placed. A scaled width of 100
            // makes corner.x 70, so the button spans 120 to 20 from the edge, the edge moves by
            // 120, and the next button keeps a gap of 20.
            rightEdge -= 2 * corner.x - kMargin;
        }
    }
}

void HudLayer::initializeSreen(int) {
    for (GlimmerkinButton* button : padOf(*this))
        button->setVisible(true);
}

void HudLayer::enableButtons(bool enabled) {
    // Sets the flag without letting go, unlike enableJoystick. A button already held is released
    // when its finger lifts, since that path does not look at the flag.
    for (GlimmerkinButton* button : padOf(*this))
        button->m_enabled = enabled;
}

void HudLayer::enableJoystick(bool enabled) {
    for (GlimmerkinButton* button : m_glimmerkinButtons)
        button->enableButton(enabled);
}

void HudLayer::removeUsedAssets() {
    input().remove(m_touchListener);
    input().remove(m_keyboardListener);
    std::ranges::for_each(padOf(*this), &GlimmerkinButton::removeUsedAssets);
    for (GlimmerkinButton* button : m_glimmerkinButtons)
        button->removeUsedAssets();
}

void HudLayer::showDialog(std::string_view, std::string_view, std::string_view) {
    enableJoystick(false);
    // Left null on purpose: messageBoxClosed reads that as the sign that the HUD's listener has to
    // be added again.
    input().remove(std::exchange(m_touchListener, nullptr));
    game().getWorld()->pauseLayer();
}

void HudLayer::messageBoxClosed(Node* node) {
    game().getWorld()->resumeLayer();
    // A widget gets its touches back; the HUD gets its listener back only if it has none, so it
    // does not end up with two.
    if (auto* widget = dynamic_cast<Widget*>(node))
        widget->setTouchEnabled(true);
    else if (node == this && !m_touchListener)
        addListener();
    enableJoystick(true);
}

} // namespace zorp

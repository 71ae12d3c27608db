// Older ways of talking: a paged box, and a line that pops up near a talker.

#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/hud/VirtualJoystickSkin.h"
#include "game/hud/VirtualPadButton.h"
#include "game/stage/HelloWorld.h"
#include "game/town/dormant/AwesomeDialogBox.h"

namespace zorp {

// An existing box is reused. Its closing action leads to onDialogDone, which drops the box, so the
// next dialog gets a new one with a fresh touch listener.
void HudLayer::showDialog(std::string_view text) {
    if (!m_dialogBox)
        m_dialogBox = addChild(AwesomeDialogBox::create());
    m_dialogBox->ShowDialog(text, this, call([this] { onDialogDone(); }));
    hideBtns();
}

void HudLayer::showNextTalk() {
    if (m_dialogBox)
        m_dialogBox->showNextTalk();
}

void HudLayer::onDialogDone() {
    if (m_dialogBox)
        m_dialogBox->removeFromParent();
    m_dialogBox = nullptr;

    const Action rise = moveBy(0.1f, {0, 300});
    for (Node* button : m_padButtons)
        button->runAction(rise);
    m_joystickBase->runAction(rise);
}

void HudLayer::onEndCredit() {
    removeListener();
}

void HudLayer::showTalk(std::string_view text) {
    if (!m_talkLabel) {
        m_talkLabel = add<Label>("", GameManager::getFont(FontKind::Language), 30);
        m_talkLabel->setShadow();
    }
    // A line shown while the previous one is still moving would otherwise be driven by both sets
    // of actions.
    m_talkLabel->stopAllActions();
    m_talkLabel->setText(text);
    // Position, scale and opacity are all set again because the last showing leaves the label
    // shrunken and far off its place, and hideTalk leaves it faded out.
    m_talkLabel->setPosition(designArea().centre() + Vec2{0, 75});
    m_talkLabel->setScale(0.1f);
    m_talkLabel->setOpacity(kOpaque);
    // The two sequences run side by side: 0.4 seconds to grow and rise, 2 to stay, 0.4 to shrink
    // and sink. The movement then ends by throwing the label 1000 units up, out of the way.
    m_talkLabel->runAction(sequence(scaleTo(0.4f, 1).easeOut(8), delay(2), scaleTo(0.4f, 0.1f).easeIn(8)));
    m_talkLabel->runAction(sequence(moveBy(0.4f, {0, 50}).easeOut(8), delay(2),
                                    moveBy(0.4f, {0, -50}).easeIn(8), moveBy(0.01f, {0, 1000})));
}

void HudLayer::hideTalk() {
    if (m_talkLabel)
        m_talkLabel->runAction(together(fadeOut(0.5f), moveBy(0.5f, {0, 40})));
}

void HudLayer::blinkActionHint() {
    if (!m_actionHint) {
        m_actionHint = add<Sprite>("aPressed.png");
        m_actionHint->setPosition(designArea().centre() + Vec2{0, 30});
        m_actionHint->setScale(4);
    }
    // The blinking never ends by itself, so without this each call would add another loop to the
    // sprite.
    m_actionHint->stopAllActions();
    m_actionHint->runAction(forever(fadeIn(0.1f), delay(0.2f), fadeOut(0.2f), delay(0.1f)));
}

void HelloWorld::talkUpdate(float) {
    // Overlapping boxes are not enough: the talker's height may differ from the hero's by 50 at
    // most.
    const auto touchesHero = [this](const Talker& talker) {
        const Node* node = talker.node;
        const Rect box = Rect::around(node->position(), node->contentSize() * node->scale());
        return std::abs(node->y() - m_player->y()) <= 50 && box.intersects(m_player->boundingBox());
    };
    // When several talkers touch the hero, the first in the list wins.
    const auto met = std::ranges::find_if(m_talkers, touchesHero);
    const int index = met == m_talkers.end() ? -1 : static_cast<int>(met - m_talkers.begin());
    // The index is stored before either return, including -1 when nobody is near, so a talker
    // speaks once per meeting and again after the hero has left. For the indices -1, 2, 2, -1, 2
    // the line appears at the second and fifth updates.
    if (std::exchange(m_lastTalker, index) == index || index < 0)
        return;

    playSound(SoundId::Coin);
    game().getHudLayer()->showTalk(met->label->text());
    game().getHudLayer()->blinkActionHint();
}

void HelloWorld::headingDown(Movable* unit) {
    head(unit, Direction::Down);
}

void HelloWorld::headingRight(Movable* unit) {
    head(unit, Direction::Right);
}

void HelloWorld::endCameraFollowNPCForEvent() {
    unschedule(&HelloWorld::cameraUpdateForEvent);
}

} // namespace zorp

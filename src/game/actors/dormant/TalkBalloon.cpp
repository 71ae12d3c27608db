/*
 * Shows a line of text in a balloon that follows an actor, then fades it out. showTalk builds the
 * balloon hidden and starts updateTalkBalloon, which moves it, counts the time down and removes
 * it. The two share the balloon, its height offset and the time left.
 */
#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kBalloonOrder = 10000;
constexpr int kFadePerFrame = 10;
constexpr float kTextScale = 0.3f;
constexpr Size kPadding{16, 12};

} // namespace

void Movable::showTalk(std::string_view text, float offsetY, float duration, float wait) {
    if (m_talkBalloon)
        m_talkBalloon->removeFromParent();
    // The balloon is a child of the world, not of the actor, so its position has to be copied from
    // the actor at every update.
    auto* balloon = world()->addChild(make<ImageView>("talkBalloonEmpty.png"), kBalloonOrder);
    const Size picture = balloon->contentSize();
    balloon->setNineSlice({.left = 12, .top = 4, .right = picture.width - 13, .bottom = picture.height - 8});
    balloon->setAnchor({0.5f, 0});
    balloon->setVisible(false);
    balloon->runAction(sequence(delay(wait), show()));

    auto* line = balloon->add<Label>(text, GameManager::getFont(FontKind::Visitor), 36);
    line->setTextColor({104, 85, 84});
    line->setScale(kTextScale);
    // The label's content size does not include its scale, so it is multiplied in. Lettering of
    // 200 by 40 becomes 60 by 12, and the padding makes the balloon 76 by 24.
    const Size lettering = line->contentSize() * kTextScale;
    balloon->setContentSize({lettering.width + kPadding.width, lettering.height + kPadding.height});
    // The centre is right only after the balloon has its final size.
    line->setPosition(balloon->contentSize().centre());

    m_talkBalloon = balloon;
    m_talkOffsetY = offsetY;
    // The countdown starts now, while the balloon is still hidden, so the wait is added to keep
    // the full duration visible.
    m_talkTimeLeft = wait + duration;
    schedule(&Movable::updateTalkBalloon);
}

void Movable::updateTalkBalloon(float dt) {
    // With no balloon left to follow, the schedule ends itself; the next showTalk starts it again.
    if (!m_talkBalloon)
        return unschedule(&Movable::updateTalkBalloon);
    m_talkBalloon->setPosition(position() + Vec2(0, m_talkOffsetY));
    m_talkTimeLeft -= dt;
    if (m_talkTimeLeft < 0)
        m_talkBalloon->setOpacity(m_talkBalloon->opacity() - kFadePerFrame);
    if (m_talkBalloon->opacity() == 0)
        m_talkBalloon->removeFromParent();
}

} // namespace zorp

// The roped sheet that unrolls with an event's two answers.

#include "game/core/LanguageManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"

namespace zorp {
namespace {

constexpr Size kBoxSize{640, 257};
constexpr int kAnswerCount = 2;
constexpr int kRopeTag = 7;
constexpr float kRopeStep = 20;

// `heightShare` is measured from the bottom of the full-size box: 0.8 of 257 puts the first answer
// at 205.6, 0.4 puts the second at 102.8. The tag is how `onTalkBoxResizeDone` finds the answer
// again.
void addAnswer(Node* box, int tag, const std::string& text, float heightShare) {
    Label* answer = box->addChild(languages().getLocalizedLabel(text, kInk));
    answer->setTag(tag);
    answer->setScale(0.3f);
    answer->setMaxLineWidth(1999.9999f);
    answer->setPosition({kBoxSize.width / 2, kBoxSize.height * heightShare});
    answer->setVisible(false);
}

void ropeAt(Node* box, Vec2 point) {
    const auto covers = [point](const Ref<Node>& child) {
        return child->tag() == kRopeTag && child->boundingBox().contains(point);
    };
    // A point already covered by rope is skipped, so repeated calls over a growing box add only
    // the missing twists.
    if (std::ranges::any_of(box->children(), covers))
        return;
    Sprite* twist = box->add<Sprite>("ropeParticle.png");
    twist->setTag(kRopeTag);
    twist->setScale(4);
    twist->setPosition(point);
}

} // namespace

void HudLayer::showOptions(std::string_view textA, std::string_view textB) {
    m_talkBox = addChild(make<Sprite>("whiteRect.png"), hudOrder::kAnswerBox);
    m_talkBox->setPosition(designArea().centre() + Vec2{0, 100});
    m_talkBox->setContentSize({10, 10});
    addAnswer(m_talkBox, 0, fmt::format("A. {}", textA), 0.8f);
    addAnswer(m_talkBox, 1, fmt::format("B. {}", textB), 0.4f);

    m_talkBox->runAction(sequence(resizeTo(0.2f, {8, kBoxSize.height}), resizeTo(0.5f, kBoxSize),
                                  call([this] { onTalkBoxResizeDone(); })));
    m_isBusy = true;
    schedule(&HudLayer::updateTalkBoxRope);
}

void HudLayer::updateTalkBoxRope(float) {
    // The box first grows to full height at a width of 8 and only then widens. Rope laid earlier
    // would stay behind at the wrong height.
    if (!m_talkBox || m_talkBox->height() < kBoxSize.height)
        return;
    // Runs one step past the width to leave no gap: a width of 8 gives points at 0 and 20, the
    // full 640 gives 33 points from 0 to 640.
    for (int twist = 0; twist * kRopeStep < m_talkBox->width() + kRopeStep; ++twist) {
        ropeAt(m_talkBox, {twist * kRopeStep, m_talkBox->height()});
        ropeAt(m_talkBox, {twist * kRopeStep, 0});
    }
}

void HudLayer::onTalkBoxResizeDone() {
    // One last pass at full width, as the last scheduled one may have come before the box got
    // there.
    updateTalkBoxRope(0);
    unschedule(&HudLayer::updateTalkBoxRope);
    log::info("onTalkBoxResizeDone");
    for (int tag = 0; tag < kAnswerCount; ++tag)
        m_talkBox->childByTag(tag)->setVisible(true);
    m_isBusy = false;
}

void HudLayer::removeAnswerBox() {
    if (m_talkBox)
        m_talkBox->removeFromParent();
    m_talkBox = nullptr;
}

} // namespace zorp

#include "game/actors/Movable.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"
#include "game/hud/ToastPlace.h"

namespace zorp {
namespace {

constexpr int kToastTag = 77;
constexpr int kLongRopeTag = 7;
constexpr float kToastSeconds = 2;
/// The bottom right corner of the "B to close" badge, on a screen.
constexpr Vec2 kCloseBadgeCorner{686, 660};
/// Where a toast starts, with its top behind the console's frame.
constexpr float kToastStart = kToastStrip.y - 80;

Movable* replaceBySpinning(Node* icon, const std::string& currency, float scale) {
    Movable* spinning = Movable::createMovable(PickupType::Coin, 0, 0, currency + "0.png");
    icon->parent()->addChild(spinning);
    spinning->setPosition(icon->position());
    spinning->runAnimation(currency, true);
    spinning->setScale(scale);
    spinning->setName(icon->name());
    icon->removeFromParent();
    return spinning;
}

} // namespace

void HudLayer::showInstanceMessage(std::string_view text, float seconds) {
    removeChildByTag(kToastTag);
    Label* label = addChild(languages().getLocalizedLabel(text, kWhite), hudOrder::kToast);
    label->setTag(kToastTag);
    label->setScale(0.4f);
    label->setBold(true);
    label->setOutline(kBlack, 10);
    label->setAnchor({0.5f, 0});
    // It rises from behind the console's frame.
    label->setPosition(designOrigin() + Vec2{kToastStrip.centre().x, kToastStart});
    const float rise = (m_popupStack.empty() ? kAboveTheButtons : kToastStrip.y) - kToastStart;
    label->setArea({kToastStrip.width / label->scale(), kToastStrip.height / label->scale()});
    label->setShrinkToFit(true);
    label->setAlignment(Align::Centre, VerticalAlign::Bottom);
    label->runAction(
        sequence(moveBy(0.3f, {0, rise}), delay(seconds), moveBy(0.3f, {0, -rise}), removeSelf()));
}

void HudLayer::settleToast() {
    // A toast that rose in the field would lie on a screen opened over it, and one that rose over a screen on
    // the menu and bag buttons once it closes. Its moves are relative, so it keeps its time and goes down
    // behind the frame from wherever it rests.
    if (Node* toast = childByTag<Node>(kToastTag)) {
        const float drop = kAboveTheButtons - kToastStrip.y;
        toast->setPosition(toast->position() + Vec2{0, m_popupStack.empty() ? drop : -drop});
    }
}

void HudLayer::toast(std::string_view key) {
    showInstanceMessage(textOf(key), kToastSeconds);
}

void HudLayer::refuse(std::string_view key) {
    toast(key);
    playSound(SoundId::Negative);
}

void HudLayer::ddiyong(Node* node) {
    node->setScale(0.1f);
    node->runAction(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.05f, 0.95f), scaleTo(0.05f, 1)));
}

void HudLayer::ropeAround(Node* node) {
    constexpr Size kKnot{20, 16};
    const auto tie = [node](Vec2 position, int tag) {
        auto* knot = node->add<Sprite>("ropeParticle.png");
        knot->setPosition(position);
        knot->setScale(4);
        knot->setTag(tag);
    };
    const auto [width, height] = node->contentSize();
    for (float x = 0; x < width + kKnot.width; x += kKnot.width) {
        tie({x, height}, kLongRopeTag);
        tie({x, 0}, kLongRopeTag);
    }
    for (float y = 0; y < height; y += kKnot.height) {
        tie({0, y}, kNoTag);
        tie({width, y}, kNoTag);
    }
}

Sprite* HudLayer::addBToCloseToLayer(Node* screen) {
    auto* badge = screen->add<Sprite>("bToCloseReleased.png");
    badge->setName("sptBToClose");
    badge->setAnchor({1, 0});
    badge->setPosition(kCloseBadgeCorner);
    badge->setScale(4.5f);
    GameManager::runAnimation(badge, "bToCloseAni", true);
    return badge;
}

Movable* HudLayer::changeGemToAnimation(Node* icon) {
    return replaceBySpinning(icon, "gem", 3);
}

Movable* HudLayer::changeCoinToAnimation(Node* icon) {
    return replaceBySpinning(icon, "coin", 5);
}

// Frames and files share one set of names, so a sprite finds either by itself.
Sprite* HudLayer::addSpriteToButton(std::string_view picture, Node* button, bool /*fromFrame*/) {
    auto* sprite = button->add<Sprite>(picture);
    sprite->setName("sprite");
    sprite->setPosition(button->contentSize().centre());
    return sprite;
}

} // namespace zorp

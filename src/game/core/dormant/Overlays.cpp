// Layers that come up over a screen, and paging within one.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/hud/HudLayer.h"

namespace zorp {
namespace {

constexpr int kBackdropTag = 7899;
constexpr int kLayerOrder = 1000;
constexpr int kWaitingOrder = 9000;

// Width and height are scaled separately, so the picture fills the area without keeping its
// proportions: 100 by 100 over 750 by 1334 is scaled by 7.5 and 13.34.
void stretchOver(Node* picture, Size area) {
    picture->setScale(area.width / picture->width(), area.height / picture->height());
    picture->setPosition(area.centre());
}

} // namespace

void GameManager::animateFadeIn(Node* layer, Node* parent) {
    HudLayer::ddiyong(parent->addChild(layer, kLayerOrder));
    // One order below the layer, so that it darkens the parent's content but not the layer. The
    // tag is how animationFadeOutDone finds it again.
    auto* backdrop = parent->addChild(make<Sprite>("blackSquare.png"), kLayerOrder - 1);
    backdrop->setTag(kBackdropTag);
    stretchOver(backdrop, director().winSize());
}

void GameManager::animateFadeOut(Node* layer) {
    // The layer is removed only after the three scalings, 0.26 seconds in all.
    layer->runAction(sequence(scaleTo(0.06f, 0.85f), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0.1f),
                              call([layer] { animationFadeOutDone(layer); })));
}

void GameManager::animationFadeOutDone(Node* layer) {
    // The parent is fetched while the layer is still attached, since the backdrop is the parent's
    // child, not the layer's.
    if (Node* parent = layer->parent())
        parent->removeChildByTag(kBackdropTag);
    layer->removeFromParent();
}

void GameManager::showWaiting(Node* parent, Size size) {
    // A forgotten screen would swallow every touch for good.
    closeWaiting();
    auto* screen = parent->addChild(make<Layout>(), kWaitingOrder);
    screen->setContentSize(size);
    screen->setTouchEnabled(true);
    // Kept so that closeWaiting() can find the screen.
    m_waitingScreen = screen;

    auto* veil = screen->add<Button>("logoBackground.png");
    stretchOver(veil, size);
    veil->setOpacity(180);

    auto* tovi = screen->add<Sprite>("flyingTovi.png");
    tovi->setPosition(size.centre() + Vec2{0, 100});
    // The two moves cancel out, so the picture bobs without drifting.
    tovi->runAction(forever(moveBy(0.3f, {0, 10}), moveBy(0.3f, {0, -10})));

    auto* label = screen->add<Label>(textOf("please wait"), getFont(FontKind::Language), 25);
    label->setAlignment(Align::Centre);
    label->setPosition(size.centre() - Vec2{0, 60});
}

void GameManager::closeWaiting() {
    // The pointer is cleared as it is read, so closing twice, or with nothing open, does nothing.
    if (Node* screen = std::exchange(m_waitingScreen, nullptr))
        screen->removeFromParent();
}

void GameManager::scrollTheLayer(ScrollView* view, bool backward, bool enabled, int pages) {
    if (!enabled)
        return;
    Node* content = view->container();
    const float wanted = content->x() + static_cast<float>(pages) * (backward ? 1.f : -1.f) * view->width();
    // The content's x runs from 0 on the first page down to this value. Content narrower than the
    // view gives 0, which keeps the lower bound of the clamp from exceeding the upper one.
    const float lastPage = std::min(view->width() - content->width(), 0.f);
    // With a view of 300, content of 900 and x at -300, one page forward goes to -600; another
    // stays there.
    content->runAction(moveTo(0.3f, {std::clamp(wanted, lastPage, 0.f), content->y()}));
}

Vec2 GameManager::getGemCountPosition() {
    const Size window = director().winSize();
    return {window.width / 2 + 190, window.height - 30};
}

} // namespace zorp

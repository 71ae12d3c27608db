/*
 * Drops a banner in from above the screen, marks it as achieved and takes it away again. The
 * banner's own action sequence drives everything, including the call to achievementEffect, and
 * ends by removing the banner with its children.
 */
#include "game/core/GameManager.h"
#include "game/hud/DrawingOrder.h"
#include "game/hud/HudLayer.h"

namespace zorp {
namespace {

/// The room at either end of the banner, for the icon and the check mark.
constexpr float kEndWidth = 96;

} // namespace

void HudLayer::showAchievementComplete(std::string_view text) {
    auto* banner = addChild(make<Sprite>("achievementBar.png"), hudOrder::kOverConsole);
    const auto [width, height] = banner->contentSize();
    banner->setAnchor({0.5f, 0});
    // With its anchor at the bottom edge, the banner starts just above the design area, out of
    // view until it slides down by its own height.
    banner->setPosition({designArea().centre().x, designArea().top()});
    banner->add<Sprite>("achievementIconEnabled.png")->setPosition({kEndWidth / 2, height / 2});

    auto* label = banner->add<Label>(text, GameManager::getFont(FontKind::Arial), 30);
    // Both ends are kept free: a picture 500 wide leaves 308 for the text, which shrinks to fit.
    label->setArea({width - 2 * kEndWidth, height - 20});
    label->setAlignment(Align::Centre, VerticalAlign::Middle);
    label->setShrinkToFit(true);
    label->setPosition(banner->contentSize().centre());

    banner->runAction(sequence(moveBy(0.5f, {0, -height}), call([banner] { achievementEffect(banner); }),
                               delay(1), moveBy(0.5f, {0, height}), removeSelf()));
}

void HudLayer::achievementEffect(Node* banner) {
    const Vec2 place{banner->width() - kEndWidth / 2, banner->height() / 2};
    banner->add<Sprite>("checkImage.png")->setPosition(place);
    playSound(SoundId::PowerUp);
    GameManager::showParticleExplosion(banner, "particle.png", place, 2);
}

} // namespace zorp

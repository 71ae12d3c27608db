// Recoloured copies of pictures, a glow, a shiver, and how loud one node is to another.

#include "game/core/GameManager.h"

namespace zorp {
namespace {

// Paints a copy of the pixels and builds a new picture from it. Nothing is cached here, so each
// call goes over the whole picture again.
Sprite* repainted(std::string_view file, const std::function<Color(Color)>& paint) {
    Bitmap bitmap = pixelsOf(pictures().get(file));
    std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), paint);
    return make<Sprite>(Picture::of(std::move(bitmap), std::string(file)));
}

} // namespace

Sprite* GameManager::getGrayScaleImage(std::string_view file) {
    return repainted(file, [](Color pixel) {
        // A plain average of the channels: 200, 100 and 30 give 110. The alpha is kept.
        const int level = (pixel.r + pixel.g + pixel.b) / 3;
        return Color(level, level, level, pixel.a);
    });
}

Sprite* GameManager::getSpriteShapeSolidColorSprite(std::string_view file, Color color) {
    return repainted(file, [color](Color pixel) {
        // Keeping each pixel's alpha preserves soft edges; fully transparent pixels are left as
        // they are.
        return pixel.a > 0 ? Color(color.r, color.g, color.b, pixel.a) : pixel;
    });
}

void GameManager::makeAdditive(Sprite* sprite, Color color) {
    // The glow is found by its name, so a second call updates it instead of stacking another on
    // top.
    auto* glow = sprite->child<Sprite>("clone");
    if (!glow) {
        glow = sprite->add<Sprite>("coin.png");
        glow->setName("clone");
    }
    glow->setColor(color);
    // Replaces the picture that the glow was created with. It is taken once, so the glow does not
    // follow a later change of the sprite's picture.
    glow->setPicture(sprite->picture());
    glow->setBlend(Blend::Additive);
    glow->setPosition(sprite->contentSize().centre());
}

void GameManager::shakeIt(Node* node) {
    // The three moves add up to zero, so the node ends where it began, after 0.13 seconds.
    node->runAction(
        sequence(moveBy(0.05f, {0.5f, 0.5f}), moveBy(0.05f, {-1, -0.5f}), moveBy(0.03f, {0.5f, 0})),
        kAnimationTag);
}

float GameManager::getDistance(const Node* a, const Node* b) {
    // The positions are compared as they stand, with no conversion between different parents.
    return (a->position() - b->position()).length();
}

float GameManager::getSoundVolumnByDistance(const Node* a, const Node* b) {
    constexpr float kNear = 300;
    constexpr float kSilent = 800;
    constexpr float kFar = 1100;
    constexpr float kFarVolume = 0.4f;
    const float distance = getDistance(a, b);
    // Full volume ends abruptly at this distance: just under 300 gives 1, 300 gives 0.625 and 400
    // gives 0.5.
    if (distance < kNear)
        return 1;
    return distance > kFar ? kFarVolume : std::max(kSilent - distance, 0.f) / kSilent;
}

} // namespace zorp

// Text, small effects and geometry that every part of the game uses.

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"

namespace zorp {

std::string GameManager::getFont(FontKind kind) {
    switch (kind) {
    case FontKind::Language:
        switch (languages().getLanguageType()) {
        case Language::Korean: return "NotoSansCJKjp-Bold.otf";
        case Language::English: return "visitor1.ttf";
        }
        // Languages without a case of their own drop out of the inner switch and arrive here.
        return "SourceHanSansKR-Bold.otf";
    case FontKind::Bitdust1: return "bitdust1.ttf";
    case FontKind::Bitdust2: return "bitdust2.ttf";
    case FontKind::Arial: return "Arial";
    case FontKind::Visitor: return "visitor1.ttf";
    }
    return "BM-HANNA.ttf";
}

// The largest unit chooses the form: 200000 seconds give "2D", 90000 give "1D1H", exactly 86400
// give "1D", 3661 give "01:01:01" and 125 give "02:05". Hours appear beside the days only on the
// last full day.
std::string GameManager::getTimeLeftInString(int seconds) {
    const int days = seconds / kSecondsPerDay;
    const int hours = seconds % kSecondsPerDay / kSecondsPerHour;
    const int minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    if (days == 1 && hours > 0)
        return fmt::format("1D{}H", hours);
    if (days > 0)
        return fmt::format("{}D", days);
    if (hours > 0)
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % kSecondsPerMinute);
    return fmt::format("{:02}:{:02}", minutes, seconds % kSecondsPerMinute);
}

void GameManager::setTimeLeft(Label* label, int seconds) {
    label->setText(getTimeLeftInString(seconds));
}

void GameManager::makeLabelShrink(Label* label) {
    label->setShrinkToFit(true);
}

void GameManager::showDisposableMessage(std::string_view text, Node* parent) {
    constexpr int kMessageTag = 9900;
    constexpr int kMessageOrder = 2002;
    const Rect design = designArea();
    // A parent shows one message at a time. The tag finds the earlier one, which would otherwise
    // lie under the new text.
    parent->removeChildByTag(kMessageTag);

    Label* label = parent->addChild(make<Label>(text, getFont(FontKind::Visitor), 26), kMessageOrder);
    label->setTag(kMessageTag);
    label->setOutline(kBlack, 8);
    // The area is set in the label's own units, before scaling: at a scale of 0.5 and a design
    // width of 640 it has to be 1280 wide to fill the screen.
    if (label->boundingBox().width > design.width)
        label->setArea({design.width / label->scale(), label->area().height});
    // Taking off the parent's x keeps the text in the middle of the screen when the parent has
    // moved sideways. Its y is not taken into account.
    label->setPosition({design.centre().x - parent->x(), design.y + design.height * 0.25f});
    // The label removes itself after 4.5 seconds, and the weak member set below does not keep it
    // alive.
    label->runAction(sequence(moveBy(0.5f, {0, 10}), delay(3), fadeOut(1), removeSelf()));
    m_disposableMessage = label;
}

void GameManager::makeItSiluk(Node* node) {
    const Size size = node->contentSize();
    // The shorter side sets the strength: a node of 200 by 100 gets 0.05 * 100 / 200 = 0.025, so
    // its width swings between 102.5% and 97.5%. A node without width gets no swell, which avoids
    // a division by zero.
    const float swell = size.width > 0 ? 0.05f * std::min(size.width, size.height) / size.width : 0;
    // The present scale is the middle of the swing, so a node that is already enlarged or mirrored
    // stays so.
    const float x = node->scaleX();
    const float y = node->scaleY();
    node->runAction(forever(scaleTo(0.3f, x * (1 + swell), y * (1 - swell)),
                            scaleTo(0.3f, x * (1 - swell), y * (1 + swell))));
}

void GameManager::shakeIt(Node* node, float distance, int count, float seconds) {
    // The half steps at both ends cancel out and the node finishes where it began. A distance of
    // 10 and a count of 3 give -5, three times +10 and -10, then +5: eight moves of the given
    // seconds each.
    node->runAction(
        sequence(moveBy(seconds, {-distance / 2, 0}),
                 repeat(count, sequence(moveBy(seconds, {distance, 0}), moveBy(seconds, {-distance, 0}))),
                 moveBy(seconds, {distance / 2, 0})));
}

void GameManager::showParticleExplosion(Node* parent, std::string_view picture, Vec2 position, float scale) {
    // The scale stretches the life of the particles as well as their size: at 2 they live about
    // 0.8 seconds instead of 0.4.
    const BurstSettings burst{.count = 15,
                              .life = 0.4f * scale,
                              .lifeVariance = 0.3f * scale,
                              .speed = 70,
                              .size = scale,
                              .startColor = {205, 205, 0, 155},
                              .endColor = {205, 205, 0, 0}};
    parent->add<ParticleBurst>(picture, burst)->setPosition(position);
}

void GameManager::runAnimation(Sprite* sprite, std::string_view name, bool loop) {
    // The first frame shows at once, so that a new sprite never spends a frame in a borrowed picture.
    if (const auto animation = pictures().findAnimation(name))
        sprite->setPicture(animation->frames.front());
    // Both animations would otherwise go on changing the picture. The shared tag limits this to
    // animations, and other actions on the sprite run on.
    sprite->stopAction(kAnimationTag);
    sprite->runAction(loop ? forever(animate(name)) : animate(name), kAnimationTag);
}

// Centres the pair as one block, taking each x as the middle of its node. Scaled widths of 40 and
// 60 with a gap of 10 around 100 start at 45, which puts the first at 65 and the second at 125.
void GameManager::alignToCenter(Node* first, Node* second, float gap, float centreX, float offset) {
    const float firstWidth = first->width() * first->scaleX();
    const float secondWidth = second->width() * second->scaleX();
    const float left = centreX - (firstWidth + secondWidth + gap) / 2 + offset;
    first->setX(left + firstWidth / 2);
    second->setX(left + firstWidth + gap + secondWidth / 2);
}

float GameManager::getAngle(Vec2 a, Vec2 b) {
    return std::atan2(a.y - b.y, a.x - b.x) * 180 / kPi;
}

Vec2 GameManager::getMovedPoint(Vec2 from, Vec2 to, float distance) {
    // Equal points give an angle of 0, so the result then lies to the right of the start. The
    // distance is not capped and may carry the point past its target.
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    return from + Vec2(std::cos(angle), std::sin(angle)) * distance;
}

// Two angles, so the point lands anywhere in the square and mostly near its edges.
Vec2 GameManager::getRandomPosInCicle(Vec2 centre, float radius) {
    const float across = headingOf(static_cast<float>(randomBelow(360))).x;
    const float up = headingOf(static_cast<float>(randomBelow(360))).y;
    return centre + Vec2(across, up) * radius;
}

} // namespace zorp

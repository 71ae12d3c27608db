/*
 * Draws the stage's short-lived effects: sparks, smoke, slashes, warnings and straw. Most start in
 * addEffect, which puts a sprite on m_batchNode, and then run several actions side by side, one of
 * which ends in removeSelf. The sprites therefore clean up after themselves, and the durations of
 * parallel actions have to agree. Skull marks are also listed in m_skullMarks, so that holdActors
 * can pause them.
 */
#include "game/core/GameManager.h"
#include "game/stage/Depth.h"
#include "game/stage/Glitter.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kBurstOrder = 5;
constexpr int kTwinkleOrder = 11;
constexpr int kTopOrder = 100;
constexpr float kShotAuraInterval = 0.053f;
constexpr int kBurstSparks = 10;
constexpr int kBurstWisps = 15;

} // namespace

Sprite* HelloWorld::addEffect(std::string_view frame, Vec2 point, int order) {
    Sprite* effect = m_batchNode->addChild(make<Sprite>(frame), order);
    effect->setPosition(point);
    return effect;
}

// The unnamed last parameter is ignored, so no effect turns with the angle a caller passes.
void HelloWorld::runEffect(EffectType kind, Vec2 point, float) {
    switch (kind) {
    case EffectType::Twinkle:
        return addEffect("twinkle0.png", point, kTwinkleOrder)
            ->runAction(sequence(animate("twinkle"), removeSelf()));
    case EffectType::Burst: return showBurst(point);
    case EffectType::Ring: return showPuff(point);
    case EffectType::Slash: return showSlash(point);
    }
}

void HelloWorld::showBurst(Vec2 point) {
    playSound(SoundId::ExplosionSmall);
    for (int i = 0; i < kBurstSparks; ++i) {
        Sprite* spark = addEffect(anyFlake(), point, kBurstOrder);
        spark->runAction(sequence(moveBy(0.15f, scatter(20)), removeSelf()));
        // The wait and the fade add up to 0.15 seconds, the length of the flight, so the spark is
        // invisible just as it is removed.
        spark->runAction(sequence(delay(0.075f), fadeOut(0.075f)));
        spark->runAction(rotateBy(0.15f, randomBetween(-130, 129)));
    }

    Sprite* flash = addEffect("whiteCircle.png", point, kBurstOrder);
    flash->setColor(kBlack);
    // Black turns white in 0.07 seconds and stays for 0.09, so the flash outlasts the sparks by a
    // hundredth of a second.
    flash->runAction(sequence(tintTo(0.07f, kWhite), delay(0.09f), removeSelf()));

    for (int i = 0; i < kBurstWisps; ++i) {
        Sprite* smoke = addEffect(anyFlake(), point, kBurstOrder);
        smoke->setPosition(point + scatter(5));
        smoke->setColor(Color::grey(90));
        // Smoke starts unseen and waits 0.25 seconds, by which time the flash is gone. It reaches
        // opacity 100 at 0.5, holds until 0.75 and has faded at 1, when the other sequence removes
        // it.
        smoke->setOpacity(0);
        smoke->runAction(sequence(moveBy(1, {0, 10}), removeSelf()));
        smoke->runAction(sequence(delay(0.25f), fadeTo(0.25f, 100), delay(0.25f), fadeOut(0.25f)));
        smoke->runAction(rotateBy(1, randomBetween(250, 509)));
    }
}

void HelloWorld::showPuff(Vec2 point) {
    constexpr float kLife = 0.5f;
    // The sideways shift runs from -3 to 4, since randomBelow(8) gives 0 to 7.
    Sprite* puff = addEffect("whiteCircle.png", point + Vec2(4 - randomBelow(8), 4), kTopOrder);
    puff->setScale(0.1f * randomBetween(5, 9));
    puff->setOpacity(100);
    puff->setColor(Color::grey(randomBetween(150, 249)));
    // All six changes last kLife, so removeSelf comes after half a second. Separate moves for the
    // two axes let each have its own easing.
    puff->runAction(
        sequence(together(moveBy(kLife, {0, 7}).easeIn(2), moveBy(kLife, {8 - randomBelow(16), 0}).easeOut(4),
                          fadeOut(kLife), tintTo(kLife, kBlack), scaleBy(kLife, 1.5f), rotateBy(kLife, 160)),
                 removeSelf()));
}

void HelloWorld::showSlash(Vec2 point) {
    Sprite* slash = addEffect("slash0.png", point + Vec2(4 - randomBelow(8), 4), kTopOrder);
    slash->setRotation(randomBelow(360));
    slash->runAction(animate("slash"));
    // Removal follows this fixed time, not the end of the animation, so a longer "slash" animation
    // would be cut off.
    slash->runAction(sequence(delay(0.28f), removeSelf()));
    playSound(SoundId::Hit);
}

bool HelloWorld::isAuraDue(float dt, float interval) {
    m_effectTimer += dt;
    if (m_effectTimer < interval)
        return false;
    // The excess is dropped, not carried over. With steps of 0.03 the timer reads 0.03, then 0.06,
    // which passes 0.053, so auras appear every 0.06 seconds.
    m_effectTimer = 0;
    return true;
}

void HelloWorld::showAura(const Movable* actor) {
    if (actor->m_auraType == kSmokeAura)
        runEffect(EffectType::Ring, actor->position());
    else if (actor->m_auraType == kBurstAura)
        runEffect(EffectType::Burst, actor->position());
}

void HelloWorld::missileEffectUpdate(float dt) {
    // The timer is asked once per frame, not once per shot, so all shots show their auras in the
    // same frame.
    if (isAuraDue(dt, kShotAuraInterval))
        for (const Movable* shot : m_playerShots)
            showAura(shot);
}

void HelloWorld::shakeScreen(int times) {
    // Each round goes 4 points right and back in 0.14 seconds, so the layer ends where it began.
    if (times > 0)
        runAction(repeat(times, sequence(moveBy(0.07f, {4, 0}), moveBy(0.07f, {-4, 0}))));
}

std::array<Sprite*, 3> HelloWorld::showSkullWarning(float wait, Vec2 point) {
    // The fade-in ends when the wait does: for a wait of 2, it starts at 1.9, the mark is full at
    // 2, and it is gone at 3. A wait under 0.1 starts the fade at once.
    const float lead = std::max(0.f, wait - 0.1f);
    const auto addMark = [&](std::string_view frame, float scale, Action motion) {
        Sprite* mark = addEffect(frame, point, kFloorDepth);
        mark->setOpacity(0);
        mark->setScale(scale);
        mark->runAction(sequence(delay(lead), fadeIn(0.1f), delay(0.7f), fadeOut(0.3f),
                                 call([this, mark] { removeFrom(m_skullMarks, mark); }), removeSelf()));
        mark->runAction(sequence(delay(lead), std::move(motion)));
        m_skullMarks.push_back(mark);
        return mark;
    };
    return {addMark("skullMark.png", 0.5f, scaleTo(1, 1)), addMark("targetCircle.png", 1, rotateBy(1, 180)),
            addMark("targetCircle.png", 0.8f, together(rotateBy(1, -90), scaleTo(1, 0.5f)))};
}

void HelloWorld::scatterStraw(EnemyBase* target, const Movable* shot) {
    // The sum is compared first, then the count is chosen. At 0 HP six pieces fly one time in
    // three, at -1 two times in three, and from -2 down every time; with HP left it is one piece.
    const int pieces = target->m_hp + randomBelow(3) < 1 ? 6 : 1;
    for (int i = 0; i < pieces; ++i) {
        Sprite* straw = addEffect("straw.png", target->position());
        const float t = 0.3f + 0.03f * randomBelow(10);
        straw->setRotation(randomBelow(180));
        straw->runAction(sequence(rotateTo(t, 0), rotateTo(t, -30), rotateTo(t, 30), rotateTo(t, -30),
                                  rotateTo(t, 30), rotateTo(t, 30)));
        straw->runAction(sequence(moveBy(t, {randomBetween(-10, 9), randomBetween(6, 11)}),
                                  moveBy(t, {5, -5}), moveBy(t, {-10, -5}), moveBy(t, {10, -5}),
                                  moveBy(t, {-10, -5})));
        // The fade covers the last two of the five moves, and removal comes as they end: 1.5
        // seconds for a t of 0.3.
        straw->runAction(sequence(delay(3 * t), fadeOut(2 * t), removeSelf()));
    }
    // The target leans by the side the shot is on, then springs upright within a second.
    target->setRotation(target->x() > shot->x() ? 20 : -20);
    target->runAction(rotateTo(1, 0).easeElasticOut(0.5f));
}

Sprite* HelloWorld::getLight() {
    auto* light = make<Sprite>("whiteBigCircle.png");
    light->setBlend(Blend::Lighten);
    light->setColor({255, 180, 0});
    // Scaling in zero time makes the light jump between two sizes every 0.3 seconds. It has no
    // parent yet, so the caller must add it.
    light->runAction(forever(scaleTo(0, 0.9f), delay(0.3f), scaleTo(0, 1), delay(0.3f)));
    return light;
}

void HelloWorld::enemyBaseMoveDone(Node* node) {
    removeFrom(m_enemies, node);
    spriteMoveDone(node);
}

// Touches no list; enemyBaseMoveDone clears m_enemies itself before calling this.
void HelloWorld::spriteMoveDone(Node* node) {
    if (node)
        node->removeFromParent();
}

} // namespace zorp

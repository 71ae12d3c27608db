/*
 * Plays brief light effects on an actor and keeps a platform with rising motes beneath one. The
 * brief effects are made of glints, children that wait unseen, run an action and remove
 * themselves, so showEffect only sets them up and returns. The ground effect is driven by a
 * repeating timer instead and puts its sprites in the actor's parent.
 */
#include "game/actors/Movable.h"
#include "game/core/Numbers.h"
#include "game/stage/Depth.h"

namespace zorp {
namespace {

/// A child of the actor that waits unseen, then plays its part and leaves.
Sprite* addGlint(Node& actor, std::string_view frame, Vec2 position, float wait, Action part) {
    auto* glint = actor.add<Sprite>(frame);
    glint->setPosition(position);
    // The glint stays invisible through the wait, so the part passed in has to fade it in. The
    // callers do this with shine.
    glint->setOpacity(0);
    glint->runAction(sequence(delay(wait), std::move(part), removeSelf()));
    return glint;
}

/// The wings spread in front of the actor's other children; the glow shines from behind him.
constexpr int kWingOrder = 100;
constexpr int kGlowOrder = -1;
constexpr float kGroundEffectInterval = 0.3f;

// Lasts the sum of its three times. For a wing that is 1 second, longer than its moves of 0.2, so
// the shine decides when the wing is removed.
Action shine(float rise, float hold, float fall) {
    return sequence(fadeIn(rise), delay(hold), fadeOut(fall));
}

void spreadWings(Node& actor, float wait) {
    for (const bool left : {false, true}) {
        Sprite* wing = addGlint(actor, "wing.png", {left ? -3 : actor.width() + 3, -actor.height()}, wait,
                                together(moveBy(0.2f, {left ? -5 : 5, 0}), scaleTo(0.2f, 1).easeInOut(2),
                                         moveBy(0.2f, {0, 15}).easeInOut(2), shine(0.1f, 0.6f, 0.3f)));
        wing->setZOrder(kWingOrder);
        wing->setScale(0.5f);
        wing->setFlippedX(left);
        // Each wing is anchored at the edge nearest the body, so growing from half to full size
        // spreads it outwards.
        wing->setAnchor({left ? 1 : 0, 0});
    }
}

void glow(Node& actor, float wait) {
    addGlint(actor, "glowRect.png", actor.contentSize().centre(), wait,
             together(scaleTo(0.2f, 2.5f), shine(0.1f, 1, 0.3f)))
        ->setZOrder(kGlowOrder);
}

void sparkle(Node& actor, float wait) {
    // The 18 particles come in waves of three, 0.2 seconds apart; the last wave starts 1 second
    // after the wait.
    for (int wave = 0; wave < 6; ++wave) {
        for (int i = 0; i < 3; ++i) {
            Vec2 spot{randomBelow(truncated(actor.width())), randomBelow(truncated(actor.height()))};
            spot.y += 0.1f * randomBelow(10);
            addGlint(actor, "glowParticle.png", spot, wait + 0.2f * wave,
                     together(shine(0.1f, 0.1f, 0.2f), moveBy(0.4f, {0, 10})));
        }
    }
}

void sweep(Node& actor, float wait) {
    // The shine and both moves take 0.2 seconds each, so a particle has faded out just as it
    // reaches the far side.
    const Action pass = together(shine(0.05f, 0.1f, 0.05f), moveBy(0.2f, {actor.width() + 6, 0}),
                                 moveBy(0.2f, {0, 5}).easeInOut(2));
    // Five rows of 16 make 80 particles. The last one starts 0.07 * 4 + 0.08 * 15 = 1.48 seconds
    // after the wait.
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 16; ++i)
            addGlint(actor, "glowParticle.png", {-3, 3 * row}, wait + 0.07f * row + 0.08f * i, pass);
}

} // namespace

void Movable::showEffect(HeroEffect kind, float wait) {
    switch (kind) {
    case HeroEffect::Wings: return spreadWings(*this, wait);
    case HeroEffect::Glow: return glow(*this, wait);
    case HeroEffect::Sparkles: return sparkle(*this, wait);
    case HeroEffect::Sweep: return sweep(*this, wait);
    }
}

// The actor must already have a parent, which receives the platform. The kind is remembered so
// that later motes match it.
void Movable::setGroundEffect(GroundEffect kind) {
    if (m_groundPlatform)
        m_groundPlatform->removeFromParent();
    m_groundEffect = kind;
    m_groundPlatform = parent()->addChild(
        make<Sprite>(kind == GroundEffect::Light ? "lightPlatform.png" : "darkPlatform.png"), kFloorDepth);
    schedule(&Movable::updateGroundEffect, kGroundEffectInterval);
}

void Movable::updateGroundEffect(float) {
    // The platform acts as the switch: without one the timer still ticks but adds no motes.
    if (!m_groundPlatform)
        return;
    for (int i = 0; i < 2; ++i) {
        auto* mote =
            parent()->add<Sprite>(m_groundEffect == GroundEffect::Light ? "lightPixel.png" : "darkPixel.png");
        mote->setPosition(position() + Vec2{randomBelow(16) - 7, 4 - randomBelow(9)});
        mote->runAction(sequence(moveBy(1.5f, {0, 32}), removeSelf()));
        // The fade starts after 1 second and takes 0.5, so it ends together with the climb, just
        // as the mote is removed.
        mote->runAction(sequence(delay(1), fadeOut(0.5f)));
    }
}

} // namespace zorp

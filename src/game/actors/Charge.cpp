/*
 * Follows a weapon's charge from gathering to release. advanceCharge adds up the time, throws
 * sparks and, past the full charge time, calls onGatherDone, which sets m_charged and lights the
 * glow. releaseGathering fires the volley only if that flag is set, then clears the state for the
 * next charge.
 */
#include "game/actors/ChargePatterns.h"
#include "game/core/GameManager.h"
#include "game/stage/Glitter.h"

namespace zorp {
namespace {

constexpr float kFullChargeTime = 1.99f;
constexpr float kSparkInterval = 0.1f;
constexpr int kGlowOrder = 900;
constexpr int kSparkOrder = 1000;

/// Light is added on the world layer, above the batch that holds the actor.
Sprite* addLight(const Movable& actor, Sprite* light, Vec2 position, int order) {
    light->setBlend(Blend::Additive);
    light->setPosition(position);
    return actor.world()->addChild(light, order);
}

} // namespace

void Movable::advanceCharge(float dt) {
    m_chargeTime += dt;
    m_chargeSparkTimer += dt;
    // Past this point a full charge throws no more sparks and can't finish twice, though its
    // timers run on.
    if (m_charged)
        return;
    if (m_chargeSparkTimer > kSparkInterval) {
        m_chargeSparkTimer = 0;
        showChargeSpark();
    }
    if (m_chargeTime > kFullChargeTime)
        onGatherDone();
}

void Movable::showChargeSpark() {
    // Each spark starts 10 points from the weapon in a random direction and heads for where the
    // actor stands at that moment; it doesn't follow him.
    const Vec2 start = m_weaponSprite->position() + headingOf(randomBelow(360)) * 10;
    Sprite* spark = addLight(*this, make<Sprite>("lightPixel.png"), start, kSparkOrder);
    spark->runAction(sequence(fadeIn(0.25f), fadeOut(0.25f)));
    spark->runAction(sequence(moveTo(0.5f, position()).easeIn(2), removeSelf()));
}

void Movable::onGatherDone() {
    m_charged = true;
    playSound(SoundId::PowerUp);
    game().stopSoundEffect();

    Sprite* flash = addLight(*this, make<Sprite>("adin_idle_front_0.png"), position(), kSparkOrder);
    flash->setOpacity(50);
    flash->runAction(sequence(together(fadeOut(0.2f), scaleTo(0.2f, 2)), removeSelf()));

    m_chargeGlow =
        addLight(*this, make<Sprite>(m_weaponSprite->picture()), m_weaponSprite->position(), kGlowOrder);
    startThrobbing(m_chargeGlow);
}

void Movable::releaseGathering() {
    if (m_charged)
        shootGathered();
    game().stopSoundEffect();
    m_charging = false;
    m_charged = false;
    m_chargeTime = 0;
}

void Movable::shootGathered() {
    if (m_chargeGlow)
        m_chargeGlow->removeFromParent();
    playSound(SoundId::PowerShoot);
    attack();

    const Missile plain{.power = m_ap,
                        .angle = m_facingAngle,
                        .start = m_weaponSprite->position(),
                        .enemySide = m_enemySide,
                        .spriteBase = m_weaponSprite->name()};
    // The weapon sprite's tag serves as the index into the pattern table.
    for (const Missile& shot : chargedVolley(m_weaponSprite->tag(), plain))
        world()->createMissile(shot);
}

} // namespace zorp

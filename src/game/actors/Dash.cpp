/*
 * Carries out a dash from its start to the cooldown. While m_dashing is set, move ignores new
 * directions and updatePosition multiplies the walking pace. A delayed action calls onDashDone,
 * which restores the actor's looks and hands control back to the held buttons.
 */
#include "game/actors/Movable.h"
#include "game/core/GameManager.h"

namespace zorp {
namespace {

constexpr float kDashTime = 0.2f;

/// The streak's rotation, by `Direction`.
constexpr std::array<float, 5> kStreakTurns{-90, 0, 90, 180, 0};

Sprite* addDust(const Movable& actor, std::string_view animation) {
    auto* dust = actor.parent()->add<Sprite>(fmt::format("{}0.png", animation));
    dust->setPosition(actor.position());
    dust->runAction(animate(animation));
    dust->runAction(sequence(delay(0.35f), removeSelf()));
    return dust;
}

} // namespace

void Movable::dash(Direction direction) {
    if (m_dashing || m_dashCooldown > 0 || !m_dashUnlocked)
        return;
    if (m_attacking)
        actionDone();

    playSound(SoundId::Dash);
    // Has to come before the flag is set, because move returns at once during a dash.
    move(direction);
    m_dashing = true;
    if (m_weaponSprite)
        m_weaponSprite->setOpacity(0);
    // The turn and the fade both end before kDashTime, so neither is still running when onDashDone
    // resets rotation and opacity.
    runAction(rotateBy(0.1f, 180));
    runAction(fadeOut(0.16f));
    runAction(sequence(delay(kDashTime), call([this] { onDashDone(); })));
    kickUpDust();
}

void Movable::kickUpDust() {
    addDust(*this, "dashDirt");
    Sprite* streak = addDust(*this, "dashFlow");
    streak->setAnchor({0, 0.5f});
    streak->setScaleX(0.7f);
    streak->setRotation(kStreakTurns[toInt(m_facing)]);
}

void Movable::onDashDone() {
    setRotation(0);
    setOpacity(kOpaque);
    if (m_weaponSprite)
        m_weaponSprite->setOpacity(kOpaque);
    // Cleared before the move below, which would otherwise be ignored.
    m_dashing = false;
    m_dashCooldown = m_dashCooldownTime;
    move(Direction::None);
    followHeldButtons();
}

} // namespace zorp

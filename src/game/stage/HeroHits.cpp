/*
 * Settles each step's contact between the hero and the enemies: bodies first, then shots. Touches
 * and shots both end in hitPlayer, which takes the health, saves it and starts the stun, the
 * blinking and a spell of grace. m_invincibleTime is shared by hits and stomps, and while it is
 * above zero neither can happen; scheduled callbacks run it down.
 */
#include "game/arena/Colosseum.h"
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/CombatRules.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kUnitAuraInterval = 0.023f;
// Longer than kStunTime, so after the stun of 0.4 the hero has about 1.2 seconds left to get away.
constexpr float kGraceAfterHit = 1.6f;
constexpr float kGraceAfterStomp = 0.5f;
constexpr float kStunTime = 0.4f;
constexpr float kTick = 0.1f;
constexpr int kStompPower = 10;
/// The hero bounces off a monster he lands on.
constexpr float kStompBounce = 240;
/// A hit throws him back and up, less high in water.
constexpr float kKnockBack = 1000;
constexpr float kKnockUp = 220;
constexpr float kKnockUpInWater = 50;
/// The throw waits for the next step of the game.
constexpr float kNextStep = 0.02f;

} // namespace

void HelloWorld::enemyUpdate(float dt) {
    if (m_stageOver)
        return;
    const bool auraFrame = isAuraDue(dt, kUnitAuraInterval);
    for (EnemyBase* unit : m_enemies) {
        if (!inSameBand(*unit, *m_player))
            continue;
        if (auraFrame)
            showAura(unit);
        // A hit that counts ends the step, so the remaining units and the shots wait for the next
        // one.
        if (touchHero(unit))
            return;
    }
    resolveEnemyShots();
}

bool HelloWorld::touchHero(EnemyBase* unit) {
    const Rect box = unit->damageBoundingBox();
    if (!box.intersects(m_player->damageBoundingBox()))
        return false;
    // Landing during the grace is no stomp; it falls through to hitPlayer, which refuses for the
    // same reason. An untargetable unit counts as a plain touch.
    const bool landsOnIt = m_player->m_dropping && m_player->y() > box.top() && !unit->m_untargetable;
    if (landsOnIt && m_invincibleTime <= 0 && !m_player->m_invulnerable) {
        stomp(unit);
        return false;
    }
    return unit->m_damagesOnTouch && hitPlayer(unit->m_ap);
}

void HelloWorld::stomp(EnemyBase* unit) {
    m_player->m_dropping = false;
    m_player->m_desiredPosition = m_player->position() + Vec2(0, 1);
    m_player->m_velocity.y = kStompBounce;
    // The boxes may still overlap after the bounce, and without this grace the same monster could
    // hurt him on the next step. An invulnerable one still bounces him but takes no damage.
    protectHero(kGraceAfterStomp);
    if (!unit->m_invulnerable)
        attackEnemy(unit, kStompPower, true);
}

void HelloWorld::resolveEnemyShots() {
    const Rect heroBox = m_player->damageBoundingBox();
    // Walks a copy, because shots are taken out of m_enemyShots on the way.
    for (Movable* shot : RefList<Movable>(m_enemyShots)) {
        const Rect box = shotBox(*shot).inset(3, 3);
        if (shot->m_hurtable && box.intersects(heroBox)) {
            // Spent, though it flies on to the end of its path.
            removeFrom(m_enemyShots, shot);
            // A shot carries its attack in m_hp. It is used up even when the grace makes hitPlayer
            // refuse it.
            hitPlayer(shot->m_hp);
            return;
        }
        // The hero is one of the allies, and his outline would catch every arrow just short of his body.
        const auto shields = [&](const EnemyBase* ally) {
            return ally != m_player && ally->boundingBox().intersects(box);
        };
        if (std::ranges::any_of(m_allies, shields))
            removeShot(shot);
    }
}

// Returns false only when the hero is protected; a hit that counts returns true, whether he
// survives it or not.
bool HelloWorld::hitPlayer(int attack) {
    EnemyBase* hero = m_player;
    if (m_invincibleTime > 0 || hero->m_invulnerable)
        return false;
    protectHero(kGraceAfterHit);

    const int damage = damageThrough(attack, clampedSum(hero->m_dp, hero->m_shieldUp ? hero->m_gp : 0));
    // Health stops at zero: 12 left and 30 damage gives 0, not -18.
    hero->m_hp = std::max(0, clampedSum(hero->m_hp, -damage));
    playSound(SoundId::Hit);
    savePlayerHp();
    game().getHudLayer()->setEnergy(hero->m_hp, hero->m_maxHp);
    showDamage(damage, hero->position());
    stunHero();

    if (hero->m_hp > 0)
        return true;
    // A defeat in the arena skips gameOver and writes full health under kHealth, so the save does
    // not keep a zero there.
    if (m_gameMode == GameMode::Arena) {
        m_colosseum->showColosseumResult();
        store().setInt(key::kHealth, hero->m_maxHp);
    } else {
        gameOver();
    }
    return true;
}

// Replaces the time left instead of adding to it: 1 second given with 1.2 left leaves 1.
void HelloWorld::protectHero(float seconds) {
    m_invincibleTime = seconds;
    schedule(&HelloWorld::immortalForAWhile, kTick);
}

void HelloWorld::immortalForSec(int seconds) {
    m_player->blinkForSec(seconds);
    protectHero(seconds);
}

void HelloWorld::immortalForAWhile(float dt) {
    m_invincibleTime -= dt;
    if (m_invincibleTime < 0)
        unschedule(&HelloWorld::immortalForAWhile);
}

void HelloWorld::stunHero() {
    m_player->m_busy = true;
    scheduleOnce(&HelloWorld::stepBackForHit, kNextStep);
    scheduleOnce(&HelloWorld::unfreezePlayer, kStunTime);
    // Counted apart from m_invincibleTime, so grace from a stomp or immortalForSec does not start
    // this blinking.
    m_heroBlinkTime = kGraceAfterHit;
    schedule(&HelloWorld::blinkingPlayer, kTick);
}

void HelloWorld::stepBackForHit(float) {
    // The throw depends on which way he faces, not on where the hit came from.
    m_player->m_velocity = {m_player->m_flipped ? kKnockBack : -kKnockBack,
                            m_player->m_inWater ? kKnockUpInWater : kKnockUp};
}

void HelloWorld::unfreezePlayer(float) {
    m_player->walkOnAsHeld();
}

void HelloWorld::blinkingPlayer(float dt) {
    m_heroBlinkTime -= dt;
    m_player->toggleHurtTint();
    if (m_heroBlinkTime <= 0) {
        // The toggling may stop on the tinted phase, so the colour is put back explicitly.
        m_player->setColor(kWhite);
        unschedule(&HelloWorld::blinkingPlayer);
    }
}

void HelloWorld::gameOver() {
    pauseLayer();
    // From here on enemyUpdate returns at once, so nothing more can hit him through it.
    m_stageOver = true;
    for (Movable* shot : RefList<Movable>(m_enemyShots))
        removeShot(shot);
    game().getHudLayer()->showDeadPopup();
}

} // namespace zorp

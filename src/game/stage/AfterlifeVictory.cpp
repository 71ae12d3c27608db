/*
 * Turns the won fight in the afterlife into the scene with John. endAfterlifeFight protects the
 * hero, slows time and draws a veil over the room. Once the veil is opaque, its action calls
 * purgatoryClear, which removes the dragon, restores normal speed and puts the hero, John and the
 * fairy in their places. That ends by raising the ball, whose sparkles come from a scheduled
 * update.
 */
#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kSlowMotion = 0.3f;
constexpr float kAisleX = 120;
constexpr int kVeilOrder = 1000;
constexpr int kSparkleOrder = 100;
constexpr int kVictoryShakes = 10;
// Measured from the top of the room: the hero and the camera below it, John and the fairy above.
constexpr float kHeroBelowTop = 56;
constexpr float kCameraBelowTop = 8;
constexpr float kJohnAboveTop = 8;
constexpr Vec2 kFairyAboveTop{232, 16};
constexpr float kSparkleInterval = 0.1f;

} // namespace

void HelloWorld::endAfterlifeFight(EnemyBase* fallen) {
    // The exchange sets the flag and returns its old value, so only the first call gets past here.
    if (std::exchange(m_afterlifeFightWon, true))
        return;
    m_player->m_invulnerable = true;
    shakeScreen(kVictoryShakes);
    director().setTimeScale(kSlowMotion);

    HudLayer* hud = game().getHudLayer();
    hud->m_hudRoot->runAction(fadeOut(1));
    // The story goes on by itself from here, and must not begin behind a menu.
    hud->m_isBusy = true;

    Sprite* veil = addChild(make<Sprite>("res/258_gray_rect.png"), kVeilOrder);
    veil->setPosition({128, 128});
    veil->setScale(2);
    veil->setOpacity(0);
    // The order hides the change of scene: 1.5 s to cover the room, the rearrangement behind the
    // full veil, then 3 s to uncover it. The fallen unit is dealt with last, and is held weakly
    // across that wait.
    veil->runAction(sequence(fadeIn(1.5f), call([this] { purgatoryClear(); }), fadeOut(3),
                             call([this, unit = Weak(fallen)] { enemyBaseMoveDone(unit); })));
}

void HelloWorld::purgatoryClear() {
    removeDragon();
    director().setTimeScale(1);
    m_eventRunning = true;

    // Whatever he was in the middle of, the hero now stands still before John.
    const int top = kTileSize * m_tileMap->rows();
    EnemyBase* hero = m_player;
    lowerShield();
    hero->m_attacking = false;
    hero->placeAt({kAisleX, top - kHeroBelowTop});
    hero->m_velocity = {};
    hero->move(Direction::Up);
    hero->move(Direction::None);
    hero->updateWeaponPosition();
    setViewPointCenter({kAisleX, top - kCameraBelowTop}, true);

    markQuestDone(story::kDragon);
    addNPC({kFairyAboveTop.x, top + kFairyAboveTop.y}, "fairy")->removeAllChildren();
    EnemyBase* john = addNPC({kAisleX, top + kJohnAboveTop}, "john");
    m_currentNpc = john;
    showNPCEvent(hero->position());
    john->removeAllChildren();
    raiseStarBall();
}

void HelloWorld::raiseStarBall() {
    // Placed from the hero's position, so he must already have been moved to his spot.
    m_starBall = addEffect("ball.png", m_player->position() + Vec2(9, 8));
    m_starBall->setOpacity(150);
    m_starBall->runAction(forever(rotateBy(1, 30)));
    // Three sparkles every 0.1 s make about 30 a second.
    schedule(&HelloWorld::creatingStarToGreatBall, kSparkleInterval);
}

void HelloWorld::creatingStarToGreatBall(float) {
    if (!m_starBall)
        return;
    for (int i = 0; i < 3; ++i) {
        Sprite* sparkle = addEffect(
            "whiteCircle.png", GameManager::getRandomPosInCicle(m_starBall->position(), 6), kSparkleOrder);
        sparkle->setScale(0.1f);
        const int dimmed = randomBetween(50, 99);
        sparkle->runAction(
            forever(fadeTo(0.05f, dimmed), delay(0.01f * randomBelow(40)), fadeTo(0.05f, 240)));
        const float life = 1 + 0.2f * randomBelow(10);
        // Runs beside the endless flicker above, and ends it by removing the sparkle after 1 to
        // 2.8 s.
        sparkle->runAction(sequence(moveBy(life, {0, randomBetween(16, 25)}), removeSelf()));
    }
}

} // namespace zorp

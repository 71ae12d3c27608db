/*
 * Lets shots from both sides break the props of a room. destructableUpdate finds the first prop in
 * each shot's way and uses up the shot. The player's shots go through shootProp, which adds score,
 * quest progress and the pot's extras, while monsters' shots go straight to damageProp. Both meet
 * in damageProp, which lowers the HP and, at 0 or below, leaves debris and rewards before taking
 * the prop away.
 */
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/CombatRules.h"
#include "game/stage/Depth.h"
#include "game/stage/HelloWorld.h"
#include "game/stage/Tiles.h"

namespace zorp {
namespace {

constexpr int kMonsterShotDamage = 10;
constexpr int kScorePerProp = 10;

} // namespace

void HelloWorld::destructableUpdate() {
    if (m_stageOver)
        return;
    // Shots are removed only after both loops, so that neither list changes while it is being
    // walked.
    std::vector<Movable*> spent;
    for (Movable* shot : m_playerShots) {
        if (EnemyBase* prop = firstInTheWay(m_destructables, *shot, shot->boundingBox())) {
            shootProp(prop, shot->m_hp);
            spent.push_back(shot);
        }
    }
    for (Movable* shot : m_enemyShots) {
        if (EnemyBase* prop = firstInTheWay(m_destructables, *shot, shotBox(*shot))) {
            damageProp(prop, kMonsterShotDamage);
            spent.push_back(shot);
        }
    }
    for (Movable* shot : spent)
        removeShot(shot);
}

void HelloWorld::shootProp(EnemyBase* prop, int power) {
    // Read before the blow, because damageProp may take the prop out of the room.
    const Vec2 spot = prop->position();
    // A power of 50 rolls 40 to 49, and one below 10 stays as it is.
    const bool broken = damageProp(prop, rollBluntPower(power));
    runEffect(EffectType::Burst, spot);
    if (!broken)
        return;
    game().m_runDestroyed += 1;
    game().m_runScore = clampedSum(game().m_runScore, kScorePerProp);
    if (m_decoLayer)
        m_decoLayer->setTile(getCoordinateFromPosition(spot), tile::kEmpty);

    if (prop->m_unitType == UnitType::EvilTree) {
        checkDailyQuest(UnitType::EvilTree);
    } else if (prop->m_unitType == UnitType::Pot) {
        scatterPotShards(spot);
        // The flag belongs to the room, not to a single pot, and is kept in the store.
        store().setBool(key::potBroken(RoomId::of(m_currentRoom)), true);
        // Turns a point of the world into one on the HUD. With the world at (-100, 0) and a scale
        // of 2, (80, 60) becomes (60, 120).
        game().getHudLayer()->showPotSoul(position() + spot * scale());
    }
}

// Tells whether the prop broke. An invulnerable prop loses no HP, and debris and rewards are made
// while the prop is still in its place.
bool HelloWorld::damageProp(EnemyBase* prop, int damage) {
    if (!prop->m_invulnerable)
        prop->m_hp = hpAfterBlow(prop->m_hp, damage);
    if (prop->m_hp > 0)
        return false;
    destroyDestructable(prop);
    createRewards(prop);
    removeFrom(m_destructables, prop);
    prop->removeFromParent();
    return true;
}

void HelloWorld::scatterPotShards(Vec2 point) {
    for (int i = 0; i < 4; ++i) {
        Sprite* shard = addEffect(fmt::format("potPart{}.png", i), point, kFloorDepth);
        const Vec2 leap{(i % 2 != 0 ? 1 : -1) * (6 - randomBelow(13)), 5 - randomBelow(11)};
        const float time = 0.2f + 0.03f * randomBelow(4);
        shard->runAction(jumpBy(time, leap, 4 + randomBelow(6)));
        shard->runAction(rotateBy(time + 0.1f, randomBelow(360)));
        shard->runAction(sequence(delay(time / 2), moveBy(0.2f, leap / 2)));
    }
}

void HelloWorld::destroyDestructable(const Movable* prop) {
    if (prop->m_variant < 0)
        return;
    // Variants above 3 share the last frame, so 7 uses destructable3_0.png. Negative variants have
    // already returned and leave no debris.
    const std::string frame = fmt::format("destructable{}_0.png", std::min(prop->m_variant, 3));
    for (int i = 0; i < 3; ++i) {
        Movable* piece = m_batchNode->addChild(Movable::createMovable(UnitType::Debris, 0, 0, frame), 1);
        piece->setPosition(prop->position());
        piece->runAction(rotateBy(1, randomBelow(2) == 0 ? 300 : -300));
        piece->m_velocity = {randomBetween(-250, 249), 250};
        piece->runAction(sequence(delay(3), call([this, piece] { coinWaitDone(piece); })));
        m_debris.push_back(piece);
    }
}

// Serves debris and pickups alike. Leaving the lists before the fade means that collectPickups can
// no longer take a coin that is vanishing.
void HelloWorld::coinWaitDone(Node* node) {
    removeFrom(m_pickups, node);
    removeFrom(m_debris, node);
    node->runAction(sequence(fadeOut(1), removeSelf()));
}

} // namespace zorp

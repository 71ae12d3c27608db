/*
 * Gives a pet one errand a frame. The update picks it by kind, and both hunting and fetching fall
 * back to trailing the hero when nothing is within notice range. Trailing reads the world and the
 * player without a check, so it relies on the guard in the update. Steps are a fixed distance a
 * frame, whatever time has passed and whatever speed was given at creation.
 */
#include "game/actors/Pet.h"

#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

/// Points a frame.
constexpr float kStride = 0.7f;

/// Long enough to read that the bag is full; asked every frame, the toast would never slide in.
constexpr float kWaitAfterRefusal = 2.6f;

// Squared distances.
constexpr float kNoticeRange = 9999;
// About 14 points, measured to the hero from the chosen spot, or from the pet when it has none.
constexpr float kLeash = 200;
constexpr float kCloseEnough = 50;

float squaredDistance(Vec2 a, Vec2 b) {
    return (a - b).lengthSquared();
}

// Null when nothing wanted lies within about 100 points. Of two at the same distance, the earlier
// in the list wins.
template <class Actor>
Actor* nearestNoticed(const RefList<Actor>& actors, Vec2 from, bool (*wanted)(const Actor&) = nullptr) {
    Actor* nearest = nullptr;
    float best = kNoticeRange;
    for (Actor* actor : actors) {
        if (wanted && !wanted(*actor))
            continue;
        if (const float distance = squaredDistance(actor->position(), from); distance < best) {
            best = distance;
            nearest = actor;
        }
    }
    return nearest;
}

/// Traps and the dragon's limbs cannot be bitten: a slime that went for them would sit beside them for good.
bool isPrey(const EnemyBase& unit) {
    return !unit.m_invulnerable && !unit.m_untargetable;
}

} // namespace

Pet* Pet::createPet(UnitType type) {
    auto* pet = makeAndInit<Pet>(type, 1, 50.f, "petBunny0.png");
    pet->m_petAp = 1;
    pet->setAnchor({0.5f, 0});
    pet->runAnimation(type == UnitType::PetSlime ? "petSlime"
                      : type == UnitType::PetCro ? "petCro"
                                                 : "petBunny",
                      true);
    return pet;
}

Vec2 Pet::anySpotNear(Vec2 hero) {
    const auto offset = [] { return 2 * randomBelow(kTileSize) - kTileSize; };
    return hero + Vec2{offset(), offset()};
}

void Pet::update(float dt) {
    HelloWorld* stage = world();
    if (!stage || !stage->m_player)
        return;
    switch (m_unitType.asUnit()) {
    case UnitType::PetSlime: return hunt(*stage, dt);
    case UnitType::PetBunny: return fetch(*stage, dt);
    case UnitType::PetCro: return followPlayer();
    default: return;
    }
}

void Pet::hunt(HelloWorld& stage, float dt) {
    EnemyBase* prey = nearestNoticed(stage.m_enemies, position(), isPrey);
    if (!prey)
        return followPlayer();
    // After a bite the slime stands still while prey is near, until the two seconds are over. With
    // no prey near it trails the hero and the cooldown does not run.
    if (m_attackCooldown > 0) {
        m_attackCooldown -= dt;
        return;
    }
    stepToward(prey->position());
    if (!boundingBox().intersects(prey->boundingBox()))
        return;
    stage.attackEnemy(prey, m_petAp, false);
    m_attackCooldown = m_attackInterval;
}

void Pet::fetch(HelloWorld& stage, float dt) {
    Movable* item = nearestNoticed(stage.m_fieldItems, position());
    if (!item)
        return followPlayer();
    stepToward(item->position());
    // The bunny keeps walking to the item during the wait, which only runs down while an item is
    // noticed.
    m_refusalTime -= dt;
    if (m_refusalTime > 0 || !boundingBox().intersects(item->boundingBox()))
        return;
    stage.pickUpItem(item);
    // An item that is still listed after the call was not taken, so the bunny waits before it asks
    // again.
    if (contains(stage.m_fieldItems, item))
        m_refusalTime = kWaitAfterRefusal;
}

// Does one thing a frame: drops a reached spot, draws a new one or takes a step. A spot 20 points
// from the hero has a squared distance of 400, over 200, so it is drawn afresh; one 10 points away
// gives 100 and is walked to.
void Pet::followPlayer() {
    const Vec2 hero = world()->m_player->position();
    const bool hasTarget = m_followTarget != Vec2();
    if (hasTarget && squaredDistance(position(), m_followTarget) <= kCloseEnough)
        m_followTarget = {};
    else if (squaredDistance(hasTarget ? m_followTarget : position(), hero) > kLeash)
        m_followTarget = anySpotNear(hero);
    else if (hasTarget)
        stepToward(m_followTarget);
}

void Pet::stepToward(Vec2 goal) {
    setPositionWithFacing(GameManager::getMovedPoint(position(), goal, kStride));
}

void Pet::setPositionWithFacing(Vec2 point) {
    // Must come before the move, since it compares with the old x. A step straight up or down
    // leaves the picture unflipped, as a step to the left does.
    setFlippedX(point.x > x());
    setPosition(point);
}

} // namespace zorp

// Who comes onto the stage, and who leaves it without a fight.

#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

// The tags of queued units. Any other is a turret that walks.
constexpr int kUnarmed = 87;
// Goes to m_flyingUnits, where other tags go to m_movingUnits. Only kUnarmed stays out of
// m_turrets.
constexpr int kFlyingTurret = 88;

std::string_view frameOfRide(int kind) {
    switch (kind) {
    case 23: return "rideBroom.png";
    case 65: return "rideCart.png";
    case 67: return "rideTop.png";
    case 69: return "rideBalloon.png";
    default: return "rideBird.png";
    }
}

// Ends at the height where it began, so it repeats without drift. addRide chains one up and one
// down into a round of 2.4 seconds.
Action bob(float height) {
    return sequence(moveBy(0.6f, {0, height}).easeIn(2), moveBy(0.6f, {0, -height}).easeOut(2));
}

} // namespace

void HelloWorld::loadEnemies(float) {
    const std::vector<Vec2> points = std::exchange(m_spawnPoints, {});
    auto point = points.begin();
    // The queue is emptied as it is taken, so a second call does not bring the same units again.
    for (EnemyBase* unit : std::exchange(m_queuedTurrets, {})) {
        m_enemies.emplace_back(unit);
        if (unit->tag() == kFlyingTurret)
            m_flyingUnits.emplace_back(unit);
        else
            m_movingUnits.emplace_back(unit);
        if (unit->tag() != kUnarmed)
            m_turrets.emplace_back(unit);

        if (!unit->parent())
            m_batchNode->addChild(unit);
        // Points are handed out in order. With two points and three units, the third unit is not
        // moved; points left over are dropped.
        if (point != points.end())
            unit->placeAt(*point++);
        addAppearEffect(unit);
    }
}

void HelloWorld::addAppearEffect(Node* unit) {
    auto* puff = unit->add<Sprite>("bombEffect0.png");
    puff->setPosition(unit->contentSize().centre());
    puff->setScale(0.5f);
    // Endless by itself, this stops when the sequence below removes the puff after half a second.
    puff->runAction(forever(rotateBy(1, 400)));
    puff->runAction(sequence(scaleTo(0.3f, 1.5f), scaleTo(0.2f, 0.1f), removeSelf()));
}

Movable* HelloWorld::addRide(int kind, Vec2 point) {
    Movable* ride = Movable::createMovable(static_cast<UnitType>(kind), 1, 0, frameOfRide(kind));
    ride->setPosition(point);
    ride->runAction(forever(bob(10), bob(-10)));
    m_springs.emplace_back(m_batchNode->addChild(ride));
    return ride;
}

// The hero runs up to the room's first character, and jumps on passing him.
void HelloWorld::entranceSchedule(float) {
    constexpr float kGroundLevel = 64;
    if (m_npcs.empty())
        return;
    const float past = m_player->x() - m_npcs.front()->boundingBox().left();
    // More than 10 past the character's left edge, the run turns into a jump; at height 64 or
    // above B is not pressed again. Between 10 and 16 both branches could apply, and the jump goes
    // first.
    if (past > 10 && !m_player->m_jumpBanned && m_player->y() < kGroundLevel) {
        game().buttonUp(VirtualButton::Left);
        game().buttonUp(VirtualButton::Right);
        game().buttonDown(VirtualButton::B);
        log::info("jump: {:f}", m_player->y());
    } else if (past < 16 && m_player->m_onGround && !game().m_rightHeld) {
        game().buttonDown(VirtualButton::Right);
    }
}

void HelloWorld::removeHero(Movable* unit) {
    // Done along with the removal so that no homing shot keeps a target that has left the stage.
    loseHomingOn(unit);
    removeUnit(unit);
}

void HelloWorld::removeCharacter(Movable* unit) {
    removeUnit(unit);
}

} // namespace zorp

/*
 * Moves straight shots, custom shots and flying or swimming units against the walls, and looks
 * after units in water and their bubbles. Movement is first worked out as a desired position,
 * which the collision check then makes the real one. checkWater keeps the list of wet units,
 * makeSomeBubbles draws on it to fill the list of bubbles, and bubbleUpdate raises those until
 * they leave the water. The three movement passes do nothing while the stage is paused.
 */
#include "game/core/Numbers.h"
#include "game/stage/HelloWorld.h"
#include "game/stage/Tiles.h"

// A shot that hits a wall leaves its list, so each pass over shots ends at the first hit.

namespace zorp {
namespace {

constexpr int kPassesThroughWalls = 97;
constexpr float kLongestFlightStep = 0.05f;
constexpr float kBubbleSpeed = 50;
constexpr int kBubbleOdds = 7;

bool isWater(const HelloWorld& world, Vec2 point) {
    const int id = world.getTileAtPosition(point, LayerTag::Water, world.m_tileMap);
    return id != tile::kEmpty && id != tile::kOutside;
}

} // namespace

void HelloWorld::gravityUpdateForStraight(float dt) {
    if (m_paused)
        return;
    for (Movable* shot : m_straightShots)
        shot->updatePositionForStraight(dt);
    // Checking is a separate loop so that a hit, which ends it, costs no shot its movement. A hit
    // can also add shrapnel to this very list, another reason not to go on walking it.
    for (Movable* shot : m_straightShots)
        if (checkForAndResolveCollisionsForMissile(shot))
            break;
}

void HelloWorld::gravityUpdateForCustomMoving(float) {
    if (m_paused)
        return;
    // These shots are not moved here. Their present position is copied first, because the check
    // writes the desired position back and would otherwise return them to an old spot.
    for (Movable* shot : m_customShots)
        shot->m_desiredPosition = shot->position();
    for (Movable* shot : m_customShots)
        if (shot->m_variant != kPassesThroughWalls && checkForAndResolveCollisionsForMissile(shot))
            break;
}

void HelloWorld::gravityUpdateForFlyingOrSwimingEnemies(float dt) {
    if (m_paused)
        return;
    for (EnemyBase* unit : m_flyingUnits) {
        if (unit->m_moveType == MoveType::Walk || !unit->m_target)
            continue;
        if (unit->m_moveType == MoveType::Swim)
            unit->setFlippedX(unit->m_target->x() > unit->x());
        // A long frame counts as at most 0.05 seconds: after a hitch of 0.2 the unit makes only a
        // quarter of the step, so it is less likely to skip past a wall.
        unit->updatePositionToFlyToFollowTarget(std::min(dt, kLongestFlightStep));
        checkForAndResolveCollisions(unit);
    }
}

// Keeps each wet unit in the list once and drops it when it is dry. A map without water leaves
// both the unit and the list as they are.
void HelloWorld::checkWater(Movable* unit) {
    if (!m_tileMap->childByTag(toInt(LayerTag::Water)))
        return;
    const bool wet = isWater(*this, unit->m_desiredPosition);
    unit->setInWater(wet);
    if (!wet)
        removeFrom(m_unitsInWater, unit);
    else if (!contains(m_unitsInWater, unit))
        m_unitsInWater.emplace_back(unit);
}

void HelloWorld::makeSomeBubbles(float) {
    for (const Movable* unit : m_unitsInWater) {
        if (randomBelow(kBubbleOdds) != 0)
            continue;
        const int size = randomBelow(2);
        auto* bubble = m_batchNode->addChild(make<Movable>(), 20);
        bubble->setPicture(fmt::format("bubble{}.png", size));
        // The tag remembers the size, from which bubbleUpdate picks the matching pop animation.
        bubble->setTag(size);
        bubble->setPosition(unit->position() + Vec2{0, unit->height() + 4});
        m_bubbles.emplace_back(bubble);
    }
}

void HelloWorld::bubbleUpdate(float dt) {
    for (Movable* bubble : m_bubbles)
        bubble->setY(bubble->y() + kBubbleSpeed * dt);

    // One bubble at most pops in a call; others that have surfaced wait for the next.
    const auto surfaced = std::ranges::find_if(
        m_bubbles, [this](const Movable* bubble) { return !isWater(*this, bubble->position()); });
    if (surfaced == m_bubbles.end())
        return;
    Movable* bubble = *surfaced;
    bubble->runAction(sequence(animate(fmt::format("bubble{}Pop", bubble->tag())), removeSelf()));
    // Off the list, the bubble no longer rises or pops again, while its sprite stays in the scene
    // until the animation ends.
    m_bubbles.erase(surfaced);
}

} // namespace zorp

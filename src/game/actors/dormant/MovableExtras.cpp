/*
 * Adds timed and positional behaviour to movable actors: a freeze that ends itself, a short grace
 * for jumps, a range test and a walk along waypoints. The timed parts raise or clear a flag now
 * and leave the rest to a scheduled call. The walk expects resetRoute, then addRoute for its
 * points, then a call to move for every step.
 */
#include "game/actors/Movable.h"
#include "game/core/GameManager.h"

namespace zorp {

Movable* Movable::createMovable(ActorKind type, int hp, float speed, std::string_view frame,
                                std::string_view animation, bool loop) {
    Movable* actor = createMovable(type, hp, speed, frame);
    actor->runAnimation(animation, loop);
    return actor;
}

void Movable::freezeForAWhile(float seconds) {
    m_busy = true;
    runAction(sequence(delay(seconds), call([this] { releaseFreezing(); })));
}

void Movable::releaseFreezing() {
    m_busy = false;
    // The aim is taken at release, so it uses where the target stands then, not where it stood
    // when the freeze began.
    if (m_aimsOnRelease && m_target)
        m_flightAngle = truncated(GameManager::getAngle(m_target->position(), position()));
}

void Movable::setOnGround(bool onGround) {
    // Stepping off a ledge leaves a moment in which a jump still counts.
    if (onGround) {
        m_jumpBanned = false;
        unschedule(&Movable::banJump);
    } else if (m_onGround) {
        // m_onGround still holds the previous state here, so only the step off the ground starts
        // the 0.1 s grace. Further calls in the air do not restart it, and landing in time cancels
        // the ban.
        scheduleOnce(&Movable::banJump, 0.1f);
    }
    m_onGround = onGround;
}

void Movable::banJump(float) {
    m_jumpBanned = true;
}

void Movable::updatePositionForBouncing(float dt) {
    constexpr Vec2 kGravity{0, -850};
    // Gravity goes into the velocity passed for this step, and m_velocity is not written here.
    // With dt 0.02 it adds -17 to y.
    stepBy(m_onGround ? m_velocity : m_velocity + kGravity * dt, dt);
}

Rect Movable::RectOffset(const Rect& rect, float dx, float dy) {
    return {rect.origin() + Vec2(dx, dy), rect.size()};
}

float Movable::findTarget(const Movable* other, float range) {
    const float distance = (other->position() - position()).length();
    if (distance < range)
        m_targetInRange = true;
    return distance;
}

void Movable::resetRoute() {
    m_route.clear();
    m_routeIndex = 0;
    m_routeDone = false;
}

void Movable::addRoute(Vec2 point) {
    m_route.push_back(point);
}

void Movable::move() {
    // The wait counts calls, not seconds, and leaves m_routeDone as it was.
    if (m_routeWait > 0) {
        --m_routeWait;
        return;
    }
    if (m_routeIndex < std::ssize(m_route)) {
        const Vec2 goal = m_route[m_routeIndex];
        const Vec2 offset = goal - position();
        // Distance is the sum of both axes, and the step is scaled to match. At speed 200 the
        // stride is 2, so an offset of (3, 1), distance 4, moves by (1.5, 0.5). Once the distance
        // fits in a stride, the actor lands exactly on the goal, which also avoids dividing by a
        // zero distance.
        const float distance = std::abs(offset.x) + std::abs(offset.y);
        const float stride = m_speed * 0.01f;
        if (offset.x != 0)
            setFlippedX(offset.x > 0);
        const bool arrives = distance <= stride;
        setPosition(arrives ? goal : position() + offset * (stride / distance));
        if (arrives)
            ++m_routeIndex;
    }
    // An empty route counts as done at the first call that does not wait.
    m_routeDone = m_routeIndex >= std::ssize(m_route);
}

} // namespace zorp

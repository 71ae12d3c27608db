#include "game/actors/Movable.h"

#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kTopSpeed = 280;
constexpr int kDashFactor = 4;
/// Whatever flies is this much faster than its own speed.
constexpr float kFlightBoost = 50;
constexpr int kTouchdownPending = 2;
/// Turns a speed from the tables into a pace.
constexpr float kSpeedUnit = 100;
/// What picks things up is a square at the middle of the actor.
constexpr float kPickupSide = 16;

/// -1, 0 or 1. The negative way wins when both are asked for.
float axisOf(bool negative, bool positive) {
    return negative ? -1.f : positive ? 1.f : 0.f;
}

} // namespace

Movable* Movable::createMovable(ActorKind type, int hp, float speed, std::string_view frame) {
    return makeAndInit<Movable>(type, hp, speed, frame);
}

bool Movable::init(ActorKind type, int hp, float speed, std::string_view frame) {
    setPicture(frame);
    setFilter(Filter::Nearest);
    setTag(type.number);
    m_unitType = type;
    m_hp = m_maxHp = hp;
    m_speed = truncated(speed);
    return true;
}

HelloWorld* Movable::world() const {
    for (Node* node = parent(); node; node = node->parent())
        if (auto* found = dynamic_cast<HelloWorld*>(node))
            return found;
    return nullptr;
}

void Movable::move(Direction direction) {
    if (m_dashing || !m_onGround)
        return;
    // First, because coming to a stop picks its animation by the way the actor was going.
    if (direction != m_direction)
        runMoveAnimation(direction);

    m_direction = direction;
    m_moveLeft = direction == Direction::Left;
    m_moveRight = direction == Direction::Right;
    m_moveUp = direction == Direction::Up;
    m_moveDown = direction == Direction::Down;
}

void Movable::walkOnAsHeld() {
    m_busy = false;
    // A busy actor takes a new direction without turning to it, and would walk off backwards; nor does it
    // show the walk, which would go on in the pose it stood in had it been held the way it faces.
    m_direction = m_facing;
    const Direction held = game().heldDirection();
    if (held == m_direction)
        runMoveAnimation(held);
    move(held);
}

void Movable::moveToTarget() {
    if (!m_target)
        return;
    const Vec2 offset = m_target->position() - position();
    if (std::abs(std::trunc(offset.y)) < std::abs(std::trunc(offset.x)))
        move(offset.x < 0 ? Direction::Left : Direction::Right);
    else if (offset.y != 0)
        move(offset.y < 0 ? Direction::Down : Direction::Up);
}

void Movable::setTarget(Movable* target) {
    if (target)
        m_target = target;
}

void Movable::updatePosition(float dt) {
    if (m_dashCooldown > 0)
        m_dashCooldown -= dt;
    if (m_charging)
        advanceCharge(dt);
    if (m_onGround && m_touchdownState == kTouchdownPending) {
        m_touchdownState = 0;
        onLanded();
        return;
    }
    faceIntention();

    const float walkingPace = static_cast<float>(m_speed) * kSpeedUnit * (m_dashing ? kDashFactor : 1);
    const float pace = m_busy ? 0 : m_inWater ? m_waterSpeed : walkingPace;
    // The frame time counts here and again in the step. Every speed in the tables is tuned to that.
    stepBy(Vec2(axisOf(m_moveLeft, m_moveRight), axisOf(m_moveDown, m_moveUp)) * pace * dt, dt);
}

void Movable::faceIntention() {
    if (m_moveLeft && m_flipped)
        setFlippedX(false);
    else if (m_moveRight && !m_flipped)
        setFlippedX(true);
}

void Movable::stepBy(Vec2 velocity, float dt) {
    const float across = m_inWater ? m_waterMaxSpeedX : kTopSpeed;
    const float down = m_inWater ? m_waterMaxSinkSpeed : kTopSpeed;
    m_velocity = {std::clamp(velocity.x, -across, across), std::clamp(velocity.y, -down, kTopSpeed)};
    m_desiredPosition = position() + m_velocity * dt;
}

void Movable::updatePositionForStraight(float dt) {
    m_velocity = headingOf(m_flightAngle) * (m_speed + kFlightBoost);
    m_velocity.y = std::clamp(m_velocity.y, -kTopSpeed, kTopSpeed);
    m_desiredPosition = position() + m_velocity * (m_busy ? 0 : dt);
}

void Movable::updatePositionToFlyToFollowTarget(float dt) {
    const Vec2 offset = m_target ? m_target->position() - position() : Vec2();
    const float distance = offset.length();
    const float share = distance > 0 ? (kFlightBoost + m_speed) * dt / distance : 0;
    m_desiredPosition = position() + offset * share;
    m_velocity = {0, y() >= m_desiredPosition.y ? -1 : 1};
}

Rect Movable::bodyBox() const {
    if (!m_dashing)
        return boundingBox();
    const Size size = contentSize();
    const Vec2 corner =
        position() - Vec2{anchor().x * size.width * scaleX(), anchor().y * size.height * scaleY()};
    return Transform{scaleX(), 0, 0, scaleY(), corner.x, corner.y}.apply(Rect({}, size));
}

Rect Movable::damageBoundingBox() const {
    return bodyBox().inset(3, 3);
}

Rect Movable::collisionBoundingBox() const {
    const float stripWidth = std::max(width() / 2, 8.f);
    const float drawnHeight = height() * scaleY();
    const float feet = m_desiredPosition.y - (drawnHeight > 0 ? drawnHeight / 2 : 4);
    return {m_desiredPosition.x - stripWidth / 2, feet, stripWidth, 8};
}

Rect Movable::collectBoundingBox() const {
    return {m_desiredPosition.x - kPickupSide / 2, m_desiredPosition.y - height() / 2, kPickupSide,
            kPickupSide};
}

Vec2 Movable::getGravityPosition() const {
    return {x(), y() - height() / 2 + 8};
}

void Movable::tumbleAnimation() {
    m_touchdownState = kTouchdownPending;
}

void Movable::onLanded() {
    constexpr int kTumbleActionTag = 1;
    m_onGround = true;
    m_dropping = false;
    stopAction(kTumbleActionTag);
    setRotation(0);
}

} // namespace zorp

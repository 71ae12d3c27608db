// Small steps for actions and schedules to call.

#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr float kSpringSpeed = 500;
constexpr float kMeterWindow = 10;

} // namespace

void HelloWorld::jumpBySpring(float) {
    m_player->m_velocity.y = kSpringSpeed;
}

void HelloWorld::setPlayerPosition(Vec2 point) {
    m_player->placeAt(point);
}

void HelloWorld::addSuperEffectToAdin() {
    m_player->setGroundEffect(GroundEffect::Dark);
    m_player->updateWeaponPosition();
}

void HelloWorld::cloudSchedule(float) {
    // A cloud past the left edge comes back beyond the right one: 40 wide under a parent of 300,
    // it goes to x 320.
    for (Sprite* cloud : m_clouds)
        if (cloud->x() < 0 && cloud->parent())
            cloud->setX(cloud->parent()->width() + cloud->width() / 2);
}

void HelloWorld::changeSprite(Sprite* sender) {
    // The node's name doubles as the name of the picture to show.
    sender->setPicture(sender->name());
}

void HelloWorld::menuCloseCallback(Node*) {
    director().quit();
}

void HelloWorld::removeMeFromChasing(Movable* shot) {
    // The shot may have burst since this was asked for.
    if (!removeFrom(m_homingShots, shot))
        return;
    // Tag and list change together, so that the shot is a straight one by either.
    shot->setTag(toInt(ShotTag::Straight));
    m_straightShots.emplace_back(shot);
}

void HelloWorld::removeLaser() {
    spriteMoveDone(std::exchange(m_laser, nullptr));
}

void HelloWorld::powerTestSchedule(float dt) {
    m_powerMeter.seconds += dt;
    // The reset comes before the division, and the check below keeps a fresh meter from dividing
    // by zero. Power 50 after 5 seconds reads 10.
    if (m_powerMeter.seconds > kMeterWindow)
        m_powerMeter = {};
    if (m_powerMeter.seconds > 0)
        m_powerMeter.perSecond = m_powerMeter.power / m_powerMeter.seconds;
}

void HelloWorld::testFunction() {
    spriteMoveDone(std::exchange(m_powerMeterDisplay, nullptr));
}

} // namespace zorp

/*
 * Builds the traps from one shared setup that makes them invulnerable, then gives each its own
 * motion or timer. The spike and the wall change on scheduled ticks, while the axe and the knife
 * are given an endless turn.
 */
#include "game/actors/Traps.h"

#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kCreepSpeed = 10;
constexpr int kSlamSpeed = 100;
/// The hidden spike comes out and goes back every two seconds.
constexpr float kSpikeInterval = 2;
constexpr float kWallInterval = 1;
constexpr int kAxeSpeed = 10;
constexpr int kKnifeSpeed = 15;
/// The flying knife sees the hero from anywhere in the room.
constexpr int kKnifeSight = 1000;

// The m_invulnerable flag also keeps the pet slime from choosing a trap as prey.
template <class Trap>
Trap* makeTrap(UnitType type, float speed, std::string_view frame) {
    auto* trap = make<Trap>();
    trap->initEnemy(type, 0, speed, frame);
    trap->m_invulnerable = true;
    trap->m_combatant = false;
    return trap;
}

} // namespace

HiddenSpike* HiddenSpike::create() {
    auto* spike = makeTrap<HiddenSpike>(UnitType::HiddenSpike, 0, "hiddenSpike2.png");
    spike->schedule(&HiddenSpike::update, kSpikeInterval);
    return spike;
}

void HiddenSpike::update(float) {
    m_damagesOnTouch = !m_damagesOnTouch;
    runAnimation(m_damagesOnTouch ? "hiddenSpikeOn" : "hiddenSpikeOff", false);
}

SpikeWall* SpikeWall::create() {
    auto* wall = makeTrap<SpikeWall>(UnitType::SpikeWall, kCreepSpeed, "spikeWall.png");
    wall->m_moveLeft = true;
    wall->schedule(&SpikeWall::update, kWallInterval);
    return wall;
}

// A wall hit is only noted between ticks and acted on here, so the turn can come up to a second
// later. The swap needs exactly one of the two flags set, which create() sees to.
void SpikeWall::update(float) {
    if (!m_hitWall)
        return;
    m_hitWall = false;
    std::swap(m_moveLeft, m_moveRight);
    m_speed = m_moveRight ? kSlamSpeed : kCreepSpeed;
}

void SpikeWall::encounteredWall() {
    // Further reports before the next tick find m_hitWall set, so they do not shake the screen
    // again.
    if (m_moveRight && !m_hitWall)
        world()->shakeScreen(2);
    m_hitWall = true;
}

SwingAxe* SwingAxe::create() {
    auto* axe = makeTrap<SwingAxe>(UnitType::SwingAxe, kAxeSpeed, "doubleAxe.png");
    // The pivot lies two picture heights outside the picture, so the turning carries the axe round
    // a circle, once in 1.8 seconds.
    axe->setAnchor({0.5f, -2});
    axe->runAction(forever(rotateBy(1, 200)));
    return axe;
}

FlyingKnife* FlyingKnife::create() {
    auto* knife = makeTrap<FlyingKnife>(UnitType::FlyingKnife, kKnifeSpeed, "spikeWheel.png");
    knife->m_combatant = true;
    knife->m_sightRange = kKnifeSight;
    knife->runAction(forever(rotateBy(0.5f, 360)));
    return knife;
}

} // namespace zorp

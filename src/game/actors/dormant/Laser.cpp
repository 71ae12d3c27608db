/*
 * Draws a beam that is measured afresh on each scheduled tick while it is visible. The tick
 * follows a ray from the laser's position to the first wall or target and notes the unit it
 * struck. It then turns the whole node and stretches the beam picture to that length, with the tip
 * at its end. Walls and targets come from public lists, which the owner has to keep current.
 */
#include "game/actors/dormant/Laser.h"

#include "game/actors/dormant/Beam.h"
#include "game/core/GameManager.h"

namespace zorp {
namespace {

constexpr Vec2 kLeftMiddle{0, 0.5f};
constexpr float kUpdateInterval = 0.07f;
constexpr float kPulseSeconds = 0.05f;
constexpr float kPulseStep = 0.1f;

} // namespace

Laser* Laser::create(std::string_view beamPicture, std::string_view tipPicture, std::string_view animation) {
    return makeAndInit<Laser>(beamPicture, tipPicture, animation);
}

bool Laser::init(std::string_view beamPicture, std::string_view tipPicture, std::string_view animation) {
    m_beam = add<Sprite>(beamPicture);
    m_tip = add<Sprite>(tipPicture);
    m_tipPicture = tipPicture;
    animateTip(animation);
    setAnchor(kLeftMiddle);
    m_beam->setAnchor(kLeftMiddle);
    schedule(&Laser::updateLaser, kUpdateInterval);
    return true;
}

void Laser::setLaser(Vec2 position, float angle) {
    setPosition(position);
    // Only stored: the node turns at the next visible tick, together with the new length.
    m_angle = angle;
}

void Laser::changeLook(std::string_view, std::string_view, std::string_view animation) {
    animateTip(animation);
}

void Laser::animateTip(std::string_view animation) {
    // The old action is endless and would go on beside the new one.
    m_tip->stopAllActions();
    m_tip->runAction(forever(pictures().findAnimation(animation) ? animate(animation) : rotateBy(1, 460)));
}

void Laser::updateLaser(float dt) {
    if (!isVisible())
        return;
    m_hitUnit = nullptr;
    // Walls are tried first at each point, so a target's point inside a wall is not struck and
    // m_hitUnit stays null.
    const float length = Beam{position(), m_angle}.reach(m_walls, [this](Vec2 point) {
        m_hitUnit = targetAt(point);
        return m_hitUnit != nullptr;
    });
    setRotation(m_angle);
    pulse(dt);
    addSpark();
    // A length of 120 with a picture 50 wide gives a scale of 2.4.
    m_beam->setScale(length / m_beam->width(), m_thickness);
    m_tip->setPosition({length, 0});
}

Movable* Laser::targetAt(Vec2 point) const {
    for (Movable* target : m_targets)
        if (target->boundingBox().contains(point))
            return target;
    return nullptr;
}

// A tick of 0.07 seconds passes the 0.05 each time, so the thickness runs 1.1, 0.9, 1, 0.9, 1.
// Setting it back to 1 keeps rounding errors from piling up.
void Laser::pulse(float dt) {
    m_pulseTimer += dt;
    if (m_pulseTimer > kPulseSeconds) {
        m_pulseTimer = 0;
        if (m_swelling)
            m_thickness = 1;
        m_swelling = !m_swelling;
    }
    m_thickness += m_swelling ? kPulseStep : -kPulseStep;
}

void Laser::addSpark() {
    auto* spark = add<Sprite>(m_tipPicture);
    spark->setPosition(GameManager::getRandomPosInCicle({}, 8));
    // The spark is removed after 0.3 of these 0.5 seconds, so it turns about 108 degrees.
    spark->runAction(rotateBy(0.5f, 180));
    spark->runAction(sequence(moveTo(0.3f, {0, height() / 2}).easeIn(2), removeSelf()));
}

} // namespace zorp

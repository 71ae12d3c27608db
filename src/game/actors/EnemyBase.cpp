/*
 * Sets up the units of the stage on top of Movable and looks after what they carry. Both factories
 * go through initEnemy. The shield is a sibling of the unit under the same parent, while the
 * health bar is its child and is built when first shown.
 */
#include "game/actors/EnemyBase.h"

#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kUnitSightRange = 100;
constexpr int kShieldOrder = 11;
/// The fill's picture is one point wide.
constexpr float kFullBarScale = 15;

} // namespace

EnemyBase* EnemyBase::createEnemy(UnitType type, int hp, float speed, std::string_view frame) {
    auto* unit = make<EnemyBase>();
    unit->initEnemy(type, hp, speed, frame);
    return unit;
}

EnemyBase* EnemyBase::createFigure(UnitType type, std::string_view name, std::string_view frame) {
    EnemyBase* figure = createEnemy(type, 0, 0, frame);
    figure->setName(name);
    // The idle animation is looked up by the name and this direction, so both are set before the
    // call below.
    figure->m_direction = Direction::Down;
    figure->runMoveAnimation(Direction::None);
    return figure;
}

bool EnemyBase::initEnemy(UnitType type, int hp, float speed, std::string_view frame) {
    init(type, hp, speed, frame);
    m_sightRange = kUnitSightRange;
    runSchedule();
    return true;
}

// The unit must already stand in the world, because the lookup and the new sprite both go through
// its ancestors.
void EnemyBase::setShield(const std::string& name) {
    if (m_shieldSprite)
        m_shieldSprite->removeFromParent();
    m_shieldSprite = nullptr;

    const std::string frame = world()->getItemSpriteName(ItemType::Shield, name);
    if (frame.empty())
        return;
    m_shieldSprite = parent()->addChild(make<Sprite>(frame), kShieldOrder);
    m_shieldSprite->setVisible(false);
}

void EnemyBase::showEnergy() {
    if (!m_showHpBar)
        return;
    if (!m_hpBar) {
        m_hpBar = add<Sprite>("energyBar.png");
        m_hpBar->setPosition({width() / 2, height() + 10});
        // Cancels the unit's own scale: at scale 2 the bar gets 0.5 and keeps its normal size.
        m_hpBar->setScale(1 / scaleX(), 1 / scaleY());
        m_hpBarFill = m_hpBar->add<Sprite>("energyGreen.png");
        m_hpBarFill->setPosition({2, m_hpBar->height() / 2});
        m_hpBarFill->setAnchor({0, 0.5f});
    }
    // With 5 of 20 points left the scale is 15 * 5 / 20 = 3.75. A maximum of zero gives an empty
    // bar, not a division by zero.
    m_hpBarFill->setScaleX(m_hp > 0 && m_maxHp > 0 ? kFullBarScale * m_hp / m_maxHp : 0);
}

void EnemyBase::setPresent(bool present) {
    setOpacity(present ? kOpaque : 0);
    if (m_weaponSprite)
        m_weaponSprite->setOpacity(opacity());
}

} // namespace zorp

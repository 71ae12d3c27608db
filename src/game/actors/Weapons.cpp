/*
 * Arms an actor and carries out its attack. Two tables give the weapon for a unit, and the
 * picture, swing and shot for a weapon. The weapon sprite hangs on the actor's parent, not on the
 * actor, so it has to be moved along explicitly. An attack sets m_attacking and m_busy, turns the
 * weapon to the facing, fires from there and books actionDone, which clears both flags and takes
 * up the held buttons. Until then the ordinary placing of the weapon is suspended.
 */
#include "game/actors/Movable.h"
#include "game/core/GameManager.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

struct Weapon {
    WeaponKind kind;
    std::string_view frame;
    /// Played on the weapon as it strikes.
    std::string_view animation;
    MissileType shot = MissileType::Slash;
    float duration = 0.1f;
    int speed = 80;
};

constexpr Weapon kWeapons[] = {
    {WeaponKind::Dagger, "dagger.png", "dagger"},
    {WeaponKind::Sword, "sword.png", ""},
    {WeaponKind::Bow, "bow.png", "archer", MissileType::Arrow, 1.5f, 120},
    {WeaponKind::Wand, "wand.png", "wand", MissileType::Fire, 1.0f, 90},
    {WeaponKind::Hammer, "hammer.png", "hammer"},
    {WeaponKind::Niddle, "niddle.png", "niddle"},
};

struct Carrier {
    UnitType unit;
    WeaponKind weapon;
    // Empty leaves the actor's own range as it is.
    std::optional<int> attackRange;
};

constexpr Carrier kCarriers[] = {
    {UnitType::Hero, WeaponKind::Sword},           {UnitType::SwordMan, WeaponKind::Sword},
    {UnitType::JohnArmed, WeaponKind::Sword},      {UnitType::Archer, WeaponKind::Bow, 80},
    {UnitType::ArcherGoblin, WeaponKind::Bow, 80}, {UnitType::Wizard, WeaponKind::Wand, 60},
    {UnitType::Santa, WeaponKind::Wand, 120},      {UnitType::HammerMan, WeaponKind::Hammer},
    {UnitType::Nurse, WeaponKind::Niddle},         {UnitType::SwordGoblin, WeaponKind::Dagger},
};

struct Stance {
    /// From the middle of the figure to its weapon hand.
    float handX;
    // The heading in degrees: 90 is up, 0 right, 270 down and 180 left.
    int angle;
};

/// By `Direction`.
constexpr std::array<Stance, 4> kStances{{{6, 90}, {-3, 0}, {-6, 270}, {3, 180}}};

/// How far from the figure a weapon is held out; a bow stays closer.
constexpr float kReach = 15;
constexpr float kBowReach = 12;
/// A heading is counter-clockwise from the right, a rotation clockwise from up.
constexpr int kRotationOfHeadingZero = 90;

// The kind must be in the table. For None the search would give the end, which must not be read.
const Weapon& weaponOf(WeaponKind kind) {
    return *std::ranges::find(kWeapons, kind, &Weapon::kind);
}

/// A sword's name picks the picture of its shots, and its tag their reach and the charged pattern.
Sprite* makeSword(std::string_view frame, int index) {
    constexpr std::string_view kExtension = ".png";
    auto* sword = make<Sprite>(frame);
    // "sword.png" becomes "sword", which fireShot hands on as the shot's spriteBase.
    sword->setName(frame.substr(0, frame.size() - kExtension.size()));
    sword->setTag(index);
    return sword;
}

Sprite* makeWornSword(const HelloWorld& world) {
    const std::string worn = HelloWorld::getWeapon();
    const std::string frame = world.getItemSpriteName(ItemType::Weapon, worn);
    // A save may name a weapon that the tables do not know.
    return makeSword(frame.empty() ? weaponOf(WeaponKind::Sword).frame : frame,
                     toInt(world.getItemStat(ItemType::Weapon, worn, "index")));
}

} // namespace

// Needs a parent, and for the hero a world as well. A unit outside the carrier table keeps the
// weapon kind and range it already has, so both can be set beforehand.
void Movable::setWeapon() {
    const auto* carrier = std::ranges::find(kCarriers, m_unitType.asUnit(), &Carrier::unit);
    if (carrier != std::end(kCarriers)) {
        m_weaponKind = carrier->weapon;
        m_attackRange = carrier->attackRange.value_or(m_attackRange);
    }
    if (m_weaponKind == WeaponKind::None)
        return;

    const std::string_view frame = weaponOf(m_weaponKind).frame;
    Sprite* weapon = m_weaponKind != WeaponKind::Sword ? make<Sprite>(frame)
                     : m_unitType == UnitType::Hero    ? makeWornSword(*world())
                                                       : makeSword(frame, 0);
    // The old sprite belongs to the parent and would stay in the room beside the new one.
    if (m_weaponSprite)
        m_weaponSprite->removeFromParent();
    m_weaponSprite = parent()->addChild(weapon);
    // A weapon changed in mid-attack gets its striking position here, as updateWeaponPosition does
    // nothing until the attack is over.
    if (m_attacking)
        rotateWeapon();
    updateWeaponPosition();
}

void Movable::updateWeaponPosition() {
    Sprite* weapon = m_weaponSprite;
    if (!weapon || m_attacking)
        return;
    if (m_weaponKind == WeaponKind::Bow) {
        rotateWeapon();
    } else {
        const float handX = m_facing == Direction::None ? 0 : kStances[toInt(m_facing)].handX;
        // A weapon 20 points tall is placed 20 / 2 - 7 = 3 points above the actor's position.
        weapon->setPosition(position() + Vec2(handX, weapon->height() / 2 - 7));
        weapon->setRotation(0);
    }
    // On the way up the weapon is drawn behind the actor, otherwise in front.
    weapon->setZOrder(zOrder() + (m_direction == Direction::Up ? -1 : 1));

    if (m_groundPlatform)
        m_groundPlatform->setPosition(position() - Vec2(0, 8));
    if (m_chargeGlow)
        m_chargeGlow->setPosition(weapon->position());
}

void Movable::rotateWeapon() {
    // With no facing, the last angle stands.
    if (m_facing != Direction::None)
        m_facingAngle = kStances[toInt(m_facing)].angle;
    if (!m_weaponSprite)
        return;
    const float reach = m_weaponKind == WeaponKind::Bow ? kBowReach : kReach;
    m_weaponSprite->setPosition(position() + headingOf(m_facingAngle) * reach);
    // Facing down is heading 270, which gives 90 - 270 = -180, a weapon turned upside down. Facing
    // right is heading 0 and gives 90.
    m_weaponSprite->setRotation(kRotationOfHeadingZero - m_facingAngle);
}

// Shots that are not aimed fly along the facing, so a target counts once it is within 3 points of
// the actor's row or column, at whatever distance. Santa needs neither a target nor a line.
bool Movable::isTargetLockedOn() const {
    constexpr float kTolerance = 3;
    if (m_unitType == UnitType::Santa)
        return true;
    return m_target &&
           (std::abs(m_target->x() - x()) <= kTolerance || std::abs(m_target->y() - y()) <= kTolerance);
}

void Movable::attack() {
    if (!m_weaponSprite || m_busy)
        return;
    // Charging starts alongside the ordinary shot, not in place of it.
    if (m_chargeUnlocked) {
        m_charging = true;
        playSound(SoundId::PowerGathering);
    }
    playSound(SoundId::Shoot);
    m_attacking = true;
    m_busy = true;
    // The actor is tied up for m_attackDuration whatever the weapon; the duration in the weapon
    // table is that of the shot.
    reserveActionDone(m_attackDuration);

    if (const auto swing = pictures().findAnimation(weaponOf(m_weaponKind).animation))
        m_weaponSprite->runAction(animate(swing));
    // Must come before fireShot, which takes both its angle and its starting point from what this
    // sets.
    rotateWeapon();
    fireShot();
    strikePose("attack", false);
}

void Movable::fireShot() {
    const Weapon& weapon = weaponOf(m_weaponKind);
    Missile shot{.type = weapon.shot,
                 .power = m_ap,
                 .duration = weapon.duration,
                 .angle = m_facingAngle,
                 .speed = weapon.speed,
                 .start = m_weaponSprite->position(),
                 .enemySide = m_enemySide};
    // A wand with a target aims at it, the half turn reversing the angle that getAngle gives. It
    // returns before the index is applied, so duration and speed stay as in the table.
    if (m_weaponKind == WeaponKind::Wand && m_target) {
        shot.angle = truncated(GameManager::getAngle(shot.start, m_target->position()) + 180);
        world()->createMissile(shot);
        return;
    }
    const int index = m_weaponSprite->tag();
    // A sword of index 3 gives 0.1 + 3 * 0.02 = 0.16 seconds and a speed of 80 + 3 * 2 = 86.
    shot.duration += 0.02f * index;
    shot.speed = truncated(shot.speed + 2.0 * index);
    shot.spriteBase = m_weaponSprite->name();
    log::info("attack  46");
    world()->createMissile(shot);
    log::info("attack  47");
}

// The wait is an action of the actor itself. If its actions were stopped early, m_busy would stay
// set and block further attacks until something else called actionDone.
void Movable::reserveActionDone(float seconds) {
    runAction(sequence(delay(seconds), call([this] { actionDone(); })));
}

void Movable::actionDone() {
    // The flags go first, because a busy actor takes no step and starts no walking animation.
    m_attacking = false;
    m_busy = false;
    const bool standsUpright = m_weaponKind == WeaponKind::Sword || m_weaponKind == WeaponKind::Wand ||
                               m_weaponKind == WeaponKind::Hammer;
    if (m_weaponSprite && standsUpright)
        m_weaponSprite->setRotation(0);

    m_direction = Direction::None;
    // The pose first, so that a walk which the held buttons take up shows as one.
    strikePose("idle", true);
    followHeldButtons();
}

// An actor other than the player's hero is told to stand. For the hero, a direction or a B button
// held through the attack takes effect now, without a new press.
void Movable::followHeldButtons() {
    HelloWorld* stage = world();
    const bool isHero = stage && stage->m_player == this;
    move(isHero ? game().heldDirection() : Direction::None);
    if (isHero && game().m_bHeld)
        stage->shieldUp(true);
}

} // namespace zorp

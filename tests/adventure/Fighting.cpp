/*
 * Steers the hero through one frame of combat at a time. `hunt()` tries to strike, then to loot,
 * then to close in on the prey, and the first of them that finds something to do takes the frame.
 * `strike()` and `stalk()` share `lineOfFire()`, so the bot walks to spots from which it can then
 * hit. The blow counts below use the same damage rule on table values, for planning ahead.
 */
#include "Fighting.h"

#include "Paths.h"
#include "game/stage/CombatRules.h"

namespace zorp::bot {
namespace {

constexpr float kArmLength = 15;
constexpr float kShotWidth = 6;
/// A spot to strike from must still be one when the hero stops a little off its middle.
constexpr float kFooting = 2.5f;

// Grows with the weapon's index: 15 + 80 * 0.1 = 23 for index 0, and 15 + 90 * 0.2 = 33 for index
// 5.
float reach() {
    const auto index = static_cast<float>(hero().m_weaponSprite->tag());
    return kArmLength + (80 + 2 * index) * (0.1f + 0.02f * index);
}

bool canBeKilled(const EnemyBase* enemy) {
    return !enemy->m_invulnerable && !enemy->m_untargetable && enemy->m_unitType != UnitType::Meteor;
}

/// The way to face, from there, for a shot to hit that box.
std::optional<Direction> lineOfFire(Vec2 from, const Rect& target) {
    const float flight = reach() - kArmLength;
    for (const Direction direction : kDirections) {
        const Vec2 step = stepOf(direction);
        // The box covers the whole flight of the shot, with its width added along the way. At a
        // reach of 23 the flight is 8, so the box is 14 long and centred 19 ahead.
        const Size swept{kShotWidth + std::abs(step.x) * flight, kShotWidth + std::abs(step.y) * flight};
        if (Rect::around(from + step * (kArmLength + flight / 2), swept).intersects(target))
            return direction;
    }
    return std::nullopt;
}

/// At the nearest monster that is in line, prey or not.
bool strike(Pad& pad) {
    std::optional<Direction> best;
    float nearest = std::numeric_limits<float>::max();
    for (const EnemyBase* enemy : world().m_enemies) {
        const float distance = (enemy->position() - hero().position()).length();
        if (!canBeKilled(enemy) || distance >= nearest)
            continue;
        // `nearest` shrinks only for a monster in line, so a closer one out of line does not hide
        // a target.
        if (const auto direction = lineOfFire(hero().position(), enemy->damageBoundingBox())) {
            best = direction;
            nearest = distance;
        }
    }
    if (!best)
        return false;
    if (hero().m_facing != *best)
        pad.aim(*best);
    // Until the hero faces the target the frame is spent without a swing. It still counts as
    // handled, so `hunt()` does not walk him off.
    hero().m_facing == *best ? pad.swing() : pad.rest();
    return true;
}

bool fitsInBag(const Movable* item) {
    const ItemType type = world().getItemType(item->name());
    return bag().isSlotAvailableForThisItem(item->name(), HudLayer::getInventoryTypeForItemType(type), 1);
}

// False when there is no way, which lets the caller try something else.
bool follow(Pad& pad, std::optional<Direction> way) {
    if (way)
        pad.walk(*way);
    return way.has_value();
}

bool loot(Pad& pad) {
    if (const Movable* item = world().m_touchedItem; item && fitsInBag(item)) {
        pad.jab(kB);
        return true;
    }
    std::vector<Rect> spots;
    // Things that do not fit are left out, or the bot would keep walking to them. The negative
    // inset widens the box by 4 on each side.
    for (const Movable* item : world().m_fieldItems)
        if (fitsInBag(item))
            spots.push_back(item->boundingBox().inset(-4, -4));
    for (const Movable* pickup : world().m_pickups)
        if (pickup->m_unitType == PickupType::Coin)
            spots.push_back(pickup->boundingBox().inset(-4, -4));
    const auto isBesideLoot = [&](Cell cell) {
        return std::ranges::any_of(spots, [&](const Rect& spot) { return spot.contains(laneOf(cell)); });
    };
    return !spots.empty() && follow(pad, wayTo(isBesideLoot, Touching::Nothing));
}

bool stalk(Pad& pad, const std::set<std::string>& prey) {
    std::vector<Rect> targets;
    for (const EnemyBase* enemy : world().m_enemies)
        if (prey.contains(enemy->name()))
            targets.push_back(enemy->damageBoundingBox());
    // Spots within 7.5 of the target's box are refused, to keep off its body, and the box is
    // shrunk by `kFooting` so that a hero slightly off the middle still hits.
    const auto hasAShot = [&](Cell cell) {
        const Vec2 spot = laneOf(cell);
        return std::ranges::any_of(targets, [&](const Rect& target) {
            return !target.inset(-kArmLength / 2, -kArmLength / 2).contains(spot) &&
                   lineOfFire(spot, target.inset(kFooting, kFooting));
        });
    };
    return !targets.empty() && follow(pad, wayTo(hasAShot, Touching::Nothing));
}

} // namespace

void hunt(Pad& pad, const std::set<std::string>& prey) {
    if (hero().m_busy || world().m_paused)
        return pad.rest();
    // In a crowd there is always something to hit, and drops do not wait: the grace after a blow is for them.
    if (world().m_invincibleTime > 0 && loot(pad))
        return;
    if (!strike(pad) && !loot(pad) && !stalk(pad, prey))
        pad.rest();
}

int swingsToKill(const std::string& monster) {
    const int damage = damageThrough(hero().m_ap, world().getUnitDP(monster, 0));
    // Rounded up: 10 health at 3 damage takes (10 + 2) / 3 = 4 swings.
    return (world().getUnitMaxHP(monster, 0) + damage - 1) / damage;
}

int blowsToDie(const std::string& monster) {
    const int damage = damageThrough(world().getUnitAP(monster, 0), hero().m_dp);
    return (hero().m_maxHp + damage - 1) / damage;
}

// Uses the monsters now in the room and their own attack, unlike `blowsToDie()`. Zero when there
// are none.
int worstBlow() {
    int worst = 0;
    for (const EnemyBase* enemy : world().m_enemies)
        worst = std::max(worst, damageThrough(enemy->m_ap, hero().m_dp));
    return worst;
}

} // namespace zorp::bot

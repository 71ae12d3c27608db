#pragma once

#include "game/actors/Movable.h"

#include <optional>

// The arithmetic of a fight.

namespace zorp {

/// A shot's power against a monster: from 10 up, anything from 80 % to 120 % of it.
double rollShotPower(int power, int bonusPercent);
/// The power of a splash, or of a shot against a prop: from 10 up, anything from 80 % to 100 % of it.
int rollBluntPower(int power);
/// Every hit that lands does some harm.
int damageThrough(int power, int defence);
/// What a prop has left after a blow. A blow whose power came out below nothing mends nothing.
int hpAfterBlow(int hp, int blow);

/// 0, 1 or 2, the higher the rarer; nothing in half of the draws.
std::optional<int> rollDropTier();
/// What is left of the level's EXP after a revival that nobody paid for.
int expAfterDeath(int exp, int expToNextLevel);

/// The cheap test that spares most pairs their boxes.
inline bool inSameBand(const Node& a, const Node& b) {
    constexpr float kBandReach = 50;
    return std::abs(a.y() - b.y()) <= kBandReach;
}

/// Upright and centred on the shot, however it is turned or anchored.
inline Rect shotBox(const Node& shot) {
    return Rect::around(shot.position(), {shot.width() * shot.scaleX(), shot.height() * shot.scaleY()});
}

/// The first of the list that a shot with that box can hit.
template <class Unit>
Unit* firstInTheWay(const RefList<Unit>& units, const Node& shot, const Rect& box) {
    for (Unit* unit : units)
        if (!unit->m_untargetable && inSameBand(*unit, shot) && unit->damageBoundingBox().intersects(box))
            return unit;
    return nullptr;
}

// What a shot's variant makes it do.

inline constexpr int kSplashRadius = 40;
constexpr bool splashes(int variant) {
    return variant == 4 || variant == 7 || variant == 14 || variant == 15 || variant == 19;
}
constexpr bool pierces(int variant) {
    return variant == 18;
}

} // namespace zorp

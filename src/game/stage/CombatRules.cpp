#include "game/stage/CombatRules.h"

#include "game/core/Numbers.h"

namespace zorp {
namespace {

/// Weaker hits are too small to vary.
constexpr double kLeastRolledPower = 10;
constexpr double kMostExpLost = 5000;
/// The percent chance of climbing to each drop tier from the one below.
constexpr std::array kDropChances{50, 40, 30};
/// A rolled hit is at least this share of its power, and at most the spread above it.
constexpr double kRollFloorPercent = 80;
constexpr int kShotSpreadPercent = 40;
constexpr int kBluntSpreadPercent = 20;

double roll(double power, int spreadPercent) {
    if (power < kLeastRolledPower)
        return power;
    return power * kRollFloorPercent / 100 + randomBelow(truncated(power * spreadPercent / 100));
}

} // namespace

double rollShotPower(int power, int bonusPercent) {
    return roll(power + 1.0 * power * bonusPercent / 100, kShotSpreadPercent);
}

int rollBluntPower(int power) {
    return truncated(roll(power, kBluntSpreadPercent));
}

int damageThrough(int power, int defence) {
    return std::max(1, truncated(1.0 * power - defence));
}

int hpAfterBlow(int hp, int blow) {
    return clampedSum(hp, -std::max(blow, 0));
}

std::optional<int> rollDropTier() {
    std::optional<int> reached;
    for (int tier = 0; tier < std::ssize(kDropChances) && randomBelow(100) < kDropChances[tier]; ++tier)
        reached = tier;
    return reached;
}

int expAfterDeath(int exp, int expToNextLevel) {
    return std::max(0, truncated(exp - std::min(expToNextLevel / 2.0, kMostExpLost)));
}

} // namespace zorp

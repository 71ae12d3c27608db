/*
 * Checks the formulas of combat without a stage: how power varies, what defence leaves of it, how
 * often things drop, what death costs, and where the shots of a charged attack start. Random rules
 * are seeded, rolled many times and judged by their extremes or shares, so the results repeat from
 * run to run. Volleys involve no chance and are compared shot by shot.
 */
#include "game/actors/ChargePatterns.h"
#include "game/combat/CombatTest.h"
#include "game/stage/CombatRules.h"

namespace zorp {
namespace {

using namespace testing;

// The set is sorted, so its first and last elements are the lowest and highest roll. A thousand
// rolls are enough to meet both ends of the small ranges used here.
std::pair<int, int> rangeOf(const std::function<int()>& roll) {
    seedRandom(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(roll());
    return {*seen.begin(), *seen.rbegin()};
}

TEST(CombatRules, PowerVariesOnlyFromTenUp) {
    const struct {
        int power, bonus;
        std::pair<int, int> againstMonsters, againstProps;
    } cases[] = {{9, 0, {9, 9}, {9, 9}}, {10, 0, {8, 11}, {8, 9}}, {20, 50, {24, 35}, {16, 19}}};
    for (const auto& c : cases) {
        EXPECT_EQ(rangeOf([&] { return truncated(rollShotPower(c.power, c.bonus)); }), c.againstMonsters);
        EXPECT_EQ(rangeOf([&] { return rollBluntPower(c.power); }), c.againstProps);
    }
    EXPECT_EQ(damageThrough(10, 3), 7);
    // Defence above the power still lets 1 through, and the next line shows that a negative
    // defence cannot push the result past INT_MAX.
    EXPECT_EQ(damageThrough(3, 10), 1);
    EXPECT_EQ(damageThrough(INT_MAX, -5), INT_MAX);
}

TEST(CombatRules, ABlowOfAnyPowerNeverMendsAProp) {
    // A save with absurd stats can give a shot any power at all.
    EXPECT_EQ(hpAfterBlow(10, 3), 7);
    // A negative power does no damage instead of healing, and HP already at the lowest int stay
    // there instead of wrapping round.
    EXPECT_EQ(hpAfterBlow(10, INT_MIN), 10);
    EXPECT_EQ(hpAfterBlow(INT_MIN, INT_MAX), INT_MIN);
}

TEST(CombatRules, DropTiersGetRarer) {
    seedRandom(1);
    std::map<int, int> draws;
    for (int i = 0; i < 100'000; ++i)
        ++draws[rollDropTier().value_or(-1)];
    // No drop is counted as -1. Dividing 100,000 draws by 1000 gives percent, so 0.6 allows a
    // difference of 600 draws.
    for (const auto& [tier, percent] : {std::pair{-1, 50}, {0, 30}, {1, 14}, {2, 6}})
        EXPECT_NEAR(draws[tier] / 1000.0, percent, 0.6) << "tier " << tier;
}

TEST(CombatRules, DeathCostsHalfALevelUpToALimit) {
    EXPECT_EQ(expAfterDeath(50, 180), 0);
    // Half of 507 is 253.5, and the 46.5 left is cut to 46. In the next case the loss stops at
    // 5000.
    EXPECT_EQ(expAfterDeath(300, 507), 46);
    EXPECT_EQ(expAfterDeath(8000, 67785), 3000);
}

std::vector<Missile> volley(int weapon, int facing = 270, int power = 10) {
    return chargedVolley(weapon, {.power = power, .angle = facing, .start = {100, 100}});
}

TEST(ChargePatterns, EveryWeaponHasItsNumberOfShots) {
    std::vector<std::size_t> counts;
    // Starts below the first weapon and ends above the last, to show that an unknown index still
    // gets three shots. Weapon 2 is therefore the fourth count, 5.
    for (int weapon = -1; weapon <= 25; ++weapon)
        counts.push_back(volley(weapon).size());
    EXPECT_THAT(counts, ElementsAre(3, 3, 3, 5, 3, 3, 4, 7, 14, 5, 7, 5, 9, 13, 13, 13, 13, 18, 18, 18, 36,
                                    18, 18, 18, 18, 18, 3));
}

TEST(ChargePatterns, ShotsAreAimedPlacedAndTimedByTheirPattern) {
    const struct {
        int weapon, facing, shot, angle, power;
        Vec2 start;
        float delay;
    } cases[] = {
        {0, 270, 0, 240, 10, {100, 100}, 0},    // a fan
        {0, 270, 2, 300, 10, {100, 100}, 0},    //
        {1, 0, 0, 0, 7, {100, 90}, 0},          // a line across the facing
        {5, 90, 3, 90, 6, {70, 100}, 0},        //
        {3, 180, 2, 180, 7, {100, 100}, 0.2f},  // one after the other
        {2, 0, 1, -36, 7, {110, 100}, 0},       // a fan's ring turns two steps a shot
        {14, 0, 3, 0, 10, {100, 122}, 0.3f},    // a growing ring
        {19, 0, 0, -87, 7, {100.44f, 90}, 0},   // half a degree is cut off
        {21, 90, 9, 270, 8, {100.16f, 140}, 0}, // backwards
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("weapon {}, shot {}", c.weapon, c.shot));
        const Missile shot = volley(c.weapon, c.facing)[c.shot];
        EXPECT_EQ(shot.angle, c.angle);
        EXPECT_EQ(shot.power, c.power);
        EXPECT_THAT(shot.start, IsNear(c.start, 0.1));
        EXPECT_FLOAT_EQ(shot.delay, c.delay);
    }
    // Patterns weaken their shots, but a base power of 2 still leaves 1.
    EXPECT_EQ(volley(12, 0, 2).front().power, 1);
}

} // namespace
} // namespace zorp

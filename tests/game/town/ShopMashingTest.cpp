/*
 * Presses random keys in seven screens and checks after every move that no purse is negative and
 * the bag is saved. The fixed seed repeats the same moves on each run. All screens draw from one
 * generator, so an added or removed roll shifts every later move.
 */
#include "ShopFixture.h"

#include <random>

namespace zorp {
namespace {

using ShopMashingTest = ShopFixture;

TEST_F(ShopMashingTest, NeverHoldsTheHeroNorOverdrawsNorLeavesTheBagUnsaved) {
    constexpr std::array kKeys{kA, kA, kA, kA, kB, kSelect, Key::Up, Key::Down, Key::Left, Key::Right};
    const std::function<void()> screens[] = {
        [] { hud().showInventory(); },
        [] { hud().showShopLayer("smith"); },
        [] { hud().showCashShop(); },
        [] { hud().showAlchyShop(); },
        [] { hud().showSAMShop(); },
        [] { hud().showDoctorShop(); },
        [] { hud().showPeterInsuranceShop(); },
    };
    std::mt19937 dice(7);
    const auto roll = [&](std::size_t sides) { return dice() % sides; };
    store().setInt(key::heroLevel(0), 5);

    for (const auto& open : screens) {
        // Enough for an evolution, a hatchet and two insurance purchases, with one slot left free.
        startWith(crammed("0,sword,1,0,sword,1,1,potionHP,3,1,wood,50,1,stone,9,1,iron,1,1,gold,1", 1), 150,
                  45);
        for (int move = 0; move < 400; ++move) {
            if (isHeroFree())
                open();
            // Seven moves in ten press a key, two tap and one waits.
            if (const auto kind = roll(10); kind < 7)
                press(kKeys[roll(kKeys.size())]);
            else if (kind < 9)
                tap(Vec2{80 + roll(590), 740 + roll(500)});
            else
                wait(0.6);

            ASSERT_GE(std::min(game().getCoin(), game().getGem()), 0);
            const std::string saved = savedBag();
            // Saving again must write the same text, or the bag held a change not yet saved.
            hud().m_inventory->saveData();
            ASSERT_EQ(saved, savedBag());
        }
        // Lets a running evolution or purchase end before the screens are closed.
        wait(8);
        press(kB, 3);
        EXPECT_TRUE(isHeroFree()) << "screen " << &open - screens;
    }
}

} // namespace
} // namespace zorp

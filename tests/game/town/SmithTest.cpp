/*
 * Buys from and sells to the smith, whose stock and the hero's bag share one grid. The cursor
 * starts on the hatchet, and three steps to the right reach the first slot of the bag, which the
 * selling tests depend on. Prices come from the fixture's sheets.
 */
#include "ShopFixture.h"

namespace zorp {
namespace {

using SmithTest = ShopFixture;

TEST_F(SmithTest, SellsForExactlyThePriceAndSavesCoinsAndBagInOneFrame) {
    startWith("", 105);
    visit("smith");
    EXPECT_EQ(labelText("lblPrice"), "105");
    press(kA);
    // The weapon's own 12 is shown, not its gain over the equipped sword's 5.
    EXPECT_EQ(labelText("lblStatAP"), "AP +12");
    EXPECT_EQ(labelText("lblStatHP"), "N/A");
    press(kB);
    EXPECT_EQ(game().getCoin(), 105);

    // The extra presses must not buy a second time or cancel the purchase.
    press(kA, 4);
    press(kB);
    // Stops as soon as either coins or bag has changed. If one were saved later than the other,
    // the values read after reopening would not match.
    ASSERT_TRUE(waitUntil([] { return game().getCoin() != 105 || !savedBag().empty(); }));
    EXPECT_EQ(labelText("lblCoin"), "0");
    EXPECT_TRUE(isShown("btnSlot0"));
    reopen();
    EXPECT_EQ(store().getInt(key::kCoins), 0);
    EXPECT_EQ(savedBag(), "0,hatchet,1");
}

TEST_F(SmithTest, RefusesForRoomBeforeCoinsButTopsUpAStack) {
    startWith(crammed("1,potionHP,48"), 29);
    visit("smith");
    press(kA);
    // 29 coins do not pay for the hatchet's 105 either, but the missing room is named first.
    expectRefusal(kA, "not enough inventory slot");
    press(kB);

    press(Key::Right);
    press(kA, 2);
    wait(1.1);
    EXPECT_EQ(savedBag(), crammed("1,potionHP,49"));
    press(kA);
    expectRefusal(kA, "not enough coin");
    press(kB, 2);
    EXPECT_TRUE(isHeroFree());
}

TEST_F(SmithTest, BuysAWholeStackAtATenthOfThePriceOfEach) {
    startWith("1,potionHP,3");
    visit("smith");
    press(Key::Right, 3);
    press(kA);
    // The tenth is rounded down per piece: 15 / 10 gives 1, and three pieces pay 3, where a tenth
    // of all 45 would give 4.
    EXPECT_EQ(labelText("lblOption1"), fmt::format("{} (1x3=3{})", textOf("sell"), textOf("coin")));
    choose(1);
    EXPECT_EQ(game().getCoin(), 3);
    EXPECT_EQ(savedBag(), "");
    press(kA);
    EXPECT_FALSE(hud().m_abcDialog);
}

TEST_F(SmithTest, TheLinesUnderTheGridFollowTheCursor) {
    startWith("0,woolHat,1,1,potionHP,3", 10);
    visit("smith");
    EXPECT_EQ(labelText("lblPrice"), "105");
    press(Key::Right, 3);
    EXPECT_THAT(labelText("lblDescription"), testing::HasSubstr(textOf("woolHat")));
    EXPECT_EQ(labelText("lblPrice"), "6") << "what selling pays";

    press(kA);
    choose(1);
    EXPECT_EQ(game().getCoin(), 16);
    // The potions move up into the sold hat's slot, and the price shown is for the whole stack of
    // three.
    EXPECT_THAT(labelText("lblDescription"), testing::HasSubstr(textOf("potionHP"))) << "now in that slot";
    EXPECT_EQ(labelText("lblPrice"), "3");
    press(Key::Right);
    EXPECT_EQ(labelText("lblPrice"), "") << "an empty slot has no price";
    EXPECT_FALSE(isShown("sptPriceCoin"));
    press(Key::Left, 4);
    EXPECT_EQ(labelText("lblPrice"), "105");
    EXPECT_TRUE(isShown("sptPriceCoin"));
}

} // namespace
} // namespace zorp

/*
 * Buys coins and potions and switches pets in the shops behind the hub. The tests reach a shop
 * with openFromHub, which leaves the cursor on its first entry, and count their key presses from
 * there. Purchases that finish after a delay are waited for before purse or bag is read.
 */
#include "ShopFixture.h"

namespace zorp {
namespace {

using ShopHubTest = ShopFixture;

TEST_F(ShopHubTest, TurnsGemsIntoCoinsOnTheSecondPress) {
    startWith("", 5, 1009);
    openFromHub(CashShopEntry::Coin);
    // The first tap only selects the offer and the second buys it: 1000 gems become 24310 coins on
    // top of the 5.
    tap("btn3");
    EXPECT_EQ(game().getGem(), 1009);
    tap("btn3");
    EXPECT_EQ(game().getGem(), 1009) << "the offer blinks first";
    wait(1.1);
    EXPECT_EQ(hud().m_currentPopup->need<Text>("lblCoin")->text(), "24315");
    EXPECT_EQ(labelText("lblGemCount"), "9");

    press(Key::Up, 3);
    press(kA);
    EXPECT_EQ(toastText(), textOf("not enough gem"));
    EXPECT_EQ(game().getCoin(), 24315);
    EXPECT_EQ(game().getGem(), 9);
    press(kB, 3);
    EXPECT_TRUE(isHeroFree());
}

TEST_F(ShopHubTest, SellsPotionsWhileThereAreCoinsAndRoom) {
    startWith(crammed("1,potionHP,1"), 29);
    openFromHub(CashShopEntry::Potion);
    press(Key::Down);
    press(kA);
    // The bag is full, but the potion joins its stack and needs no slot. 29 - 15 leaves 14 coins,
    // one short of another.
    EXPECT_EQ(savedBag(), crammed("1,potionHP,2"));
    EXPECT_EQ(labelText("lblCoin"), "14");
    expectRefusal(kA, "not enough coin");
    press(Key::Down);
    expectRefusal(kA, "not enough inventory slot");
}

TEST_F(ShopHubTest, GivesOnePotionAnHourForAVideo) {
    startWith("");
    openFromHub(CashShopEntry::Potion);
    // Taken before the presses, so that the time the video uses can be subtracted and the clock
    // lands half an hour into the wait.
    const double taken = wallClock().now();
    press(kA, 2);
    EXPECT_EQ(savedBag(), "");
    ASSERT_TRUE(waitUntil([] { return !hud().m_indicatorPopup; }));
    EXPECT_EQ(savedBag(), "1,potionHP,1");

    skip(1800 - (wallClock().now() - taken));
    wait(1);
    EXPECT_THAT(labelText("lbl0"), testing::AnyOf("29:58", "29:59", "30:00"));
    press(kA);
    EXPECT_FALSE(hud().m_indicatorPopup);
    EXPECT_FALSE(isShown("videoIcon"));

    // Together with the first half hour and the waits this passes the full 3600 seconds.
    skip(1801);
    wait(1);
    EXPECT_TRUE(isShown("videoIcon"));
    press(kA);
    EXPECT_TRUE(waitUntil([] { return savedBag() == "1,potionHP,2"; }));
}

TEST_F(ShopHubTest, SwitchesEachPetOnAndOff) {
    store().setInt(key::kDailyAllDoneCount, 4);
    startWith("");
    openFromHub(CashShopEntry::Pet);
    EXPECT_THAT(labelText("lblMission2"), testing::EndsWith("(4/10)"));
    for (const UnitType pet : {UnitType::PetBunny, UnitType::PetCro, UnitType::PetSlime}) {
        press(kA);
        ASSERT_FALSE(world().m_pets.empty());
        EXPECT_EQ(world().m_pets.back()->m_unitType.asUnit(), pet);
        press(Key::Down);
    }

    press(kB);
    press(kA);
    wait(1.1);
    const Text* action = need<Text>("lblBuy", need("btn0"));
    // The label names what a press will do, not the present state: a pet that is out offers "off".
    EXPECT_EQ(action->text(), textOf("off"));
    press(kA);
    EXPECT_EQ(action->text(), textOf("on"));
    EXPECT_EQ(world().m_pets.size(), 2U);
}

} // namespace
} // namespace zorp

/*
 * Plays the exchange, insurance and clinic services through key presses and taps, then checks
 * labels, purse and saved bag. A test writes its starting state with startWith, usually lets visit
 * walk the hero into the character, and only then presses keys. The clinic's costs come from the
 * evolution rows of the fixture, so changing a row there changes what is expected here.
 */
#include "ShopFixture.h"

namespace zorp {
namespace {

using ExchangeTest = ShopFixture;

TEST_F(ExchangeTest, TradesOneBatchOrAllOfThem) {
    startWith("1,wood,30", 300);
    visit("sam");
    press(kA);
    choose(1);
    // The labels already describe trading all that is left. The first batch took 7 wood and 11
    // coins, so 23 wood remain: three batches use 21, give 3 stone and cost 33.
    EXPECT_EQ(labelText("lblIngredientCount"), "x21");
    EXPECT_EQ(labelText("lblResultCount"), "x3");
    EXPECT_EQ(labelText("lblFee"), "33");
    press(kA);
    tap("diamond"); // Behind the dialog.
    choose(2);
    // 23 - 21 leaves 2 wood and 1 + 3 makes 4 stone, while the coins go 300 - 11 - 33 = 256. The
    // tap on the diamond must not have changed what is traded.
    EXPECT_EQ(savedBag(), "1,wood,2,1,stone,4");
    EXPECT_EQ(game().getCoin(), 256);
    press(kB);
    EXPECT_TRUE(isHeroFree());
}

TEST_F(ExchangeTest, OffersWhatTheCoinsPayForAndCountsTheSlotThatATradeEmpties) {
    // The second bag has no free slot, but its 7 wood are exactly one batch, so the stone can take
    // the slot they leave. Its empty expectation skips the comparison of the saved bag.
    for (const auto& [bag, traded] :
         {std::pair(std::string("1,wood,14"), "1,wood,7,1,stone,1"), {crammed("1,wood,7"), ""}}) {
        startWith(bag, 11);
        visit("sam");
        EXPECT_EQ(labelText("lblResultDescription"), textOf("press a to make exchange"));
        press(kA);
        ASSERT_TRUE(hud().m_abcDialog);
        EXPECT_EQ(find("btn2"), nullptr) << "all of it would cost more";
        choose(1);
        EXPECT_EQ(game().getCoin(), 0);
        EXPECT_EQ(hud().m_inventory->getTotalItemCount("stone"), 1);
        if (*traded) {
            EXPECT_EQ(savedBag(), traded);
        }
    }
}

TEST_F(ExchangeTest, NeedsABatchTheFeeAndRoom) {
    startWith(crammed("1,iron,13"), 34);
    visit("sam");
    // The first Right reaches a trade whose ingredient is lacking, the second reaches iron, where
    // 34 coins are one short.
    for (const char* reason : {"not enough ingredient", "not enough coin"}) {
        press(Key::Right);
        press(kA);
        EXPECT_EQ(labelText("lblResultDescription"), textOf(reason));
        EXPECT_FALSE(hud().m_abcDialog);
    }
    game().addCoin(1);
    press(kA);
    EXPECT_EQ(find("btn2"), nullptr) << "one batch is all there is";
    press(Key::Down);
    // A batch does not use up all 13 iron, so their slot stays taken and the result has nowhere to
    // go.
    expectRefusal(kA, "not enough inventory slot");
}

class InsuranceTest : public ShopFixture {
protected:
    static double hoursLeft() {
        return (toDouble(store().getString(key::kInsuranceEnd)) - shopfront::serverNow()) / kSecondsPerHour;
    }
};

TEST_F(InsuranceTest, AddsUpButNeverCountsFromThePast) {
    startWith("", 0, 79);
    // A purchase adds 6 hours to what is left: 6, then 6 - 1 + 6 = 11. After 14 more hours the
    // cover has been over for 3, and the new one counts from now, giving 6 instead of 3.
    for (const auto& [hoursPassed, hours] : {std::pair(0, 6), {1, 11}, {14, 6}}) {
        skip(hoursPassed * kSecondsPerHour);
        visit("peter");
        press(Key::Down);
        // Three presses must buy only once. Three visits at 20 gems each take 79 down to the 19
        // checked below.
        press(kA, 3);
        ASSERT_TRUE(waitUntil(isHeroFree));
        EXPECT_NEAR(hoursLeft(), hours, 0.01);
    }
    visit("peter");
    tap("lblOption1");
    expectRefusal(kA, "not enough gem");
    EXPECT_EQ(game().getGem(), 19);

    press(Key::Up);
    press(kA);
    ASSERT_TRUE(waitUntil(isHeroFree));
    // The upper option adds a single hour to the 6 just bought.
    EXPECT_NEAR(hoursLeft(), 7, 0.01);
}

TEST_F(InsuranceTest, ALateVideoClosesNoOtherScreen) {
    startWith("");
    press(kSelect);
    game().showVideo(VideoPurpose::Insurance);
    ASSERT_TRUE(waitUntil([] { return hoursLeft() > 0; }));
    EXPECT_TRUE(hud().m_inventoryPopup);
}

using ClinicTest = ShopFixture;

TEST_F(ClinicTest, EvolvesTwiceAndTakesExactlyTheCost) {
    // Level 6 satisfies both rows used here, which ask for 5 and then 6.
    store().setInt(key::heroLevel(0), 6);
    startWith("1,wood,5,1,stone,2,1,iron,2,1,gold,2", 300);
    for (const auto& [tier, coins, bag] :
         {std::tuple("1", 200, "1,wood,3,1,stone,1,1,iron,1,1,gold,1"), {"2", 0, ""}}) {
        visit("doctor");
        const std::string promise = labelText("lblStatHP");
        press(kA);
        ASSERT_TRUE(waitUntil([] { return labelText("lblDescription") == "1%"; }, 0.1));
        // Keys pressed while the evolution runs must neither stop it nor start another.
        for (const Key key : {kB, Key::Right, kA, kStart})
            press(key);
        ASSERT_TRUE(waitUntil([] { return labelText("lblDescription") == "99%"; }));
        // Payment falls at the end: at 99% the purse still holds more than it will afterwards.
        EXPECT_GT(game().getCoin(), coins);
        ASSERT_TRUE(waitUntil(isHeroFree, 0.1));

        EXPECT_EQ(store().getString(key::heroTier(0)), tier);
        EXPECT_EQ(game().getCoin(), coins);
        EXPECT_EQ(savedBag(), bag);
        const Movable* hero = world().m_player;
        EXPECT_THAT(promise, testing::EndsWith(fmt::format("-> {}/{}", hero->m_hp, hero->m_maxHp)));
    }
    EXPECT_EQ(HelloWorld::getHeroExp(), 20);
}

TEST_F(ClinicTest, NamesTheFirstThingThatLacks) {
    // Each row cures only the lack named before it, which fixes the order as coins, level,
    // ingredients. The first row fails on all three, with 99 of 100 coins, level 4 of 5 and 1 wood
    // of 2.
    for (const auto& [coins, level, reason] : {std::tuple(99, 4, "not enough coin"),
                                               {100, 4, "need to reach max level"},
                                               {100, 5, "not enough ingredient"}}) {
        store().setInt(key::heroLevel(0), level);
        startWith("1,wood,1,1,stone,1,1,iron,1,1,gold,1", coins);
        visit("doctor");
        EXPECT_EQ(labelText("lblItemName"), textOf("wood") + "(1/2)");
        EXPECT_EQ(labelText("lblDescription"), textOf(reason));
        press(kA);
        press(kB);
        EXPECT_TRUE(isHeroFree());
    }
}

} // namespace
} // namespace zorp

/*
 * Works the alchemist's screen by key presses: two weapons and some coins go in, and a better
 * weapon comes out after a wait or for gems. Most tests begin with a combination that is already
 * running and has survived a restart, then move the clock, pay or cancel. The price and time
 * formulas are checked at the end without a world.
 */
#include "ShopFixture.h"

namespace zorp {
namespace {

class AlchemistTest : public ShopFixture {
protected:
    /// Puts the weapon of the bag's first slot into both of the room's.
    void pickPair() {
        // The first A opens the picker and the second takes the weapon under its cursor.
        press(kA, 2);
        press(Key::Right);
        press(kA, 2);
    }
    /// Two swords, eleven minutes from being a hatchet.
    void startCombining(const std::string& bag, int gems) {
        // Starting costs 10 of the 20 coins and empties the bag. The restart then proves that the
        // combination lives in the save, and the second startWith sets the bag the test wants. A
        // failed ASSERT leaves only this helper, not the test that called it.
        startWith("0,sword,1,0,sword,1", 20, gems);
        visit("alchy");
        pickPair();
        press(kA);
        ASSERT_EQ(savedBag(), "");
        ASSERT_EQ(game().getCoin(), 10);
        restart();
        startWith(bag, 10, gems);
        visit("alchy");
    }
    // The start time is stored as text, and an empty text means that nothing is being combined.
    static bool isCombining() { return !store().getString(key::kAlchemyStart).empty(); }
};

TEST_F(AlchemistTest, CombinesTwoWeaponsWhenTheTimeIsUp) {
    startCombining("", 0);
    // Just under eleven minutes remain; the last digit is left out because seconds pass while the
    // screen opens.
    EXPECT_THAT(labelText("lblDescription"), testing::HasSubstr(":10:5"));
    skip(10 * kSecondsPerMinute);
    wait(1);
    EXPECT_EQ(savedBag(), "");
    skip(kSecondsPerMinute);
    wait(1);
    EXPECT_EQ(savedBag(), "0,hatchet,1");
    EXPECT_EQ(store().getInt(key::weaponsCombined(2)), 1);
    EXPECT_FALSE(isCombining());
    press(kB);
    EXPECT_TRUE(isHeroFree());
}

TEST_F(AlchemistTest, FinishesAtOnceForGems) {
    // Skipping eleven minutes costs 5 gems, so 4 are refused and the fifth spends them to zero.
    startCombining("", 4);
    expectRefusal(kA, "not enough gem");
    game().addGem(1);
    press(kA);
    EXPECT_EQ(game().getGem(), 0);
    EXPECT_EQ(savedBag(), "0,hatchet,1");
}

TEST_F(AlchemistTest, ADoublePressStartsButSpendsNoGems) {
    startWith("0,sword,1,0,sword,1", 20, 100);
    visit("alchy");
    pickPair();
    press(kA);
    EXPECT_EQ(savedBag(), "") << "one press starts at once";
    EXPECT_EQ(game().getCoin(), 10);
    // This press and the one half a second later come too soon after the start to count as
    // payment. After another half second the same key pays 5 gems.
    press(kA);
    wait(0.5);
    press(kA);
    EXPECT_TRUE(isCombining());
    EXPECT_EQ(game().getGem(), 100);

    wait(0.5);
    press(kA);
    EXPECT_EQ(game().getGem(), 95);
    EXPECT_EQ(savedBag(), "0,hatchet,1");
}

TEST_F(AlchemistTest, SelectGivesBothWeaponsBackOrNeither) {
    // One free slot cannot take two swords, so neither is returned until a second slot is freed.
    // The 10 coins stay spent.
    startCombining(crammed("", 1), 0);
    expectRefusal(kSelect, "not enough inventory slot");
    hud().m_inventory->removeItem(0);
    press(kSelect, 2);
    EXPECT_EQ(savedBag(), crammed("", 2) + ",0,sword,1,0,sword,1");
    EXPECT_EQ(game().getCoin(), 10);
    EXPECT_FALSE(isCombining());
}

TEST_F(AlchemistTest, KeepsTheResultUntilTheBagHasRoom) {
    // Neither gems nor the end of the wait may deliver into a full bag, and the refused payment
    // must leave the 50 gems alone. The hatchet arrives on the next visit with a free slot.
    startCombining(crammed(""), 50);
    expectRefusal(kA, "not enough inventory slot");
    skip(kSecondsPerHour);
    wait(1);
    expectRefusal(kA, "not enough inventory slot");
    press(kB);

    hud().m_inventory->removeItem(0);
    visit("alchy");
    EXPECT_EQ(savedBag(), crammed("", 1) + ",0,hatchet,1");
    EXPECT_EQ(game().getGem(), 50);
}

TEST_F(AlchemistTest, SaysWhyAPairCannotBeCombined) {
    // One sword cannot fill both places, 9 coins are one short of the price, and two maces have no
    // result. The bag comes out unchanged in these cases.
    for (const auto& [bag, coins, reason] : {std::tuple("0,sword,1", 99, "not enough ingredient"),
                                             {"0,sword,1,0,sword,1", 9, "not enough coin"},
                                             {"0,mace,1,0,mace,1", 99, "-"}}) {
        startWith(bag, coins);
        visit("alchy");
        pickPair();
        press(kA);
        EXPECT_EQ(labelText("lblResultDescription"), textOf(reason));
        EXPECT_FALSE(isCombining());
        EXPECT_EQ(savedBag(), bag);
    }
}

TEST_F(AlchemistTest, ThePickerTakesOnlyWeapons) {
    startWith("1,wood,2,0,dagger,1");
    visit("alchy");
    press(kA, 2);
    EXPECT_EQ(toastText(), textOf("select weapon"));
    EXPECT_EQ(hud().getItemTypeInSlot(2), ItemType::None) << "an empty slot holds no weapon";
    tap("btnSlot1");
    EXPECT_FALSE(hud().m_itemSelectPopup);
    EXPECT_EQ(labelText("lblIngredientName"), textOf("dagger"));
}

TEST_F(AlchemistTest, IsShutUntilHerQuestIsDone) {
    store().setBool(key::questDone(story::kAlchemist), false);
    startWith("");
    press(kStart);
    tap("btnMenu6");
    EXPECT_EQ(toastText(), textOf("after alchy quest"));
    EXPECT_FALSE(hud().m_alchyShopPopup);
}

TEST(AlchemyPrices, GrowWithRankAndTime) {
    // Ranks 1 and 5 follow five minutes a rank plus one; from rank 6 the times are an hour and
    // more, up to two days.
    for (const auto& [rank, minutes] : {std::pair(1, 6), {5, 26}, {6, 60}, {17, 720}, {18, 1440}, {19, 2880}})
        EXPECT_EQ(combinationSeconds(rank), minutes * 60) << rank;
    // Time already past still costs 1 gem. The rate falls at one hour and again at six days, so 60
    // minutes cost less than 59.
    for (const auto& [minutes, gems] :
         {std::pair(-90, 1), {0, 2}, {59, 21}, {60, 17}, {8639, 883}, {8640, 857}})
        EXPECT_EQ(gemsToSkip(minutes), gems) << minutes;
    // No integer type holds 1e300, and converting it to one is undefined in C++, so a defined 0 is
    // demanded here.
    EXPECT_EQ(combinationSecondsLeft(1, 1e300, 0), 0) << "a start far in the future";
}

} // namespace
} // namespace zorp

/*
 * Checks that two quick presses of A on a choice act once and do not carry over into the screen
 * that opens next. Each case starts afresh, walks to its choice, presses twice and is read during
 * the blink and again after it.
 */
#include "ShopFixture.h"

namespace zorp {
namespace {

class ConfirmedChoiceTest : public ShopFixture {
protected:
    /// What a thumb that bounces on A gives: a second press a tenth of a second after the first.
    void doublePressA() {
        press(kA);
        wait(0.06);
        press(kA);
    }
};

TEST_F(ConfirmedChoiceTest, ADoublePressSpendsGemsOnceAndOnlyWhereTheChoiceWasMade) {
    // Enough for two of the 1000 gem offers, so a repeated purchase would leave 500 rather than be
    // refused for lack of gems.
    constexpr int kGems = 2500;
    struct Case {
        std::string_view where;
        std::function<void()> reach;
        int gemsLeft;
        int coinsGot;
        PopupTag openAfterwards;
    };
    const Case cases[] = {
        {"the coin shop's largest offer",
         [this] {
             openFromHub(CashShopEntry::Coin);
             press(Key::Down, 3);
         },
         kGems - 1000, 24310, PopupTag::CoinShop},
        {"the hub's coin entry, which opens the coin shop",
         [this] {
             // The second press must not buy the first offer of the shop that the first press
             // opens.
             press(kStart);
             tap("btnMenu2");
         },
         kGems, 0, PopupTag::CoinShop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        startWith("", 0, kGems);
        c.reach();
        doublePressA();
        EXPECT_TRUE(hud().m_isBusy) << "the choice blinks with the buttons held";
        wait(1.5);
        EXPECT_EQ(game().getGem(), c.gemsLeft);
        EXPECT_EQ(game().getCoin(), c.coinsGot);
        EXPECT_FALSE(hud().m_isBusy);
        ASSERT_TRUE(hud().m_currentPopup);
        EXPECT_EQ(hud().m_currentPopup->tag(), toInt(c.openAfterwards));
        shot(fmt::format("confirmed choice {}", &c - cases));
    }
}

} // namespace
} // namespace zorp

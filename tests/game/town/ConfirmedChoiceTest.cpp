#include "ShopFixture.h"

#include "game/hud/VirtualPadButton.h"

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

    /// Arrows alone, along the rows and columns of the main menu.
    void moveMenuCursorTo(MainMenuEntry entry) {
        const Node* button = need(numbered("btnMenu", toInt(entry)));
        for (int step = 0; step < 8 && hud().m_currentItem != button; ++step) {
            const Vec2 way = button->position() - hud().m_currentItem->position();
            if (way.y != 0)
                press(way.y > 0 ? Key::Up : Key::Down);
            else
                press(way.x > 0 ? Key::Right : Key::Left);
        }
        ASSERT_EQ(hud().m_currentItem, button);
    }
};

TEST_F(ConfirmedChoiceTest, ADoublePressSpendsGemsOnceAndOnlyWhereTheChoiceWasMade) {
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

/// The second A of a bouncing thumb comes before the player has seen what the first one opened, so it answers
/// nothing there: it neither buys, trades, picks, plays a video nor resets the game.
TEST_F(ConfirmedChoiceTest, ADoublePressAnswersNothingInTheScreenThatItsFirstPressOpened) {
    struct Case {
        std::string_view where;
        std::string bag;
        std::function<void()> reach;
        Weak<Node> HudLayer::*opened;
    };
    const auto fromMenu = [this](MainMenuEntry entry) {
        return [this, entry] {
            press(kStart);
            moveMenuCursorTo(entry);
        };
    };
    const Case cases[] = {
        {"the smith's good, whose A opens the buy popup", "", [this] { visit("smith"); },
         &HudLayer::m_buyLayer},
        {"the bag's slot, whose A opens what can be done with it", "0,hatchet,1", [this] { press(kSelect); },
         &HudLayer::m_abcDialog},
        {"the exchange's material, whose A opens the trade", "1,wood,9", [this] { visit("sam"); },
         &HudLayer::m_abcDialog},
        {"the alchemist's slot, whose A opens the weapon picker", "0,hatchet,1,0,hatchet,1",
         [this] { visit("alchy"); }, &HudLayer::m_itemSelectPopup},
        {"the menu's alchemist", "0,hatchet,1", fromMenu(MainMenuEntry::Alchemy),
         &HudLayer::m_alchyShopPopup},
        {"the menu's reset", "0,hatchet,1", fromMenu(MainMenuEntry::Reset), &HudLayer::m_abDialog},
        // Last: the video that it plays takes every key for a while.
        {"the menu's insurance", "", fromMenu(MainMenuEntry::Insurance), &HudLayer::m_peterShopPopup},
    };
    const auto state = [] {
        return std::tuple(savedBag(), game().getCoin(), game().getGem(),
                          store().getString(key::kInsuranceEnd), store().getString(key::kAlchemyWeapon));
    };
    for (const bool onScreen : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", c.where, onScreen ? "the console's A" : "the key"));
            startWith(c.bag, 1000, 100);
            game().m_videoPurpose = VideoPurpose::None;
            c.reach();
            const auto before = state();
            if (onScreen) {
                tap(hud().m_aButton.get());
                wait(0.06);
                tap(hud().m_aButton.get());
            } else {
                doublePressA();
            }
            wait(1.5);
            EXPECT_TRUE(hud().*c.opened) << "what the first A opened is open";
            EXPECT_EQ((hud().*c.opened).get(), hud().m_currentPopup.get());
            EXPECT_EQ(state(), before);
            EXPECT_FALSE(hud().m_isBusy);
            EXPECT_EQ(game().m_videoPurpose, VideoPurpose::None);
            shot(fmt::format("double press {}{}", &c - cases, onScreen ? " on screen" : ""));
        }
    }
}

} // namespace
} // namespace zorp

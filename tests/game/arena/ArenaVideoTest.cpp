/*
 * Watches the shops' videos from a menu opened during an arena run and checks what each pays. The
 * reward goes to the store while the run is still on, and the potion must be there again in the
 * hero's inventory at home.
 */
#include "game/arena/ArenaFixture.h"
#include "game/core/Inventory.h"

namespace zorp {
namespace {

/// The menu can be tapped open during a run, and its shops offer their videos there too.
class ArenaVideo : public ArenaFixture {
protected:
    ArenaVideo() {
        startIn(kHome);
        enterArena();
        tap(hud().m_menuButtons[0]);
    }

    static double insuredHours() {
        return (toDouble(store().getString(key::kInsuranceEnd)) - leagueClient().getCurrentTime()) /
               kSecondsPerHour;
    }
};

TEST_F(ArenaVideo, PaysTheFreePotionOnceAndTheOfferCoolsDownForIt) {
    tap("btnMenu2");
    tap("btnMenu3");
    tap("btn0");
    ASSERT_TRUE(hud().m_indicatorPopup);
    ASSERT_TRUE(waitUntil([] { return !hud().m_indicatorPopup; }, 10));
    EXPECT_EQ(store().getString(key::inventory("main")), "1,potionHP,1");
    EXPECT_TRUE(hud().m_potionShopPopup) << "the shop waited for the video";
    EXPECT_FALSE(hud().m_potionShopPopup->need<Button>("btn0")->isEnabled());

    // Time for a second payment to show, if the video's end were handled twice.
    wait(2);
    EXPECT_EQ(store().getString(key::inventory("main")), "1,potionHP,1");
    press(kB, 3);
    killHero();
    settle();
    leaveArena();
    ASSERT_EQ(game().m_gameMode, GameMode::Play);
    EXPECT_EQ(hud().m_inventory->getTotalItemCount("potionHP"), 1);
}

TEST_F(ArenaVideo, PaysAnHourOfInsurance) {
    tap("btnMenu3");
    ASSERT_TRUE(hud().m_peterShopPopup);
    press(kA);
    ASSERT_TRUE(waitUntil([] { return !store().getString(key::kInsuranceEnd).empty(); }, 10));
    // A hundredth of an hour is 36 s, room for the time since the video's end.
    EXPECT_NEAR(insuredHours(), 1, 0.01);
}

} // namespace
} // namespace zorp

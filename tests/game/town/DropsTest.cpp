/*
 * Checks how long coins and items stay on the floor while a screen covers the world. Slimes are
 * killed until both kinds lie there, then a screen is opened over them. One test waits behind each
 * screen, the other closes it and lets the remaining time run out.
 */
#include "TalkFixture.h"

namespace zorp {
namespace {

using testing::IsEmpty;
using testing::Not;

/// What a kill leaves on the floor, with the screens that open over it.
class Drops : public TalkFixture {
protected:
    // The quest asks for a single slime, so the kills made for the drops also bring up the travel
    // offer while it runs.
    void SetUp() override { writeQuests({"edie,0,60,quest,,0_1_1,slime,1"}); }

    /// Kills slimes, out of the hero's reach, until a coin and an item lie on the floor.
    void strewFloor() {
        // What a slime leaves varies, so one kill may not be enough. Waiting a single frame
        // between kills keeps the first drops from ageing much.
        while (coinsLying() == 0 || world().m_fieldItems.empty()) {
            world().attackEnemy(world().createUnit(UnitType::Slime, true, {88, 232}, 0, "", 1), kDeadlyBlow,
                                false);
            wait(kFrame);
        }
    }

    static int coinsLying() {
        return static_cast<int>(std::ranges::count_if(world().m_pickups, [](const Movable* pickup) {
            return pickup->m_unitType.asPickup() == PickupType::Coin;
        }));
    }
};

TEST_F(Drops, CoinsWaitBehindEveryScreenAsItemsDo) {
    const struct {
        const char* screen;
        bool questRuns;
        std::function<void()> open;
    } screens[] = {
        {"travel offer", true,
         [this] { ASSERT_TRUE(waitUntil([] { return hud().m_selectDialog != nullptr; })); }},
        {"menu", false, [this] { press(kStart); }},
        {"bag", false, [this] { press(kSelect); }},
        {"smith", false, [this] { visit("smith"); }},
        {"exchange", false, [this] { visit("sam"); }},
        {"shop hub", false, [this] { openFromHub(CashShopEntry::Potion); }},
        {"death popup", false,
         [] {
             world().hitPlayer(kDeadlyBlow);
             ASSERT_TRUE(hud().m_deadPopup);
         }},
    };
    for (const auto& [screen, questRuns, open] : screens) {
        SCOPED_TRACE(screen);
        // The quest runs only in the travel round; elsewhere its offer would open over the screen
        // under test. The met flag is cleared because an earlier round may have set it.
        store().setInt(key::kCurrentQuest, questRuns ? 0 : kNoQuest);
        store().setBool(key::kCurrentQuestMet, false);
        startWith("");
        strewFloor();
        open();
        ASSERT_FALSE(hud().m_popupStack.empty());
        // Drops on an open floor are gone after 6.5 seconds, so 8 would remove them if their time
        // ran on behind the screen.
        wait(8);
        shot(fmt::format("drops behind the {}", screen));
        EXPECT_GT(coinsLying(), 0);
        EXPECT_THAT(world().m_fieldItems, Not(IsEmpty()));
    }
}

TEST_F(Drops, ACoinThatWaitedGoesWithTheItemsOnceTheScreenCloses) {
    startWith("");
    strewFloor();
    // Four seconds count, the ten behind the menu do not, and 1.5 more make 5.5, when the coin
    // still lies there. One further second makes 6.5 and clears the floor.
    wait(4);
    press(kStart);
    wait(10);
    press(kB);
    ASSERT_TRUE(hud().m_popupStack.empty());
    wait(1.5);
    EXPECT_GT(coinsLying(), 0) << "its time on the floor goes on where it stopped";
    wait(1);
    EXPECT_EQ(coinsLying(), 0);
    EXPECT_THAT(world().m_fieldItems, IsEmpty());
}

} // namespace
} // namespace zorp

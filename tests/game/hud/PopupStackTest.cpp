/*
 * Checks how screens lie on one another: the topmost gets keys and touches, and closing it hands
 * the cursor back to the one below. The indicator is the special case, since it is a screen that
 * holds input, closes by itself after a while and may take the screen under it along. Toasts and
 * the rope border are tested here too, though they are not part of the stack.
 */
#include "HudTest.h"

namespace zorp {
namespace {

using PopupStack = HudTest;

// Just over the time after which an indicator gives up, in seconds.
constexpr double kPastPatience = 30.1;

TEST_F(PopupStack, NestedScreensStackUpAndGiveTheCursorBack) {
    start();
    press(kStart);
    press(Key::Right, 2);
    press(kA);
    // Kept before the next screen brings its own item and selector, to compare once that screen
    // has closed.
    const Node* hubEntry = hud().m_currentItem;
    const Node* hubCursor = hud().m_currentSelector;
    press(kA);
    wait(1);
    ASSERT_EQ(openScreens(), 3);
    // The order follows the depth, 201, 202, 203, so a later screen is drawn over an earlier one.
    for (int depth = 0; depth < 3; ++depth)
        EXPECT_EQ(hud().m_popupStack[depth]->zOrder(), 201 + depth);

    press(kB);
    EXPECT_EQ(hud().m_currentItem, hubEntry);
    EXPECT_EQ(hud().m_currentSelector, hubCursor);
    press(kB);
    EXPECT_EQ(hud().m_currentItem->name(), "btnMenu2");
    EXPECT_TRUE(world().m_paused);
    press(kB);
    EXPECT_FALSE(world().m_paused);
}

TEST_F(PopupStack, AFingerCannotReachACoveredScreen) {
    start();
    press(kStart);
    tap("btnMenu11");
    // The same point again, but now the dialog lies over it; a tap that got through would make a
    // third screen.
    tap("btnMenu11");
    tap(hud().m_menuButtons[0]);
    EXPECT_EQ(openScreens(), 2);
    tap("lblOptionB");
    EXPECT_EQ(openScreens(), 1);
}

TEST_F(PopupStack, ThereIsOneIndicatorAndHidingItClosesOnlyThat) {
    start();
    press(kStart);
    press(Key::Right);
    hud().showIndicator();
    hud().showIndicator();
    shot("indicator");
    EXPECT_EQ(openScreens(), 2);

    hud().showLoadOtherDataPopup();
    // The indicator is hidden while the dialog is open too. Only the indicator may go, and the
    // second call finds nothing to hide.
    hud().hideIndicator();
    hud().hideIndicator();
    EXPECT_EQ(openScreens(), 2);
    EXPECT_TRUE(hud().m_selectDialog);
    press(kB);
    EXPECT_EQ(hud().m_currentItem->name(), "btnMenu1");
    // Here the hidden indicator's time would be up; a timer left running could take the menu off
    // the stack.
    wait(kPastPatience);
    EXPECT_EQ(openScreens(), 1);
}

TEST_F(PopupStack, TheIndicatorHoldsBAndTheArrowsUntilItGivesUpWithItsScreen) {
    start();
    press(kStart);
    hud().showDailyQuest();
    const Node* selected = hud().m_dailyQuestButton;
    hud().showIndicator();
    press(kB);
    press(Key::Down);
    EXPECT_TRUE(hud().m_dailyQuestPopup);
    EXPECT_EQ(hud().m_dailyQuestButton, selected);

    wait(kPastPatience);
    EXPECT_EQ(toastText(), textOf("time over"));
    // Only the menu is left: the daily quests went with the indicator, and their update must stop
    // as well.
    EXPECT_EQ(openScreens(), 1);
    EXPECT_FALSE(hud().isScheduled(&HudLayer::updateDailyQuest));
}

TEST_F(PopupStack, TheDeathPopupOutlastsTheIndicator) {
    start();
    hud().showDeadPopup();
    wait(0.5);
    // Stops the popup's own update, so that the long wait tests the indicator's clock alone.
    hud().unschedule(&HudLayer::updateDeadPopup);
    hud().showIndicator();
    wait(kPastPatience);
    EXPECT_EQ(openScreens(), 1);
    EXPECT_TRUE(hud().m_deadPopup);
}

TEST_F(PopupStack, AFingerThatLiftsUnderANewScreenClicksNothing) {
    start();
    const auto holdWhilePressing = [this](const Node* button, Key key) {
        // Taken before the key is pressed, so the finger lifts exactly where it came down,
        // whatever lies there by then.
        const Vec2 point = button->screenBox().centre();
        touch(TouchPhase::Began, point);
        press(key);
        touch(TouchPhase::Ended, point);
    };
    holdWhilePressing(hud().m_menuButtons.back(), kStart);
    EXPECT_EQ(openScreens(), 1);
    holdWhilePressing(need("btnMenu10"), kA);
    EXPECT_EQ(openScreens(), 2);

    press(kB);
    // The same button answers to a whole tap, so the interrupted one has left nothing behind.
    tap("btnMenu10");
    EXPECT_TRUE(hud().m_settingPopup);
}

TEST_F(PopupStack, AToastReplacesTheLastOneAndSinksAway) {
    start();
    hud().showInstanceMessage("first", 5);
    hud().showInstanceMessage("second", 1);
    // The first toast would last until 5 seconds; the second is on its way out at 1.5 and gone at
    // 1.7.
    wait(1.5);
    EXPECT_EQ(toastText(), "second");
    wait(0.2);
    EXPECT_EQ(toastText(), "");
}

TEST_F(PopupStack, TheRopeRunsAlongEveryEdge) {
    start();
    // A side of no length gets no knots: 100 by 0 takes 12 in all. For 110 by 33 the sum is one
    // share for each pair of edges.
    for (const auto& [size, knots] : {std::pair{Size{100, 0}, 12}, {{110, 33}, 14 + 6}}) {
        Node* node = make<Node>();
        node->setContentSize(size);
        HudLayer::ropeAround(node);
        EXPECT_EQ(node->children().size(), knots);
    }
}

} // namespace
} // namespace zorp

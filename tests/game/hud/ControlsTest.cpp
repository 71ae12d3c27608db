/*
 * Feeds keys, touches and bare joystick points to the console and checks what comes out: the held
 * flags in game(), the direction they add up to, and the number of open screens. A test calls
 * start() before anything else, because hud() and world() are reached through the running game.
 * Keys, pad and stick end in the same flags, so the tests can mix them freely. Where two fingers
 * are down at once, a finger number keeps their touches apart.
 */
#include "HudTest.h"

#include "game/arena/Colosseum.h"
#include "game/hud/VirtualJoystick.h"
#include "game/hud/VirtualPadButton.h"

namespace zorp {
namespace {

using Controls = HudTest;
using enum TouchPhase;

TEST_F(Controls, EachKeyHoldsItsButtonUntilItComesUp) {
    start();
    // Pointers and not values: the flags are read again after each key event, while a copied bool
    // would stay as it was when the table was built.
    const std::pair<const bool*, std::vector<Key>> bindings[] = {
        {&game().m_leftHeld, {Key::Left, Key::A, Key::PadLeft}},
        {&game().m_rightHeld, {Key::Right, Key::D, Key::PadRight}},
        {&game().m_upHeld, {Key::Up, Key::W, Key::PadUp}},
        {&game().m_downHeld, {Key::Down, Key::S, Key::PadDown}},
        {&game().m_aHeld, {Key::J, Key::Z, Key::PadCentre}},
        {&game().m_bHeld, {Key::K, Key::X, Key::Escape}},
        {&game().m_cHeld, {Key::C}},
    };
    for (const auto& [held, keys] : bindings) {
        for (const Key key : keys) {
            down(key);
            EXPECT_TRUE(*held) << toInt(key);
            up(key);
            EXPECT_FALSE(*held) << toInt(key);
        }
    }
}

TEST_F(Controls, LocksKeepTheMenuShutOrOpen) {
    start();
    // One lock is raised at a time and dropped before the next, so a lock that does nothing cannot
    // hide behind another.
    for (bool* lock : {&hud().m_inputLocked, &hud().m_isBusy, &world().m_eventRunning}) {
        *lock = true;
        press(kStart);
        press(kSelect);
        for (const Button* button : hud().m_menuButtons)
            tap(button);
        EXPECT_EQ(openScreens(), 0);
        *lock = false;
    }
    // Now the other way round: the menu is open, and B must not close it while a lock is up. The
    // third lock here is m_isEvolving, where the first loop had m_eventRunning.
    press(kStart);
    for (bool* lock : {&hud().m_inputLocked, &hud().m_isBusy, &hud().m_isEvolving}) {
        *lock = true;
        press(kB);
        EXPECT_EQ(openScreens(), 1);
        *lock = false;
    }
}

TEST_F(Controls, TheStickPressesTheSectorOfItsAngle) {
    start();
    // A diagonal belongs to the sector that follows it counterclockwise: {30, 29} lies just under
    // 45 degrees and is still Right, {30, 30} is already Up. The dead zone goes by axis and not by
    // length: {4.9, -4.9} is about 6.9 long and yet None, while {0, 5} is Up.
    const std::pair<Vec2, Direction> cases[] = {
        {{30, 29}, Direction::Right},  {{30, 30}, Direction::Up},     {{-30, 30}, Direction::Left},
        {{-30, -30}, Direction::Down}, {{30, -30}, Direction::Right}, {{4.9, -4.9}, Direction::None},
        {{0, 5}, Direction::Up},       {{-900, 0}, Direction::Left},  {{0, 0}, Direction::None},
    };
    for (const auto& [point, direction] : cases) {
        hud().m_joystick->updateVelocity(point);
        EXPECT_EQ(game().heldDirection(), direction) << point.x << ", " << point.y;
        // However far the point lies, as with {-900, 0}, the velocity stays within length 1; the
        // extra 0.001 is for rounding.
        EXPECT_LE(hud().m_joystick->getVelocity().length(), 1.001f);
    }

    // As a D-pad the stick is less sensitive, for {8, 0} would count as Right without it, and it
    // gives full deflection: y is 1 for {10, 20}, not 20 / 22.4 = 0.89.
    hud().m_joystick->setIsDPad(true);
    hud().m_joystick->updateVelocity({8, 0});
    EXPECT_EQ(game().heldDirection(), Direction::None);
    hud().m_joystick->updateVelocity({10, 20});
    EXPECT_NEAR(hud().m_joystick->getVelocity().y, 1, 0.001);
}

TEST_F(Controls, OneFingerWalksWhileAnotherAttacks) {
    start();
    // On each axis the point is 1.17 radii out, inside a square of 1.3, but its distance is about
    // 1.65 radii. The stick must not take it, so its reach is round.
    const float corner = hud().m_joystick->getJoystickRadius() * 1.3f * 0.9f;
    touch(Began, kStick + Vec2{corner, corner});
    EXPECT_EQ(game().heldDirection(), Direction::None);
    touch(Ended, {});

    const float startX = world().m_player->x();
    touch(Began, kStick + Vec2{60, 0}, 1);
    // Far off the stick, but the finger that began on it keeps steering.
    touch(Moved, kStick + Vec2{500, 0}, 1);
    wait(0.2);
    EXPECT_GT(world().m_player->x(), startX);
    EXPECT_EQ(hud().m_joystick->m_padImage->picture().name, "4direction_pad_right.png");
    touch(Began, kPadA, 2);
    EXPECT_TRUE(game().m_aHeld && game().m_rightHeld);
    // The end of a touch is matched by its finger number; the empty point plays no part.
    touch(Ended, {}, 1);
    EXPECT_TRUE(game().m_aHeld && !game().m_rightHeld);
    touch(Ended, {}, 2);
    EXPECT_FALSE(game().m_aHeld);
}

TEST_F(Controls, TheCursorTakesOneStepForEachTouchOfTheStick) {
    start();
    tap(kPadStart);
    touch(Began, kStick + Vec2{60, 0});
    touch(Moved, kStick + Vec2{1, 1});
    // The finger slides past the middle and then points down. In a menu that adds no step: the one
    // to the right stays the only one until the finger lifts and comes down again.
    touch(Moved, kStick + Vec2{0, -60});
    EXPECT_EQ(hud().m_currentItem->name(), "btnMenu1");
    touch(Ended, {});
    tap(kStick + Vec2{60, 0});
    EXPECT_EQ(hud().m_currentItem->name(), "btnMenu2");
}

TEST_F(Controls, ACancelledTouchLetsGoWithoutPressing) {
    start();
    press(kStart);
    touch(Began, kPadB);
    EXPECT_EQ(hud().m_bButton->picture().name, "btnBDown.png");
    // The finger is still on the button, where an ordinary lift would count as B and close the
    // menu.
    touch(Cancelled, kPadB);
    EXPECT_EQ(hud().m_bButton->picture().name, "btnB.png");
    EXPECT_FALSE(game().m_bHeld);
    EXPECT_EQ(openScreens(), 1);
}

TEST_F(Controls, ADirectionHeldThroughADoorDoesNotStick) {
    start();
    touch(Began, kStick + Vec2{0, 60});
    // The finger goes down before the change of scene and lifts after it. The held flags sit in
    // game() and not in the HUD, so a direction left set there would walk the hero on in the new
    // room.
    changeSceneTo(GameMode::Play);
    touch(Ended, {});
    EXPECT_EQ(game().heldDirection(), Direction::None);
}

TEST_F(Controls, TheArenaLeavesBToAMenuButKeepsItsResult) {
    start();
    changeSceneTo(GameMode::Arena);
    tap(hud().m_menuButtons[0]);
    ASSERT_EQ(openScreens(), 1);
    press(kB);
    EXPECT_FALSE(world().m_paused);

    world().m_colosseum->showColosseumResult();
    wait(2);
    hud().showIndicator();
    // Long enough for the indicator to give up. It must go alone and leave the result on the
    // stack, where B then leads out of the arena.
    wait(30.1);
    EXPECT_EQ(openScreens(), 1);
    tap(kPadB);
    wait(1.1);
    EXPECT_EQ(game().m_gameMode, GameMode::Play);
}

TEST_F(Controls, SpareControlsWork) {
    start();
    // Calls the HUD's handlers with a bare number, past press() and its Key values.
    hud().keyDown(123);
    EXPECT_EQ(game().heldDirection(), Direction::Left);
    hud().keyUp(123);
    EXPECT_EQ(game().heldDirection(), Direction::None);

    Node* button =
        hud().addChild(VirtualPadButton::create(PadButtonType::AutoTarget, "btnA.png", "btnB.png"));
    button->setPosition({375, 80});
    tap(button);
    EXPECT_FALSE(hud().m_aButton->isVisible());
    // The default is true, so a missing entry fails too: the tap must have written false.
    EXPECT_FALSE(store().getBool(key::kAutoTarget, true));
    EXPECT_THAT(texts(), testing::Contains(textOf("manual targeting")));
}

} // namespace
} // namespace zorp

/*
 * Drives the game's virtual buttons and checks what reaches the hero, the held flags and the hud.
 * The fixture writes a small walled room with the hero in its middle and starts the game there.
 * The tests then press through buttonDown and buttonUp, or through the controller entry, and read
 * the state back from the game, its world and its hero.
 */
#include "game/core/GameManager.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "support/GameTest.h"

namespace zorp {
namespace {

class ButtonsTest : public GameTest {
protected:
    void SetUp() override {
        writeRoom("0_1_1", "#########\n#.......#\n#...@...#\n#.......#\n#########");
        startIn("0_1_1");
    }
    // getWorld is null once the play scene is replaced, so a test that leaves the scene must ask
    // getWorld itself and not go through world() or hero().
    static HelloWorld& world() { return *game().getWorld(); }
    static EnemyBase& hero() { return *world().m_player; }
};

TEST_F(ButtonsTest, TheHeroWalksUntilTheLastDirectionIsLetGo) {
    hero().m_dashUnlocked = true;
    game().buttonDown(VirtualButton::Left);
    // With the dash unlocked, a Left counted twice could start one. No release lies between the
    // two calls, so the second must change nothing.
    game().buttonDown(VirtualButton::Left);
    EXPECT_EQ(hero().m_direction, Direction::Left);
    EXPECT_FALSE(hero().m_dashing) << "A held direction is no second press.";

    game().buttonDown(VirtualButton::Right);
    // Right was pressed last, so letting go of the earlier Left leaves the hero going right.
    game().buttonUp(VirtualButton::Left);
    EXPECT_EQ(hero().m_direction, Direction::Right);
    game().buttonUp(VirtualButton::Right);
    EXPECT_EQ(hero().m_direction, Direction::None);
}

TEST_F(ButtonsTest, PressesAreIgnoredWhileTheHeroIsNotThePlayersButReleasesCount) {
    // Each entry switches one reason for ignoring presses on or off. They must undo themselves
    // fully, because all four run in turn on the same game.
    const std::function<void(bool)> holds[] = {
        [](bool on) { game().m_stageReady = !on; },
        [](bool on) { game().m_mapWalkPending = on; },
        [](bool on) { world().m_eventRunning = on; },
        [](bool on) { game().m_nextGameMode = on ? GameMode::Title : GameMode::Play; },
    };
    for (const auto& hold : holds) {
        game().buttonDown(VirtualButton::Up);
        // From the second round on this also shows that the hold before it was lifted, as a press
        // is taken again.
        ASSERT_TRUE(game().m_upHeld);
        hold(true);
        for (const auto button : {VirtualButton::Left, VirtualButton::A, VirtualButton::B})
            game().buttonDown(button);
        // Up went down before the hold began. If its release were ignored like the presses,
        // m_upHeld would stay true with no button down.
        game().buttonUp(VirtualButton::Up);
        EXPECT_FALSE(game().m_leftHeld || game().m_aHeld || game().m_bHeld || game().m_upHeld);
        hold(false);
    }
}

TEST_F(ButtonsTest, AAttacksUnlessAScreenIsOpen) {
    game().getHudLayer()->showMenus();
    game().buttonDown(VirtualButton::A);
    EXPECT_FALSE(game().m_aHeld || hero().m_attacking);

    game().getHudLayer()->closePopup();
    game().buttonDown(VirtualButton::A);
    EXPECT_TRUE(game().m_aHeld && hero().m_attacking);
}

TEST_F(ButtonsTest, OnceThePlaySceneIsGoneAReleaseOnlyClearsItsFlag) {
    game().buttonDown(VirtualButton::B);
    ASSERT_TRUE(game().m_bHeld);
    director().replaceScene(make<Scene>());
    wait(0.1);
    EXPECT_EQ(game().getWorld(), nullptr);
    EXPECT_EQ(game().getHudLayer(), nullptr);

    game().buttonUp(VirtualButton::B);
    game().buttonDown(VirtualButton::A);
    EXPECT_FALSE(game().m_bHeld || game().m_aHeld);
}

TEST_F(ButtonsTest, AControllersKeysHoldTheirButtons) {
    const struct {
        std::vector<int> codes;
        bool GameManager::*held;
    } cases[] = {
        {{21}, &GameManager::m_leftHeld},          {{22}, &GameManager::m_rightHeld},
        {{20}, &GameManager::m_downHeld},          {{31}, &GameManager::m_cHeld},
        {{29, 54, 96, 99}, &GameManager::m_aHeld}, {{19, 23, 30, 52, 58, 97, 100}, &GameManager::m_bHeld},
    };
    for (const auto& [codes, held] : cases) {
        for (const int code : codes) {
            for (const bool pressed : {true, false}) {
                game().nativeControllerButtonEvent(0, code, pressed, 0, false);
                EXPECT_EQ(game().*held, pressed) << code;
            }
        }
    }

    game().nativeControllerButtonEvent(0, 20, true, 0, false);
    // Code 97 holds B in the table above, but with down still held from code 20 it makes the hero
    // get down instead: m_bHeld stays off and m_getDownY takes the bottom of the hero's box.
    game().nativeControllerButtonEvent(0, 97, true, 0, false);
    EXPECT_FALSE(game().m_bHeld);
    EXPECT_EQ(hero().m_getDownY, hero().collisionBoundingBox().bottom());

    // The press alone shows nothing; Button_14 appears on the release.
    game().nativeControllerButtonEvent(0, 108, true, 0, false);
    EXPECT_FALSE(isShown("Button_14"));
    game().nativeControllerButtonEvent(0, 108, false, 0, false);
    EXPECT_TRUE(isShown("Button_14"));
}

TEST_F(ButtonsTest, GettingDownOnAPipeLeadsOutOfItsPartner) {
    game().m_themeIndex = 3;
    const Vec2 exit = hero().position() + Vec2{32, -16};
    // The pipes get tags 2 and 3, which makes them partners here. The first lies 16 below the
    // hero's position, the second at the exit.
    for (int tag = 2; const Vec2 place : {hero().position() - Vec2{0, 16}, exit}) {
        Sprite* pipe = world().m_teleports.emplace_back(world().addSprite("whiteRect.png", place));
        pipe->setTag(tag++);
    }
    world().getDown();
    wait(0.5);
    EXPECT_TRUE(world().m_teleporting);
    ASSERT_TRUE(waitUntil([] { return !world().m_teleporting; }, 2));
    EXPECT_NEAR(hero().x(), exit.x, 1);
    // The hero ends 22 above the exit pipe's position, as -8 + 30 = 22.
    EXPECT_NEAR(hero().y(), exit.y - 8 + 30, 1);
    EXPECT_EQ(hero().anchor(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(world().m_teleportLock);
}

} // namespace
} // namespace zorp

/*
 * Starts the game in a small walled room with the hero in the middle, and gives the HUD tests
 * short ways to the console, the world and the stack of open screens. The constants are the points
 * at which tests touch the pad and the stick.
 */
#pragma once

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "support/GameTest.h"

namespace zorp {

/// The console around an empty room.
class HudTest : public GameTest {
protected:
    static constexpr auto kRoom = "0_3_1";
    static constexpr Vec2 kPadA{461, 259};
    static constexpr Vec2 kPadB{637, 363};
    static constexpr Vec2 kPadStart{654, 578};
    static constexpr Vec2 kStick{188, 316};

    void start() {
        writeRoom(kRoom, R"(
            #########
            #.......#
            #.......#
            #...@...#
            #.......#
            #.......#
            #########)");
        startIn(kRoom);
        // The result is dropped, so that a later sounds() tells only of what the test itself set
        // off.
        sounds();
    }

    void changeSceneTo(GameMode mode) {
        game().m_nextGameMode = mode;
        hud().showBIAndReplaceScene();
        wait(kCurtainSeconds);
    }

    // Asked of the game at each call, so it still holds after a change of scene; a kept reference
    // would not.
    static HudLayer& hud() { return *game().getHudLayer(); }
    static HelloWorld& world() { return *game().getWorld(); }
    static std::size_t openScreens() { return hud().m_popupStack.size(); }

    static std::string toastText() {
        const auto* toast = hud().childByTag<Label>(77);
        return toast ? toast->text() : "";
    }
};

} // namespace zorp

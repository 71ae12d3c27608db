#pragma once

#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "support/GameTest.h"

namespace zorp {

/// A game past its opening walk and its review prompt, for tests that draw their own rooms.
class RoomFixture : public GameTest {
protected:
    /// In a dungeon, so that no snow falls among the things that a test looks for.
    static constexpr auto kRoom = "9_5_5";
    static constexpr RoomId kRoomId{9, 5, 5};

    RoomFixture() {
        markQuestDone(story::kOpening);
        store().setInt(key::kReviewState, -1);
    }

    void play(std::string_view drawing, const RoomLegend& legend = {}, std::string_view room = kRoom) {
        writeRoom(room, drawing, legend);
        startIn(room, 0.1);
    }

    static HelloWorld& world() { return *game().getWorld(); }
    static EnemyBase& hero() { return *world().m_player; }
    static Cell heroCell() { return world().getCoordinateFromPosition(hero().position()); }

    /// Holds the key until the condition is met.
    bool walkUntil(Key key, const std::function<bool()>& condition) {
        down(key);
        const bool met = waitUntil(condition, 5);
        up(key);
        wait(2 * kFrame);
        return met;
    }

    static std::vector<Sprite*> spritesOf(std::string_view frame) {
        std::vector<Sprite*> sprites = findAll<Sprite>(&world());
        std::erase_if(sprites, [frame](const Sprite* sprite) { return sprite->picture().name != frame; });
        return sprites;
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.05 && std::abs(arg.y - y) < 0.05;
}

} // namespace zorp

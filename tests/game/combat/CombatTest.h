#pragma once

#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "support/GameTest.h"

namespace zorp {

/// An open field with the hero in its middle, and units whose numbers are easy to reckon with: the hero has
/// 100 HP, 8 AP with the sword, 2 DP, and 3 GP behind the leaf.
class CombatTest : public GameTest {
protected:
    static constexpr auto kField = "0_9_9";
    static constexpr Vec2 kHome{136, 120};

    CombatTest();

    /// The field, with the letter `x` that many tiles above the hero standing for whatever the legend says.
    void writeField(std::string_view id, const RoomLegend& legend = {}, int tilesAbove = 2);
    void enterField(const RoomLegend& legend = {}, int tilesAbove = 2);

    static HelloWorld& world() { return *game().getWorld(); }
    static HudLayer& hud() { return *game().getHudLayer(); }
    static EnemyBase& hero() { return *world().m_player; }
    static void moveHeroTo(Vec2 point);

    /// A monster that stands still, at an offset from the hero: 30 HP, 12 AP, 1 DP, 7 EXP and 4 coins.
    static EnemyBase* addRat(Vec2 offset);
    /// A shot that stays where it is.
    static Movable* plantShot(Vec2 point, int power, bool enemySide = false);
    /// Kills a rat out of the hero's reach, again and again until something drops.
    Movable* dropWood(Vec2 offset);

    /// The sprites in the scene whose frame begins with that.
    static std::vector<Sprite*> spritesOf(std::string_view framePrefix);
    static bool isToastShown(std::string_view key);
};

MATCHER_P2(IsNear, point, tolerance, fmt::format("is near ({}, {})", point.x, point.y)) {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return (arg - point).length() <= tolerance;
}

} // namespace zorp

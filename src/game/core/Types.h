#pragma once

#include "engine/Engine.h"

#include <type_traits>

namespace zorp {

using namespace engine;

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

inline constexpr Size kDesignSize{750, 1334};
/// The console's screen is the upper part of the design area.
inline constexpr float kGameViewHeight = 714;

/// Where the design area lies in the scene: in the middle of what the window shows, whatever its shape, and
/// still there after the window has been resized. Whatever belongs to the console is placed by this, never by
/// the window's size.
inline Rect designArea() {
    return Rect::around(director().visibleRect().centre(), kDesignSize);
}

/// The console's screen, where the world shows.
inline Rect gameView() {
    const Rect design = designArea();
    return {design.x, design.top() - kGameViewHeight, design.width, kGameViewHeight};
}

enum class GameMode { Arena = -4, Opening = -3, Title = -2, Restart = -1, Play = 0, Credits = 1 };

/// As a spawn side, `None` is the dungeon entrance.
enum class Direction { Up, Right, Down, Left, None };

constexpr Direction opposite(Direction direction) {
    return direction == Direction::None ? direction : static_cast<Direction>((toInt(direction) + 2) % 4);
}

/// One step that way, y up.
constexpr Vec2 stepOf(Direction direction) {
    switch (direction) {
    case Direction::Up: return {0, 1};
    case Direction::Right: return {1, 0};
    case Direction::Down: return {0, -1};
    case Direction::Left: return {-1, 0};
    default: return {};
    }
}

enum class VirtualButton { Left = 0, Right = 1, Up = 2, Down = 3, A = 5, B = 6 };

enum class SoundId {
    None = -1,
    Coin = 2,
    FireSmall,
    PowerGathering,
    Potion,
    PowerUp,
    PowerShoot,
    Explosion,
    Select,
    Dash,
    Shoot,
    LevelUp,
    Negative,
    CountTick,
    ExplosionSmall,
    Hit,
    TownMusic,
    FieldMusic,
    DungeonMusic,
};

enum class VideoPurpose { None, FreePotion, Insurance, ReviveAtCheckPoint, FullHeal };

enum class ItemType { None = -1, Weapon, Helmet, Shield, Shoes, Item };

enum class FontKind { Language, Bitdust1, Bitdust2, Arial, Visitor };

enum class UnitType {
    Hero = 0,
    John,
    SwordMan,
    Archer,
    Wizard,
    HammerMan,
    Nurse,
    Slime,
    Wolf,
    SwordGoblin,
    ArcherGoblin,
    JohnArmed,
    Santa,
    Fairy,
    QuestBoy = 15,
    QuestGirl,
    Goblin,
    Skull,
    EyedSlime = 20,
    Rat,
    BabyFalcon,
    BabyYeti,
    BabyIceGolem,
    BabyHornyYeti,
    ChildFalcon,
    ChildYeti,
    ChildIceGolem,
    ChildHornyYeti,
    Snake,
    Harpy,
    MutatedGreenOnion,
    MutatedTomato,
    BabyFranky,
    Spider,
    MutatedBigGreenOnion,
    AdultIceGolem,
    AdultFalcon,
    AdultYeti,
    AdultHornyYeti,
    GiantFranky,
    HiddenSpike,
    SpikeWall,
    SwingAxe,
    FlyingKnife,
    EvilDragon,
    RedDragon,
    Meteor,
    Pot,
    PetBunny,
    PetCro,
    PetSlime,
    WingBall,
    EvilTree = 57,
    Npc = 85,
    StrawTarget = 86,
    Debris = 103,
};

/// The grey of text on parchment and snow.
inline constexpr Color kInk = Color::grey(78);

} // namespace zorp

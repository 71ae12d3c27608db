/*
 * Turns the number codes in a room's unit layer into doors, traps, pickups, villagers, fighters
 * and the dragon, one cell at a time. placeUnitCode sends a code with special needs to its own
 * branch and leaves the rest to the roster tables, then empties the cell. The hero's starting
 * place depends on how the room was entered: a door and the dungeon entrance compare themselves
 * with m_spawnSide, while a door and the arrival mark also look at m_arriveAtSavePoint, with
 * opposite results. Quest progress and saved flags decide some of the cast.
 */
#include "game/actors/Traps.h"
#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/stage/Depth.h"
#include "game/stage/Glitter.h"
#include "game/stage/RoomBuilder.h"
#include "game/stage/Tiles.h"

namespace zorp {
namespace {

/// The codes that need more than a line of a roster.
enum class Code {
    SpringAdin = 29,
    Hustle = 47,
    Blocker = 61,
    Switch = 62,
    SpikeWall = 63,
    WingBall = 64,
    HiddenSpike = 78,
    SwingAxe = 80,
    FlyingKnife = 95,
    Hero = 106,
    Fairy = 107,
    John = 110,
    DungeonEntrance = 121,
    Door = 123,
    Dragon = 126,
    SaveDisk = 127,
    Yoda = 137,
    Arrival = 138,
    WeaponSign = 142,
    Doggy = 153,
};

struct Fighter {
    int code;
    UnitType type;
    bool isEnemy;
    /// Empty for a type that brings its own.
    std::string_view name;
};
// No code here may recur in the other two rosters or in Code. placeFromRosters searches all three
// tables without stopping, so a shared code would place two units, and a code named in Code never
// reaches the tables at all.
constexpr Fighter kFighters[] = {
    {77, UnitType::Wolf, true},
    {79, UnitType::EyedSlime, true, "eyed slime"},
    {93, UnitType::HammerMan, false},
    {94, UnitType::Nurse, false},
    {108, UnitType::Slime, true},
    {109, UnitType::Wizard, false},
    {124, UnitType::SwordMan, false},
    {125, UnitType::Archer, false},
    {176, UnitType::Goblin, true, "goblin"},
    {186, UnitType::SwordGoblin, true, "goblin"},
    {187, UnitType::ArcherGoblin, true, "goblin"},
    {191, UnitType::Skull, true},
};

/// Monsters whose pictures face the other way.
constexpr std::pair<int, UnitType> kMirroredMonsters[] = {
    {154, UnitType::Rat},
    {155, UnitType::BabyFalcon},
    {156, UnitType::BabyYeti},
    {157, UnitType::BabyIceGolem},
    {158, UnitType::BabyHornyYeti},
    {159, UnitType::ChildFalcon},
    {160, UnitType::ChildYeti},
    {170, UnitType::ChildIceGolem},
    {171, UnitType::ChildHornyYeti},
    {172, UnitType::Snake},
    {173, UnitType::Harpy},
    {174, UnitType::MutatedGreenOnion},
    {175, UnitType::MutatedTomato},
    {188, UnitType::BabyFranky},
    {189, UnitType::Spider},
    {190, UnitType::MutatedBigGreenOnion},
    {192, UnitType::AdultIceGolem},
    {202, UnitType::AdultFalcon},
    {203, UnitType::AdultYeti},
    {204, UnitType::AdultHornyYeti},
    {205, UnitType::GiantFranky},
};

constexpr std::pair<int, std::string_view> kVillagers[] = {
    {45, "edie"},       {46, "peter"},  {48, "alchy"}, {96, "quest girl"}, {111, "doctor"},
    {112, "quest boy"}, {128, "smith"}, {143, "sam"},  {144, "smith jr"},
};

// These replace whatever createUnit gave the dragon's head. The tail takes only the attack power.
constexpr int kDragonHp = 40000;
constexpr int kDragonAp = 200;
constexpr int kDragonDp = 150;

// Drawing orders: the dragon's bulk lies even under the floor marks, and what shines is over the roofs.
constexpr int kDragonBodyOrder = -1111;
constexpr int kDragonWingOrder = -1110;
constexpr int kDoorOrder = 1;
constexpr int kShimmerOrder = 99;
constexpr int kSwordOrder = 1000;

/// `None` away from the room's edges, which are two cells thick.
Direction edgeOf(Cell cell) {
    // Columns and rows 0 and 1 are near, 14 and up are far. Columns are tested first, so a corner
    // belongs to the left or right edge: cell (1, 14) is Left, not Down.
    constexpr int kNear = 1;
    constexpr int kFar = 14;
    if (cell.x <= kNear)
        return Direction::Left;
    if (cell.x >= kFar)
        return Direction::Right;
    if (cell.y <= kNear)
        return Direction::Up;
    return cell.y >= kFar ? Direction::Down : Direction::None;
}

} // namespace

// A number without a name in Code is still a valid value of the enum, so the cast is well defined
// and such codes fall through to the default branch.
void RoomBuilder::placeUnitCode(int code, Cell cell) {
    const Vec2 position = centreOf(cell);
    switch (static_cast<Code>(code)) {
    // The hero starts one tile to the right of the marked cell.
    case Code::Hero: m_world.setPlayer(position + Vec2{kTileSize, 0}); break;
    case Code::Door: placeDoor(cell); break;
    case Code::DungeonEntrance: placeDungeonEntrance(position); break;
    case Code::Arrival:
        // Placing the hero here is the counterpart of placeDoor, which leaves him alone while this
        // flag is set.
        if (game().m_arriveAtSavePoint)
            m_world.setPlayer(position);
        return; // The one code that stays on the map.

    // Blockers and switches take their numbers from the order of these calls, and the numbers pair
    // them up and name their saved state. Reading the cells in another order would rewire the
    // room.
    case Code::Blocker: m_world.addBlocker(cell); break;
    case Code::Switch: m_world.addSwitch(cell); break;
    case Code::SpikeWall: m_world.createTrap(SpikeWall::create(), position); break;
    case Code::HiddenSpike: m_world.createTrap(HiddenSpike::create(), position + Vec2{0, 2}); break;
    case Code::FlyingKnife: m_world.createTrap(FlyingKnife::create(), position); break;
    case Code::SwingAxe: placeSwingAxe(position); break;
    case Code::Dragon: placeDragon(position + Vec2{-8, 0}); break;
    case Code::WingBall: placeWingBall(position); break;
    case Code::SpringAdin: m_world.addSprite("springAdin.png", position); break;
    case Code::WeaponSign: {
        Sprite* sign = m_world.addSprite("weaponSign.png", position);
        // The depth is worked out from the sprite's feet, so it has to follow the placing.
        sign->setZOrder(depthOfFeet(sign));
        break;
    }

    case Code::Hustle: m_world.addNPC(position + Vec2{5, 5}, "hustle"); break;
    case Code::Yoda: placeYoda(position); break;
    case Code::Doggy: placeDoggy(position); break;
    case Code::SaveDisk:
        m_world.addNPC(position, "floppy disk");
        // Rows count downwards, as edgeOf shows, so the checkpoint is the cell just below the
        // disk.
        m_checkPoint = {cell.x, cell.y + 1};
        break;
    case Code::Fairy:
        m_world.m_currentNpc = m_world.addNPC(position, isQuestDone(story::kFairysSecret) ? "girl" : "fairy");
        break;
    case Code::John:
        // John is present only while both quests are still open; finishing either one removes him
        // from the next build of the room.
        if (!isQuestDone(story::kDragon) && !isQuestDone(story::kFairysSecret))
            m_world.addNPC(position, "john");
        break;
    default: placeFromRosters(code, position);
    }
    // Runs even when nothing was placed, as with an unknown code, a wing ball already taken or a
    // door off the edge. It must come last because placeDoor takes its picture from this very
    // tile.
    m_unitLayer.setTile(cell, tile::kEmpty);
}

void RoomBuilder::placeFromRosters(int code, Vec2 position) {
    for (const Fighter& fighter : kFighters)
        if (fighter.code == code)
            m_world.createUnit(fighter.type, fighter.isEnemy, position, 0, std::string(fighter.name), 1);
    // The last argument is -1 here and 1 for the fighters above, which accounts for the pictures
    // that face the other way. GiantFranky has no row in getUnitName's table and gets its name
    // from the fallback there.
    for (const auto& [monsterCode, type] : kMirroredMonsters)
        if (monsterCode == code)
            m_world.createUnit(type, true, position, 0, HelloWorld::getUnitName(type), -1);
    for (const auto& [villagerCode, name] : kVillagers)
        if (villagerCode == code)
            m_world.addNPC(position, std::string(name));
}

// Lifts the door's tile out of the unit layer and makes a sprite of it, tagged with its side. Tag
// and rotation both use Direction's numeric values, so renumbering that enum would turn the doors.
void RoomBuilder::placeDoor(Cell cell) {
    const Direction side = edgeOf(cell);
    if (side == Direction::None)
        return log::warning("the door at ({}, {}) is on no edge of its room", cell.x, cell.y);

    Sprite* door = m_world.addChild(m_unitLayer.takeTile(cell), kDoorOrder);
    door->setAnchor({0.5f, 0.5f});
    door->setPosition(centreOf(cell));
    door->setTag(toInt(side));
    door->setRotation(side == Direction::Left ? -90 : 90 * static_cast<float>(toInt(side)));
    // A door under a cover tile starts hidden; without a cover layer it is visible at once.
    door->setVisible(!m_world.m_coverLayer || m_world.m_coverLayer->tileAt(cell) == tile::kEmpty);
    m_world.m_doors.emplace_back(door);

    // The hero enters one tile inward from the door he came through, so that he doesn't start on
    // the door itself.
    if (side == m_spawnSide && !game().m_arriveAtSavePoint)
        m_world.setPlayer(door->position() - stepOf(side) * kTileSize);
}

void RoomBuilder::placeDungeonEntrance(Vec2 position) {
    m_world.m_dungeonEntrance = m_world.addSprite("dungeonEntrance.png", position);
    // No spawn side means that the hero came through no door, so he starts one tile below the
    // entrance.
    if (m_spawnSide == Direction::None)
        m_world.setPlayer(position - Vec2{0, kTileSize});
}

// All links share one position and differ only in anchor, at 0, -1.6, -3.2, -4.8 and -6.4 picture
// heights. Each is drawn further from the pivot, and since all turn about that point at the same
// rate, they stay in line as one chain.
void RoomBuilder::placeSwingAxe(Vec2 position) {
    constexpr int kChainLinks = 5;
    m_world.createTrap(SwingAxe::create(), position);
    for (int index = 0; index < kChainLinks; ++index) {
        auto* link = m_world.m_batchNode->add<Sprite>("ironBall.png");
        link->setPosition(position);
        link->setAnchor({0.5f, -1.6f * static_cast<float>(index)});
        link->runAction(forever(rotateBy(1, 200)));
    }
}

// A ball is placed once per room until its saved flag is set. Though built as an enemy, it goes
// into m_pickups and not m_enemies, so shots and steering, which walk m_enemies, pass it by.
void RoomBuilder::placeWingBall(Vec2 position) {
    if (store().getBool(key::wingBallTaken(m_room)))
        return;
    EnemyBase* ball = EnemyBase::createEnemy(UnitType::WingBall, 0, 0, "wingBall.png");
    ball->crop({6, 2, 11, 11});
    ball->setPosition(position);
    m_world.m_pickups.emplace_back(m_world.m_batchNode->addChild(ball, depthAt(position.y)));
}

// Builds the dragon from four sprites: body, wing and tail are untargetable limbs, and the head is
// the real unit that carries the health and counts as the boss. The room decides between the evil
// and the red dragon.
void RoomBuilder::placeDragon(Vec2 position) {
    const auto addLimb = [&](std::string_view frame, Vec2 offset, int order) {
        EnemyBase* limb = EnemyBase::createEnemy(UnitType::EvilDragon, 1, 0, frame);
        limb->setPosition(position + offset);
        limb->setAnchor({0.5f, 0});
        limb->m_untargetable = true;
        return m_world.m_batchNode->addChild(limb, order);
    };
    const bool evil = m_world.m_currentRoom == room::kAfterlife;
    m_world.m_dragonBody = addLimb("dragonBody.png", {}, kDragonBodyOrder);
    m_world.m_dragonWing = addLimb(evil ? "blackDragonWing.png" : "redDragonWing.png", {}, kDragonWingOrder);

    EnemyBase* head = m_world.createUnit(evil ? UnitType::EvilDragon : UnitType::RedDragon, true, position, 0,
                                         evil ? "evil_dragon_head" : "red_dragon_head", 1);
    head->setAnchor({0.5f, 0});
    // updateUnitMove skips busy monsters, so the head is not steered like an ordinary one while
    // this holds.
    head->m_busy = true;
    head->m_hp = head->m_maxHp = kDragonHp;
    head->m_ap = kDragonAp;
    head->m_dp = kDragonDp;
    m_world.m_boss = m_world.m_dragonHead = head;

    EnemyBase* tail = addLimb("dragonTail.png", {50, 250}, 0);
    tail->m_ap = kDragonAp;
    // The tail is the one limb entered in m_enemies; body and wing are reachable only through
    // their own pointers.
    m_world.m_enemies.emplace_back(tail);
    m_world.m_dragonTail = tail;
    m_world.schedule(&HelloWorld::dragonUpdate, 0.1f);

    // Once it has fallen, John is gone from his camp: a hero who lost a second fight could never come back.
    if (evil && isQuestDone(story::kDragon))
        m_world.runAction(call([&world = m_world] { world.purgatoryClear(); }));
}

void RoomBuilder::placeYoda(Vec2 position) {
    m_world.addNPC(position, "yoda");
    const auto addSword = [&] {
        Sprite* sword = m_world.addChild(make<Sprite>("sword.png"), kSwordOrder);
        sword->setPosition(position + Vec2{0, -4});
        sword->setRotation(-90);
        return sword;
    };
    // Two swords lie in the same place: the first stays still and only the second throbs.
    addSword();
    startThrobbing(addSword());
}

void RoomBuilder::placeDoggy(Vec2 position) {
    m_world.addNPC(position, "doggy");
    Sprite* shimmer = m_world.addChild(make<Sprite>("doggy.png"), kShimmerOrder);
    shimmer->setPosition(position + Vec2{0.5f, -2});
    shimmer->setBlend(Blend::Additive);
    // The two moves cancel out, so the additive copy trembles by one unit five times a second
    // without drifting off the dog.
    shimmer->runAction(forever(moveBy(0.1f, {-1, 0}), moveBy(0.1f, {1, 0})));
}

} // namespace zorp

/*
 * Puts units on the stage and takes them off again. createUnit fills in looks and stats by type
 * and name, then enlist files the unit under its side and among the moving units; addNPC,
 * setPlayer and createTrap end up with a different choice of lists. Lists and node tree record the
 * units separately, so removeUnit has to deal with both. setPlayer also resets the run's counters
 * and decides which ground set isWay accepts in the room.
 */
#include "game/core/GameManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/Depth.h"
#include "game/stage/HelloWorld.h"

namespace zorp {
namespace {

constexpr int kHeroSpeed = 30;
constexpr int kDebugHeroSpeed = 100;
constexpr float kHeroAttackTime = 0.5f;
constexpr int kHeroOrder = 10;
constexpr float kRoomScale = 4;

/// A unit type that has its own name, and perhaps its own frame, whatever the caller says.
struct Identity {
    UnitType type;
    std::string_view name;
    // Empty means that the caller's frame is kept.
    std::string_view frame;
};

constexpr Identity kIdentities[] = {
    {UnitType::John, "john", "john_idle_front_0.png"},
    {UnitType::JohnArmed, "john", "john_idle_front_0.png"},
    {UnitType::SwordMan, "sword man"},
    {UnitType::Archer, "archer"},
    {UnitType::Wizard, "wizard"},
    {UnitType::HammerMan, "hammer man"},
    {UnitType::Nurse, "nurse", "girl_idle_front_0.png"},
    {UnitType::Slime, "slime", "slime0.png"},
    {UnitType::Wolf, "wolf", "wolf_idle_front_0.png"},
    {UnitType::Santa, "santa", "santa_idle_front_0.png"},
    {UnitType::Fairy, "fairy", "elf0.png"},
    {UnitType::QuestBoy, "quest boy", "questBoy.png"},
    {UnitType::QuestGirl, "quest girl", "questGirl.png"},
    {UnitType::Skull, "skull", "skull_front_0.png"},
};

EnemyBase* makeHero() {
    EnemyBase* hero = EnemyBase::createFigure(UnitType::Hero, "adin", "adin_idle_front_0.png");
    hero->m_speed = game().m_debugPowerMode ? kDebugHeroSpeed : kHeroSpeed;
    hero->m_dashUnlocked = isQuestDone(story::kDash);
    hero->m_chargeUnlocked = isQuestDone(story::kChargedShot);
    hero->m_attackDuration = kHeroAttackTime;
    return hero;
}

} // namespace

EnemyBase* HelloWorld::createUnit(UnitType type, bool isEnemy, Vec2 position, int level, std::string name,
                                  float scaleX, std::string frame) {
    if (const auto* own = std::ranges::find(kIdentities, type, &Identity::type);
        own != std::end(kIdentities)) {
        // The name has to be settled here, since the stats below are looked up by it. An Archer
        // becomes "archer" but keeps the caller's frame; a Nurse gets both from the table.
        name = own->name;
        if (!own->frame.empty())
            frame = own->frame;
    }
    EnemyBase* unit = EnemyBase::createFigure(type, name, frame);
    unit->m_hp = unit->m_maxHp = getUnitMaxHP(name, level);
    unit->m_speed = getUnitSP(name) / 2;
    unit->m_ap = getUnitAP(name, level);
    unit->m_dp = getUnitDP(name, level);
    unit->m_expReward = toInt(cellOf(m_unitStat, name, "exp"));
    unit->m_coinReward = toInt(cellOf(m_unitStat, name, "coin"));
    unit->m_enemySide = isEnemy;
    unit->setScaleX(scaleX);

    unit->placeAt(position);
    m_batchNode->addChild(unit);
    unit->setWeapon();
    // Reads m_enemySide, so it has to come after that is set.
    enlist(unit);
    return unit;
}

EnemyBase* HelloWorld::addNPC(Vec2 position, const std::string& name) {
    EnemyBase* character = createUnit(UnitType::Npc, false, position, 0, name, 1);
    // createUnit has just enlisted the character as an ally and a moving unit; this undoes it, and
    // m_npcs keeps track of the character instead.
    forgetUnit(character);
    m_npcs.push_back(character);
    character->setZOrder(depthOfFeet(character));
    updateNPCQuestState(character);
    return character;
}

void HelloWorld::setPlayer(Vec2 position) {
    // A second call changes nothing, counters included.
    if (m_player)
        return;
    m_runCoins = game().getCoin();
    m_runStars = 0;
    m_pieceCount = 0;
    m_invincibleTime = 0;
    m_stageOver = false;

    EnemyBase* hero = makeHero();
    m_player = hero;
    m_allies.push_back(hero);
    hero->placeAt(position);
    m_batchNode->addChild(hero, kHeroOrder);
    updatePlayerStat();

    // With no health saved, the hero starts at his maximum.
    setHeroHp(store().getInt(key::kHealth, hero->m_maxHp));
    game().getHudLayer()->refreshExp();

    // The ground that the hero arrives on is the ground that can be walked in this room.
    m_wayTileSet = 1;
    // isWay reads m_wayTileSet, so set 1 has to be in place before the question. Arriving on tile
    // 49 keeps it; tile 39, or one that is in neither set, switches the room to set 0.
    if (!isWay(getTileAtPosition(position, LayerTag::Stage, m_tileMap)))
        m_wayTileSet = 0;

    setAnchor({0, 0});
    setScale(kRoomScale);
    if (const TileLayer* unitLayer = m_tileMap->layer("unit"))
        m_batchNode->setZOrder(unitLayer->zOrder());
    setViewPointCenter(position, true);

    if (m_currentRoom != room::kAfterlife)
        updatePet();
}

void HelloWorld::createTrap(EnemyBase* trap, Vec2 position) {
    // Other kinds of trap stay out of m_movingUnits.
    if (trap->m_unitType == UnitType::SpikeWall || trap->m_unitType == UnitType::FlyingKnife)
        m_movingUnits.push_back(trap);
    trap->placeAt(position);
    // With a hero maximum of 100 the trap attacks with 25.
    trap->m_ap = getHeroMaxHP() / 4;
    m_batchNode->addChild(trap, kFloorDepth);
    m_enemies.push_back(trap);
}

void HelloWorld::enlist(EnemyBase* unit) {
    (unit->m_enemySide ? m_enemies : m_allies).push_back(unit);
    m_movingUnits.push_back(unit);
}

void HelloWorld::removeUnit(Movable* unit) {
    forgetUnit(unit);
    spriteMoveDone(unit->m_weaponSprite);
    unit->removeFromParent();
}

void HelloWorld::loseHomingOn(const Movable* unit) {
    // The shots stay in m_homingShots, only without a target.
    for (Movable* shot : m_homingShots)
        if (shot->m_target == unit)
            shot->m_target = nullptr;
}

void HelloWorld::forgetUnit(const Node* unit) {
    // A unit need not be in all of these lists. There are two loops because one braced list can
    // hold pointers to just one type.
    for (auto* list : {&m_allies, &m_enemies, &m_flyingUnits, &m_turrets, &m_destructables})
        removeFrom(*list, unit);
    for (auto* list : {&m_movingUnits, &m_unitsInWater, &m_homingShots, &m_straightShots})
        removeFrom(*list, unit);
}

} // namespace zorp

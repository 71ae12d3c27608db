/*
 * Builds the scene for a game mode: a backdrop, the world and the HUD over it. scene() creates the
 * world, whose init prepares what a room needs, and then setEntireMap, setBossMap or moveInTheMap
 * fills in the map. Each of these reports failure with false, and fallBackToVillage then moves the
 * save to the village and builds the scene again. The world joins the scene before its map is set
 * up, because the map code reaches for its parent.
 */
#include "game/arena/Colosseum.h"
#include "game/core/GameManager.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/HelloWorld.h"
#include "game/stage/PlayMaps.h"

namespace zorp {
namespace {

constexpr std::string_view kBackdrop = "grayLayer";
constexpr int kHudOrder = 10;
/// A world and its HUD share a random tag, which tells one scene from the next in a dump of the tree.
constexpr int kSceneTags = 50;
constexpr float kCameraPull = 0.1f;
/// The deep dungeon's top door has no room behind it, on purpose: it is the short way back to the village.
constexpr std::string_view kAboveDeepDungeon = "3_2_5";

// An empty result stands for no map: loadPlayMap answers it with null, and scene() then falls back
// to the village.
std::string mapFileOf(GameMode mode, std::string_view room) {
    switch (mode) {
    case GameMode::Arena: return "stage_colosseum.tmx";
    case GameMode::Opening: return "dragonSleep.tmx";
    case GameMode::Title: return "title.tmx";
    case GameMode::Play:
        if (room == room::kAfterlife)
            return "purgatory.tmx";
        if (room == kAboveDeepDungeon)
            return "";
        // The name comes from the save, and only a room's may become part of a path.
        return RoomId::parse(room) ? fmt::format("stage{}.tmx", room) : "";
    default: return "";
    }
}

// The second attempt cannot loop: with the village as save point, a failed load leaves
// m_currentRoom at the village, so scene() passes true and the game quits. Clearing the credits
// mode and the pending walk keeps that attempt on the plain path through setEntireMap.
Scene* fallBackToVillage(bool villageFailed) {
    if (villageFailed) {
        constexpr auto kReason =
            "The village's map cannot be loaded: the game's files are damaged or incomplete.";
        log::error(kReason);
        director().quit(1, kReason);
        return make<Scene>();
    }
    store().setString(key::kSavePoint, room::kVillage);
    store().flush();
    game().m_nextGameMode = GameMode::Play;
    game().m_mapWalkPending = false;
    return HelloWorld::scene(GameMode::Play, false);
}

} // namespace

Scene* HelloWorld::scene(GameMode mode, bool isBoss) {
    game().clearHeldButtons();
    // Set before create(), because init reads the mode to decide whether to settle an unfinished
    // death.
    game().m_gameMode = mode;

    auto* scene = make<Scene>();
    scene->add<ColorLayer>(Color::grey(156))->setName(kBackdrop);
    HelloWorld* world = scene->addChild(create());
    HudLayer* hud = scene->addChild(HudLayer::create(), kHudOrder);
    // stageOpening asks the game for the HUD, so it must be known before a map is set up.
    game().setHudLayer(hud);
    world->m_isBossStage = isBoss;
    world->setTag(randomBelow(kSceneTags));
    hud->setTag(world->tag());
    world->m_gameMode = mode;

    if (game().m_nextGameMode == GameMode::Credits) {
        if (!world->setEntireMap(mode))
            return fallBackToVillage(false);
        hud->showCredit();
        return scene;
    }
    hud->addListener();
    if (game().m_mapWalkPending) {
        hud->m_isBusy = true;
        return world->moveInTheMap() ? scene : fallBackToVillage(false);
    }
    if (isBoss)
        return world->setBossMap(mode) ? scene : fallBackToVillage(false);
    return world->setEntireMap(mode) ? scene : fallBackToVillage(world->m_currentRoom == room::kVillage);
}

HelloWorld* HelloWorld::create() {
    return makeAndInit<HelloWorld>();
}

bool HelloWorld::init() {
    m_winSize = director().winSize();
    m_halfWinSize = m_winSize * 0.5f;
    game().m_stageReady = true;
    game().setCurrentStageLayer(this);
    loadUnitSheet();
    if (game().m_gameMode == GameMode::Play)
        settleUnfinishedDeath();

    m_batchNode = add<SpriteBatch>();
    // setEntireMap hangs the afterlife's map from m_gridNode, so the node must exist by then. The
    // save is asked because m_currentRoom is not filled in until later.
    if (savePoint() == room::kAfterlife) {
        m_gridNode = add<GridNode>();
        m_gridBatchNode = m_gridNode->add<SpriteBatch>();
    }
    fillLabelPool();
    resetDailyQuest(false);
    store().setString(key::heroName(0), "adin");
    return true;
}

bool HelloWorld::setEntireMap(GameMode mode) {
    const bool credits = game().m_nextGameMode == GameMode::Credits;
    if (mode == GameMode::Play && !credits)
        m_currentRoom = savePoint();
    TileMap* map = loadPlayMap(credits ? "springMountain.tmx" : mapFileOf(mode, m_currentRoom));
    if (!map)
        return false;
    // enterArena copies this pointer, so it is set ahead of setStage, which sets it again.
    m_tileMap = map;

    const bool afterlife = m_currentRoom == room::kAfterlife;
    if (afterlife)
        enterAfterlife();
    if (mode == GameMode::Arena && !credits)
        enterArena();
    setLayerTag(map);
    setStage(map);
    (afterlife ? static_cast<Node*>(m_gridNode) : this)->addChild(map);

    // setStage has made sure of a hero by now, so both branches can use m_player.
    if (mode == GameMode::Opening) {
        stageOpening();
    } else if (mode == GameMode::Title) {
        setScale(kOverviewScale);
        m_player->setPosition(kOverviewCentre);
        hideHero();
    }
    return true;
}

void HelloWorld::enterAfterlife() {
    parent()->removeChild(kBackdrop);
    // Order -1 puts the black behind the world, which is already in the scene.
    parent()->addChild(make<ColorLayer>(kBlack), -1);
    schedule(&HelloWorld::purgatoryUpdate, 0.1f);
}

void HelloWorld::enterArena() {
    store().setInt(key::kHealth, getHeroMaxHP());
    m_colosseum = addChild(Colosseum::create());
    m_colosseum->m_batchNode = m_batchNode;
    m_colosseum->m_tileMap = m_tileMap;
}

void HelloWorld::stageOpening() {
    game().getHudLayer()->showIntro();
    m_player->setPosition({128, 161});
    hideHero();
    // Though hidden, the hero travels from y 161 down to y 65 in 46 seconds.
    m_player->runAction(moveBy(46, {0, -96}));

    const auto addDragonPart = [this](std::string_view frame) {
        auto* part = m_batchNode->add<Sprite>(frame);
        part->setAnchor({0.5f, 0});
        part->setPosition({128, 32});
        return part;
    };
    addDragonPart("dragonBody.png");
    addDragonPart("redDragonWing.png");
    GameManager::runAnimation(addDragonPart("redDragonHead0.png"), "red_dragon_head", true);
    playSound(SoundId::FieldMusic);
}

void HelloWorld::hideHero() {
    m_player->setVisible(false);
    if (Sprite* weapon = m_player->m_weaponSprite)
        weapon->setVisible(false);
}

void HelloWorld::setViewPointCenter(Vec2 point, bool immediate) {
    // Near the middle of the console's screen, wherever the window puts the console.
    const Vec2 middleOfView =
        designArea().origin() + Vec2{kDesignSize.width / 2, kDesignSize.height * 0.75f - 30};
    const Vec2 target = middleOfView - Vec2(std::trunc(scale() * point.x), std::trunc(scale() * point.y));
    // Eased, the view covers a tenth of the way left on each call: 100 points off becomes 90, then
    // 81.
    setPosition(immediate ? target : target * kCameraPull + position() * (1 - kCameraPull));
}

// Rows count from the top while y points up. floor keeps a point just left of the map in column
// -1, where a bare cast would round it into column 0.
Cell HelloWorld::getCoordinateFromPosition(Vec2 point) const {
    const auto top = static_cast<float>(m_tileMap->rows() * kTileSize);
    return {static_cast<int>(std::floor(point.x / kTileSize)),
            static_cast<int>(std::floor((top - point.y) / kTileSize))};
}

// Gives the middle of the cell. Row 0 is the highest, and the last row, rows - 1, rests on the
// map's bottom edge.
Vec2 HelloWorld::getPositionFromTileCoordinate(int x, int y) const {
    return {x * kTileSize + kTileSize / 2, (m_tileMap->rows() - y - 1) * kTileSize + kTileSize / 2};
}

} // namespace zorp

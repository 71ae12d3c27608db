/*
 * Makes a loaded map into a playable room. setLayerTag runs first and lifts the roofs out;
 * setStage then takes the layers, lets RoomBuilder fill the room and starts the frame updates. The
 * story hooks, the move of a revived hero and the music come after that, since they need the
 * obstacles, the hero and the check point to be there. The dice run on the day's seed while the
 * room is built and get a new one from the clock before play goes on.
 */
#include "game/arena/ServerManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/Progress.h"
#include "game/core/SaveKeys.h"
#include "game/hud/HudLayer.h"
#include "game/stage/Depth.h"
#include "game/stage/PlayMaps.h"
#include "game/stage/RoomBuilder.h"
#include "game/stage/Tiles.h"

namespace zorp {
namespace {

constexpr std::pair<std::string_view, LayerTag> kLayerTags[] = {
    {"unit", LayerTag::Unit},
    {"stage", LayerTag::Stage},
    {"stage_high", LayerTag::StageHigh},
    {"deco", LayerTag::Deco},
};

constexpr Cell kDefaultHeroCell{8, 9};
constexpr RoomId kBlockedPassRoom{0, 2, 0};
constexpr Cell kBlockedPassCells[] = {{2, 5}, {3, 5}, {4, 5}};
constexpr float kTurretDelay = 2;
constexpr int kVisitsBetweenReviewPrompts = 3;
constexpr int kDiskTimerOrder = 9999;
constexpr float kWelcomeSeconds = 2;
/// Where the character and the hero stand when they meet again in the first room.
constexpr Cell kReunionCharacterCell{14, 8};
constexpr Cell kReunionHeroCell{5, 8};

// addDecoBlock names its blocks this way so that runStoryHooks can find one by its cell: (2, 5) is
// "deco_2_5".
std::string obstacleName(Cell cell) {
    return fmt::format("deco_{}_{}", cell.x, cell.y);
}

/// The saved state counts visits down to the next question; a negative one means never again. Without a store
/// page there is nowhere to review the game, so nothing is asked or counted.
void askForReviewWhenDue() {
    if (game().m_settings.storeUrl.empty())
        return;
    const int state = store().getInt(key::kReviewState);
    if (state == 0)
        game().getHudLayer()->showAskReview();
    // After a question the count goes back to 3, so three visits pass in silence and the fourth
    // asks again.
    if (state >= 0)
        store().setInt(key::kReviewState, state == 0 ? kVisitsBetweenReviewPrompts : state - 1);
    log::info("review state {}", state);
}

} // namespace

void HelloWorld::setLayerTag(TileMap* map) {
    for (const auto& [name, tag] : kLayerTags)
        if (TileLayer* layer = map->layer(name))
            layer->setTag(toInt(tag));

    // Roofs leave the map, so that they can be drawn over the actors.
    if (TileLayer* cover = map->layer("stage_cover")) {
        cover->detach();
        // Off the map, the roofs would lose the map's own offset, so it is added in.
        cover->setPosition(cover->position() + map->position());
        m_coverLayer = addChild(cover, kRoofOrder);
    }
}

void HelloWorld::setStage(TileMap* map) {
    m_tileMap = map;
    m_stageLayer = map->layer("stage");
    m_highLayer = map->layer("stage_high");
    m_decoLayer = map->layer("deco");

    RoomBuilder builder(*this, *map);
    builder.build();
    scheduleFrame();
    m_shotPowerBonus = 0;
    // A hero placed earlier stays put; the default cell serves a room that gave none.
    if (!m_player)
        setPlayer(getPositionFromTileCoordinate(kDefaultHeroCell.x, kDefaultHeroCell.y));

    const RoomId room = RoomId::of(m_currentRoom);
    const bool credits = game().m_nextGameMode == GameMode::Credits;
    if (credits)
        hideHero();
    if (!m_walkInMode)
        runStoryHooks(room);
    m_snowEnabled = !room.isDungeon() && !credits && m_currentRoom != room::kAfterlife;

    const Vec2 checkPoint = getPositionFromTileCoordinate(builder.checkPoint().x, builder.checkPoint().y);
    // The flag is cleared as it is read, so one revival moves the hero once.
    if (std::exchange(game().m_reviveAtCheckPoint, false))
        m_player->placeAt(checkPoint);
    playRoomMusic(room);

    // Leaves the day's seed behind, or the throws from here on would repeat on each visit that
    // day.
    seedRandom(static_cast<long>(leagueClient().getCurrentTime()));
    game().m_arriveAtSavePoint = false;
    if (m_currentRoom == room::kVillage && !m_walkInMode)
        welcomeToVillage(checkPoint);
}

Sprite* HelloWorld::addSprite(std::string_view frame, Vec2 position) {
    Sprite* sprite = m_batchNode->addChild(make<Sprite>(frame), depthAt(position.y));
    sprite->setPosition(position);
    return sprite;
}

// Needs a deco layer, since the cell is marked solid there.
Movable* HelloWorld::addDecoBlock(Cell cell, Vec2 position, std::string_view frame) {
    auto* obstacle = make<Movable>();
    obstacle->setPicture(frame);
    obstacle->setPosition(position);
    obstacle->setName(obstacleName(cell));
    m_decoLayer->setTile(cell, tile::kObstacle);
    // Sorted by its foot, less two points, and not by its middle. The picture and position must be
    // set by then for the box to be right.
    return m_batchNode->addChild(obstacle, depthAt(obstacle->boundingBox().bottom() - 2));
}

void HelloWorld::scheduleFrame() {
    schedule(&HelloWorld::gravityUpdate);
    schedule(&HelloWorld::gravityUpdateForCoins);
    schedule(&HelloWorld::gravityUpdateForStraight);
    schedule(&HelloWorld::gravityUpdateForCustomMoving);
    schedule(&HelloWorld::gravityUpdateForFlyingOrSwimingEnemies);
    schedule(&HelloWorld::bubbleUpdate);
    schedule(&HelloWorld::makeSomeBubbles, 0.1f);
    // Asked once, so turrets have to be queued before the frame updates are scheduled.
    if (!m_queuedTurrets.empty())
        scheduleOnce(&HelloWorld::loadEnemies, kTurretDelay);
}

void HelloWorld::runStoryHooks(RoomId room) {
    // Once the quest is done, the three cells lose both their solid tile and the block drawn
    // there; clearing one alone would leave an unseen wall or a block to walk through.
    if (room == kBlockedPassRoom && m_decoLayer && isQuestDone(story::kBlockedPass)) {
        for (const Cell cell : kBlockedPassCells) {
            m_decoLayer->setTile(cell, tile::kEmpty);
            m_batchNode->removeChild(obstacleName(cell));
        }
    }
    // With nobody to talk to, either scene would hold the hero for good.
    if (m_currentRoom != room::kStart || !m_currentNpc)
        return;
    // The reunion is checked first, so it wins even if the opening was never marked done.
    if (isQuestDone(story::kFairysSecret))
        stageReunion();
    else if (!isQuestDone(story::kOpening) && currentQuest() < 0)
        stageOpeningWalk();
}

void HelloWorld::stageOpeningWalk() {
    constexpr Vec2 kAlongTheRoad{-128, 0};
    constexpr Vec2 kUpToTheFairy{0, 16};
    // A hero who turned the fairy down may come back by another door, from which this leads off the map.
    const Vec2 end = m_player->position() + kAlongTheRoad + kUpToTheFairy;
    // The walk adds up to 128 left and 16 up, and its last cell is tested. A hero coming in from
    // the right skips the test.
    if (spawnSide() != Direction::Right && isWall(getCoordinateFromPosition(end)))
        return;

    m_eventRunning = true;
    schedule(&HelloWorld::eventUpdate);
    EnemyBase* hero = m_player;
    // clang-format off
    hero->runAction(sequence(
        call([this, hero] { startCameraFollowNPCForEvent(hero); }),
        call([hero] { headingLeft(hero); }), moveBy(2.4f, kAlongTheRoad),
        call([hero] { headingUp(hero); }), moveBy(0.3f, kUpToTheFairy),
        call([this] { eventDone(); }),
        call([this] { startNPCEvent(); })));
    // clang-format on
}

// runStoryHooks has made sure of m_currentNpc, which is used here unchecked.
void HelloWorld::stageReunion() {
    m_eventRunning = true;
    schedule(&HelloWorld::eventUpdate);
    m_currentNpc->setPosition(
        getPositionFromTileCoordinate(kReunionCharacterCell.x, kReunionCharacterCell.y));
    m_player->setPosition(getPositionFromTileCoordinate(kReunionHeroCell.x, kReunionHeroCell.y));
    m_cameraOffset = {0, -16};
    m_player->m_velocity = {0, -1};
    m_player->runAction(call([this] {
        startCameraFollowNPCForEvent(m_player);
        startNPCEvent();
    }));
}

// A dungeon keeps its own music even with characters in it; elsewhere a single one is enough for
// town music and sunbeams.
void HelloWorld::playRoomMusic(RoomId room) {
    if (room.isDungeon()) {
        playSound(SoundId::DungeonMusic);
    } else if (m_npcs.empty()) {
        playSound(SoundId::FieldMusic);
    } else {
        playSound(SoundId::TownMusic);
        addSunbeams();
    }
}

void HelloWorld::welcomeToVillage(Vec2 checkPoint) {
    game().getHudLayer()->showInstanceMessage(textOf("village hill started"), kWelcomeSeconds);

    Label* diskTimer =
        addChild(make<Label>("00:00", GameManager::getFont(FontKind::Visitor), 10), kDiskTimerOrder);
    diskTimer->setName("diskTimer");
    diskTimer->setScale(0.7f);
    diskTimer->setTextColor(Color::grey(45));
    diskTimer->setPosition(checkPoint + Vec2{0, 36});
    schedule(&HelloWorld::villageEffect, 1);
    // Called once by hand, so the effect need not wait for the first scheduled second.
    villageEffect(0);

    askForReviewWhenDue();
}

} // namespace zorp

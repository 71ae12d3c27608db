/*
 * Checks how rooms are put side by side, joined by passages and furnished, mostly on maps made
 * cell by cell so that the expected tiles can be written out. Placing and carving change the stage
 * layers of both neighbours, and tilesOf reads a window of a layer back for comparison. The last
 * test builds whole scenes instead and looks at what a new scene keeps of the run.
 */
#include "game/stage/dormant/OldStageTest.h"
#include "game/stage/dormant/Passages.h"

namespace zorp {
namespace {

using testing::ElementsAre;
using RoomPlacementTest = OldStageTest;
using Tiles = std::vector<std::vector<int>>;

// The result is indexed by row and then column, from the top, so an expected value looks like the
// map itself.
Tiles tilesOf(const TileMap* map, Cell topLeft, int columns, int rows) {
    Tiles tiles(rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            tiles[y].push_back(map->layer("stage")->tileAt({topLeft.x + x, topLeft.y + y}));
    return tiles;
}

TEST_F(RoomPlacementTest, RoomsTakeTheFreeSidesUntilThereIsNone) {
    enterField();
    // Several seeds, because the side is drawn at random and each order of sides has to work.
    for (int seed = 0; seed < 20; ++seed) {
        seedRandom(seed);
        TileMap* centre = makeCave(32);
        world().m_placedMaps = {centre};
        for (int side = 0; side < 4; ++side) {
            TileMap* room = makeCave();
            ASSERT_EQ(world().findDirectionAndPlaceTheMap(centre, room), room);
            EXPECT_EQ(room->parent(), &world());
            const Rect shared = HelloWorld::intersection(centre->boundingBox(), room->boundingBox());
            // The rooms touch without overlapping, and the new one lies with its full side of 16 *
            // 16 = 256 against the centre.
            EXPECT_EQ(std::min(shared.width, shared.height), 0);
            EXPECT_EQ(std::max(shared.width, shared.height), 256);
            // A quarter of the way from the shared edge to the room's centre is 32 points in. That
            // is inside the rim of 48 points, so an empty tile there proves that the passage was
            // dug.
            EXPECT_EQ(world().getTileAtPosition(shared.centre() +
                                                    (room->boundingBox().centre() - shared.centre()) / 4,
                                                LayerTag::Stage, room),
                      0);
        }
        EXPECT_EQ(world().findDirectionAndPlaceTheMap(centre, makeCave()), nullptr);
    }
}

TEST_F(RoomPlacementTest, APassageIsLinedOnBothSidesOfTheSharedEdge) {
    enterField();
    for (const bool firstIsNew : {false, true}) {
        TileMap *left = makeCave(), *right = makeCave();
        // Raised by two cells, so row 5 on the left lies beside row 7 on the right. Which of the
        // two rooms is passed first must make no difference to the tiles.
        right->setPosition({256, 32});
        firstIsNew ? carvePassage(*right, *left, Direction::Left)
                   : carvePassage(*left, *right, Direction::Right);
        EXPECT_EQ(tilesOf(left, {13, 5}, 3, 4), (Tiles{{38, 69, 70}, {0, 0, 0}, {0, 0, 0}, {38, 5, 6}}));
        EXPECT_EQ(tilesOf(right, {0, 7}, 3, 4), (Tiles{{70, 71, 38}, {0, 0, 0}, {0, 0, 0}, {6, 7, 38}}));

        TileMap *lower = makeCave(), *upper = makeCave();
        upper->setPosition({0, 256});
        firstIsNew ? carvePassage(*upper, *lower, Direction::Down)
                   : carvePassage(*lower, *upper, Direction::Up);
        EXPECT_EQ(tilesOf(upper, {6, 13}, 4, 3), (Tiles{{38, 0, 0, 38}, {7, 0, 0, 5}, {39, 130, 0, 37}}));
        EXPECT_EQ(tilesOf(lower, {6, 0}, 4, 3), (Tiles{{39, 130, 0, 37}, {71, 0, 0, 69}, {38, 0, 0, 38}}));
        // Below the opening a ledge follows in every third row, 6, 9 and 12, down to the floor in
        // row 13.
        EXPECT_EQ(tilesOf(lower, {8, 3}, 1, 11),
                  (Tiles{{0}, {0}, {0}, {130}, {0}, {0}, {130}, {0}, {0}, {130}, {38}}));
    }
}

TEST_F(RoomPlacementTest, SolidRockIsDugToItsRimAndHidesNoKey) {
    enterField();
    const auto solid = [](Cell) { return kRock; };
    TileMap *lower = makeMap(8, 8, solid), *upper = makeMap(8, 8, solid);
    upper->setPosition({0, 128});
    carvePassage(*lower, *upper, Direction::Up);
    // With no open space to meet, the digging stops one cell short of the far rim: row 0 stays
    // rock and row 1 is open.
    EXPECT_EQ(tilesOf(upper, {3, 0}, 2, 2), (Tiles{{38, 38}, {0, 0}}));
    EXPECT_EQ(tilesOf(lower, {3, 7}, 2, 1), (Tiles{{0, 0}}));

    // Without an open cell the search for places has to end with nothing laid, in tiny rooms as
    // well.
    for (const int side : {2, 6, 20})
        world().addEnemiesToMap(makeMap(side, side, solid), 0, true);
    EXPECT_TRUE(world().m_pickups.empty());
    EXPECT_TRUE(world().m_destructables.empty());
}

TEST_F(RoomPlacementTest, ARoomGetsOneKeyAndPropsOfEveryKind) {
    enterField();
    TileMap* map = makeMap(60, 60, [](Cell cell) { return cell == Cell{10, 5} ? kWay : 0; });
    map->setPosition({1000, 0});
    world().addEnemiesToMap(map, 0, true);

    ASSERT_EQ(world().m_pickups.size(), 1u);
    EXPECT_EQ(world().m_pickups[0]->m_unitType, PickupType::Key);
    // The key goes to the only way tile. The map starts at x 1000 and is 960 high, so the top left
    // corner of cell 10, 5 is 1000 + 160 and 960 - 80.
    EXPECT_EQ(world().m_pickups[0]->position(), Vec2(1160, 880));
    std::map<int, int> countByHp;
    for (const EnemyBase* prop : world().m_destructables) {
        ++countByHp[prop->m_hp];
        // A reward of 15 or more goes with 150 hit points and with no other kind.
        EXPECT_EQ(prop->m_coinReward >= 15, prop->m_hp == 150);
        EXPECT_EQ(prop->picture().name, fmt::format("destructable{}.png", prop->m_variant));
        EXPECT_TRUE(map->boundingBox().contains(prop->position()));
    }
    EXPECT_EQ(countByHp[150], 2);
    EXPECT_GT(countByHp[50], 20);
    EXPECT_EQ(countByHp[5] + countByHp[50], 238);
}

TEST_F(RoomPlacementTest, RockIsGivenItsEdgesAndAnEmptyRoomItsLedges) {
    enterField();
    for (const auto& [set, way] : {std::pair{0, 40}, {1, kWay}}) {
        world().m_wayTileSet = set;
        TileMap* map = makeMap(9, 9, [way = way](Cell cell) {
            return (cell.x >= 2 && cell.x <= 4 && cell.y >= 2 && cell.y <= 4) || cell == Cell{6, 6} ? 1 : way;
        });
        world().fixStageLayerFourTiles(map);
        // The block goes in as nine equal tiles, and each comes out by its place in the block,
        // with kRock in the middle. The single cell has no such place and stays 1.
        EXPECT_EQ(tilesOf(map, {2, 2}, 3, 3), (Tiles{{5, 6, 7}, {37, 38, 39}, {69, 70, 71}}));
        EXPECT_EQ(map->layer("stage")->tileAt({6, 6}), 1);
    }

    TileMap* empty = makeMap(16, 17, [](Cell) { return 0; });
    seedRandom(1);
    HelloWorld::setEmptyMap(empty);
    std::multiset<int> laid;
    for (const auto& row : tilesOf(empty, {3, 4}, 10, 10))
        laid.insert(row.begin(), row.end());
    // Erasing by value drops every empty cell at once. The multiset ignores where the ledges lie,
    // so only their kinds and numbers are compared.
    laid.erase(0);
    EXPECT_THAT(laid, ElementsAre(34, 34, 130, 130));

    world().addDirtToTile(empty, {1, 16});
    wait(0.9);
    ASSERT_EQ(spritesOf("dirt").size(), 4u);
    // Cell 1, 16 is in the bottom row and covers x 16 to 32. The pieces fly apart, the first to 4
    // points left of it and the last to 4 points right.
    EXPECT_THAT(spritesOf("dirt")[0]->position(), IsNear(Vec2(12, 2), 0.5));
    EXPECT_THAT(spritesOf("dirt")[3]->position(), IsNear(Vec2(36, 18), 0.5));
    wait(0.3);
    EXPECT_TRUE(spritesOf("dirt").empty());
}

TEST_F(RoomPlacementTest, TheBossFlagBuildsTheHallAndTheLobbyStartsARunAfresh) {
    enterField();
    for (const GameMode kind : {GameMode::Play, GameMode::Restart}) {
        world().addWeapon(3);
        game().m_runKills = 9;
        game().m_runTimeLeft = 50;
        director().replaceScene(HelloWorld::scene(kind, true));
        wait(kCurtainSeconds);
        EXPECT_EQ(world().childByTag(1), world().m_tileMap);
        // The hall ends at x 256: a rectangle reaching one point into it is refused, one that only
        // touches the edge is free.
        EXPECT_FALSE(world().isRoomEmpty({255, 0, 16, 16}));
        EXPECT_TRUE(world().isRoomEmpty({256, 0, 16, 16}));

        const bool lobby = kind == GameMode::Restart;
        // These values were set before the scene changed. Play carries them over, while Restart
        // empties the weapon slot, clears the kills and refills the time.
        EXPECT_EQ(HelloWorld::getWeaponAtSlot(0), lobby ? -1 : 3);
        EXPECT_EQ(game().m_runKills, lobby ? 0 : 9);
        EXPECT_EQ(game().m_runTimeLeft > 3500, lobby);
    }
    const float start = hero().y();
    hold(Key::Up, 0.7);
    EXPECT_GT(hero().y(), start + 16);
    shot("boss-hall");
}

} // namespace
} // namespace zorp

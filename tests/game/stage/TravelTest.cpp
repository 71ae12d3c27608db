#include "RoomFixture.h"

namespace zorp {
namespace {

using testing::Contains;

constexpr auto kCrossroads = R"(
    ########D#######
    ########.#######
    ########.#######
    ########.#######
    ########.#######
    ########.#######
    ########.#######
    #######S.#######
    D..............D
    ########.#######
    ########.#######
    ########.#######
    ########.#######
    ########.#######
    ########.#######
    ########D#######)";

class Travel : public RoomFixture {
protected:
    bool leaveBy(Key key) {
        return walkUntil(key, [from = Weak(&world())] { return game().getWorld() != from; });
    }
    void show(GameMode mode) {
        director().replaceScene(HelloWorld::scene(mode, false));
        wait(0.1);
    }
    static std::string savedRoom() { return store().getString(key::kSavePoint); }
};

TEST_F(Travel, EachDoorLeadsToItsNeighbourAndTheHeroKeepsHisWounds) {
    const struct {
        Key key;
        int door;
        const char* room;
        Cell arrival;
    } exits[] = {
        {Key::Up, 0, "9_5_6", {8, 14}},
        {Key::Right, 1, "9_6_5", {1, 8}},
        {Key::Down, 2, "9_5_4", {8, 1}},
        {Key::Left, 3, "9_4_5", {14, 8}},
    };
    for (const auto& exit : exits) {
        SCOPED_TRACE(exit.room);
        writeRoom(exit.room, kCrossroads);
        play(kCrossroads);
        hero().setPosition(world().getPositionFromTileCoordinate(8, 8));
        hero().m_hp = 20 + exit.door;

        ASSERT_TRUE(leaveBy(exit.key));
        wait(1);
        EXPECT_EQ(world().m_currentRoom, exit.room);
        EXPECT_EQ(savedRoom(), exit.room);
        EXPECT_EQ(heroCell(), exit.arrival);
        EXPECT_EQ(hero().m_hp, 20 + exit.door);
        EXPECT_EQ(store().getInt("KEY_TRANSPORT_SPWAN_DIRECTION_9_5_5", -1), exit.door);
        EXPECT_FALSE(world().m_walkInMode);
        EXPECT_THAT(world().tag(), testing::AllOf(testing::Ge(0), game().getHudLayer()->tag()));
    }
}

// However the dash turns him, a door takes the hero only when he reaches it.
TEST_F(Travel, ADashFromAnyDoorwayOfTheGameLeavesOnlyByTheDoorItHeadsFor) {
    markQuestDone(story::kDash);
    const std::pair<Key, Direction> dashes[] = {{Key::Up, Direction::Up},
                                                {Key::Right, Direction::Right},
                                                {Key::Down, Direction::Down},
                                                {Key::Left, Direction::Left}};
    const auto enter = [this](const std::string& room) {
        startIn(room, 0);
        // Beyond the reach of the monsters, whose blows would stun him.
        hero().m_invulnerable = true;
    };
    int doorways = 0;
    for (const int area : {0, 1, 3}) {
        for (int column = 0; column < 5; ++column) {
            for (int row = 0; row < 5; ++row) {
                const std::string room = RoomId{area, column, row}.text();
                if (!files().exists(fmt::format("stage{}.tmx", room)))
                    continue;
                enter(room);
                const std::size_t doors = world().m_doors.size();
                for (std::size_t door = 0; door < doors; ++door, ++doorways) {
                    for (const auto& [key, direction] : dashes) {
                        if (savedRoom() != room || world().m_eventRunning)
                            enter(room);
                        const Sprite* doorway = world().m_doors.at(door);
                        const Vec2 at = doorway->position();
                        const auto side = static_cast<Direction>(doorway->tag());
                        hero().setPosition(at - stepOf(side) * kTileSize);
                        hero().m_desiredPosition = hero().position();
                        press(key, 2);
                        // Back at once after leaving, before anything next door can hurt him.
                        waitUntil([&] { return savedRoom() != room; }, 0.5);
                        EXPECT_EQ(savedRoom() != room, direction == side)
                            << room << ", the door at " << at.x << ", " << at.y << ", dashing "
                            << toInt(direction);
                    }
                }
            }
        }
    }
    EXPECT_GT(doorways, 100);
}

TEST_F(Travel, TwoDoorsTouchedAtOnceBuildOneRoom) {
    m_options.addresses.storeUrl = "https://store.example/zorp";
    reopen();
    store().setInt(key::kReviewState, 3);
    writeRoom(room::kVillage, kCrossroads);
    play("###DD\n##.@.", {}, "0_2_1");
    hero().setX(64);
    ASSERT_TRUE(leaveBy(Key::Up));
    EXPECT_EQ(store().getInt(key::kReviewState), 2) << "every visit to the village counts it down";
}

TEST_F(Travel, TheFirstDungeonIsLeftTheWayItWasEntered) {
    writeRoom("1_2_4", kCrossroads);
    writeRoom("3_2_4", kCrossroads);
    launch();
    const auto enterFrom = [this](std::string_view room) {
        game().m_arriveAtSavePoint = true;
        play("####\n##E#\n##.#\n##.#\n##S#", {.unit = {{'E', 121}}}, room);
        world().hitPlayer(hero().m_dp + 7);
        return leaveBy(Key::Up);
    };

    ASSERT_TRUE(enterFrom("0_2_0"));
    EXPECT_EQ(savedRoom(), "3_2_4");

    ASSERT_TRUE(enterFrom("0_2_4"));
    EXPECT_EQ(savedRoom(), "1_2_4");
    EXPECT_EQ(heroCell(), (Cell{8, 1}));
    EXPECT_THAT(sounds(), Contains("zorpvale_dungeon_bgm.wav"));

    EXPECT_EQ(hero().m_hp, hero().m_maxHp - 14) << "both wounds came along";

    world().hitPlayer(hero().m_dp + 7);
    ASSERT_TRUE(leaveBy(Key::Up));
    wait(1);
    EXPECT_EQ(world().m_currentRoom, "0_2_4");
    EXPECT_EQ(hero().m_hp, hero().m_maxHp - 21);
    EXPECT_EQ(heroCell(), (Cell{2, 2})) << "below the entrance, and not back in";
}

TEST_F(Travel, TheAfterlifeIsBlackAndItsPortalOpensAtTheStartsRightDoor) {
    writeRoom("purgatory.tmx", "####\n#.@.");
    writeRoom(room::kStart, kCrossroads);
    store().setInt(key::kSpawnSide, toInt(Direction::Up));
    startIn(room::kAfterlife, 2);
    EXPECT_FALSE(find("grayLayer"));
    EXPECT_EQ(world().m_tileMap->parent(), world().m_gridNode.get());
    EXPECT_NEAR(spritesOf("whiteCircle.png").size(), 40, 4) << "four a tick, each for a second";

    world().goThroughPortal();
    wait(0.1);
    EXPECT_EQ(world().m_currentRoom, room::kStart);
    EXPECT_EQ(heroCell(), (Cell{14, 8}));
}

TEST_F(Travel, JohnsPortalLeadsToTheVillage) {
    writeRoom(room::kVillage, kCrossroads);
    play(kCrossroads, {}, room::kJohn);
    world().goThroughPortal();
    wait(0.1);
    EXPECT_EQ(world().m_currentRoom, room::kVillage);
}

TEST_F(Travel, AnyRoomThatCannotBeLoadedGivesWayToTheVillage) {
    writeRoom(room::kVillage, kCrossroads);
    writeRoom("_colosseum", kCrossroads);
    writeAsset("stage7_7_7.tmx", "<map");
    expectMissing("stage7_7_7.tmx");
    expectMissing("stage8_8_8.tmx");
    for (const auto* room : {"8_8_8", "7_7_7", "_colosseum", "../0_2_2", "", "0_2"}) {
        startIn(room, 0.1);
        EXPECT_EQ(world().m_currentRoom, room::kVillage) << room;
        EXPECT_EQ(world().parent(), director().runningScene()) << room;
        EXPECT_EQ(savedRoom(), room::kVillage) << room;
    }

    play(kCrossroads);
    show(GameMode::Restart);
    EXPECT_EQ(world().m_currentRoom, room::kVillage);
    EXPECT_EQ(game().m_gameMode, GameMode::Play);
}

TEST_F(Travel, ALostCreditsMapDoesNotHauntTheFallback) {
    writeAsset("springMountain.tmx", "");
    expectMissing("springMountain.tmx");
    play(kCrossroads, {}, room::kVillage);
    game().m_nextGameMode = GameMode::Credits;
    show(GameMode::Credits);
    EXPECT_EQ(world().m_currentRoom, room::kVillage);
    EXPECT_FALSE(director().exitStatus());
}

TEST_F(Travel, WithoutTheVillageTheGameEnds) {
    writeAsset("stage0_2_2.tmx", "");
    expectMissing("stage0_2_2.tmx");
    startIn("nowhere", 0.1);
    EXPECT_EQ(director().exitStatus(), 1);
}

TEST_F(Travel, TheOpeningTitleAndCreditsPlayWithoutAHeroInSight) {
    play(kCrossroads);
    show(GameMode::Opening);
    EXPECT_FALSE(hero().isVisible());
    EXPECT_EQ(spritesOf("dragonBody.png").size(), 1u);
    wait(23 - 0.1);
    EXPECT_NEAR(hero().y(), 161 - 48, 0.2);

    show(GameMode::Title);
    EXPECT_FALSE(hero().isVisible() || hero().m_weaponSprite->isVisible());
    EXPECT_FLOAT_EQ(world().scale(), 2.6f);
    EXPECT_EQ(world().m_currentRoom, "");

    game().m_nextGameMode = GameMode::Credits;
    show(GameMode::Credits);
    EXPECT_FALSE(hero().isVisible() || world().m_snowEnabled);
    ASSERT_TRUE(waitUntil([] { return world().m_currentRoom == kRoom; }, 20));
    EXPECT_TRUE(hero().isVisible());
}

TEST_F(Travel, TheArenaIsEnteredAtFullHealth) {
    store().setInt(key::kHealth, 3);
    play(kCrossroads);
    show(GameMode::Arena);
    EXPECT_EQ(hero().m_hp, hero().m_maxHp);
    EXPECT_TRUE(world().m_colosseum);
    EXPECT_EQ(savedRoom(), kRoom);
}

TEST_F(Travel, TheWalkInCrossesOneCellOfTheWorldMapAndThenBuildsTheRoom) {
    const struct {
        const char* room;
        Direction side;
        Vec2 start, end;
        bool fadesIn;
    } walks[] = {
        {"9_1_3", Direction::Up, {88, 192}, {88, 160}, false},
        {"9_1_3", Direction::Right, {136, 160}, {88, 160}, false},
        {"9_1_4", Direction::Up, {88, 192}, {88, 192}, true},
    };
    writeRoom("map9.tmx", "...");
    store().setBool(key::kPetCroOn, true);
    for (const auto& walk : walks) {
        store().setInt(key::kSpawnSide, toInt(walk.side));
        play(kCrossroads, {}, walk.room);
        game().m_mapWalkPending = true;
        show(GameMode::Play);
        const Weak<EnemyBase> figure = world().m_walkInFigure;
        EXPECT_THAT(figure->position(), IsAt(walk.start.x, walk.start.y));
        EXPECT_EQ(figure->opacity() < 255, walk.fadesIn);
        EXPECT_TRUE(world().m_pets.empty());

        wait(1.96);
        EXPECT_THAT(figure->position(), IsAt(walk.end.x, walk.end.y));
        wait(0.2);
        EXPECT_FALSE(figure);
        EXPECT_TRUE(hero().isVisible());
    }
}

// Death, the portals and the fallback all keep the side of the last door, whatever the new room has there.
TEST_F(Travel, TheGamesOwnHomesCanBeEnteredFromAnySide) {
    for (const std::string_view room : {room::kStart, room::kVillage, room::kAfterlife}) {
        for (int side = 0; side <= toInt(Direction::None); ++side) {
            store().setInt(key::kSpawnSide, side);
            startIn(room, 0.1);
            EXPECT_EQ(world().m_currentRoom, room);
            EXPECT_FALSE(world().isWall(heroCell())) << room << " from side " << side;
        }
    }
}

TEST_F(Travel, TheCameraClosesATenthOfTheDistanceEachFrame) {
    play("####\n#.@.");
    EXPECT_THAT(world().position(), IsAt(375 - 4 * 40, 970.5 - 4 * 232));
    world().m_cameraOffset = {25, 0};
    wait(2 * kFrame);
    EXPECT_NEAR(world().x(), 215 - 10 - 9, 0.01);
}

} // namespace
} // namespace zorp

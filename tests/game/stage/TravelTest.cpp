/*
 * Follows the hero from room to room: through doors, dungeon entrances and portals, along the walk
 * on the world map, and into the village when a room cannot be loaded. Most tests draw the rooms
 * on both sides first, then walk with keys or replace the scene. The saved room changes as soon as
 * he leaves, while the new world needs a moment longer, so tests wait before they look at it.
 */
#include "RoomFixture.h"

namespace zorp {
namespace {

using testing::Contains;

// The map has 16 by 16 tiles with a door in the middle of each side, so a hero can arrive from
// anywhere. The line break after the opening bracket does not count as a row.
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
    // The present world is noted before the key goes down. The Weak does not keep it alive, and
    // once it is destroyed it still differs from the new world.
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
    // Doors are numbered clockwise from the top. Up and down change the last number of the room,
    // left and right the middle one, and the hero arrives one cell inside the opposite door.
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
        // A different health for each door shows that the wounds were carried over on this trip
        // and not left from the last.
        hero().m_hp = 20 + exit.door;

        ASSERT_TRUE(leaveBy(exit.key));
        wait(1);
        EXPECT_EQ(world().m_currentRoom, exit.room);
        EXPECT_EQ(savedRoom(), exit.room);
        EXPECT_EQ(heroCell(), exit.arrival);
        EXPECT_EQ(hero().m_hp, 20 + exit.door);
        EXPECT_EQ(store().getInt("KEY_TRANSPORT_SPWAN_DIRECTION_9_5_5", -1), exit.door);
        EXPECT_FALSE(world().m_walkInMode);
        // A bare value inside AllOf means equality: the world and the HUD must share one tag, and
        // it must not be negative.
        EXPECT_THAT(world().tag(), testing::AllOf(testing::Ge(0), game().getHudLayer()->tag()));
    }
}

// Walls stop the hero's feet, and a door takes him only when they step onto it.
TEST_F(Travel, AWalkOrADashAlongTheWallPastADoorwayDoesNotLeaveByIt) {
    markQuestDone(story::kDash);
    writeRoom("9_4_5", kCrossroads);
    play(R"(
        #####
        #.@.#
        #...#
        D...#
        D...#
        #...#
        #####)");
    const Vec2 doorway = world().getPositionFromTileCoordinate(1, 3);
    hero().setPosition(doorway);
    // He goes up into the corner, leans on the left wall, slides down past both doors and dashes
    // back up beside them. Nowhere does he head into a door.
    hold(Key::Up, 1);
    hold(Key::Left, 1);
    hold(Key::Down, 1);
    press(Key::Up, 2);
    wait(0.5);
    EXPECT_EQ(savedRoom(), kRoom);

    // The same doorway does let him out when he walks left, so the door itself works.
    hero().setPosition(doorway);
    ASSERT_TRUE(leaveBy(Key::Left));
    EXPECT_EQ(savedRoom(), "9_4_5");
}

// A door takes the hero only when his feet, which the walls stop, step onto it: however a dash turns him, and
// however close to the doorway he walks or dashes along the wall beside it.
TEST_F(Travel, AWalkOrADashFromAnyDoorwayOfTheGameLeavesOnlyByTheDoorItHeadsFor) {
    markQuestDone(story::kDash);
    // Both arrays are indexed by the value of Direction, so their order must match that enum and
    // each other.
    constexpr Direction kWays[] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};
    constexpr Key kKeys[] = {Key::Up, Key::Right, Key::Down, Key::Left};
    const auto keyOf = [&](Direction way) { return kKeys[toInt(way)]; };
    const auto cellAt = [](Vec2 point) { return world().getCoordinateFromPosition(point); };
    const auto isDoor = [](Vec2 point) {
        return std::ranges::any_of(
            world().m_doors, [&](const Sprite* door) { return (door->position() - point).length() < 1; });
    };
    // One planned attempt. If leaning is set, that key is held before the move; leaves is the
    // outcome expected.
    struct Move {
        Vec2 from;
        /// Held first, against a wall.
        std::optional<Direction> leaning;
        Direction way;
        bool dashes;
        bool leaves;
        std::string what;
    };

    int rooms = 0;
    int moves = 0;
    int alongTheWalls = 0;
    // Tries 25 numbers in each area and skips those for which the game has no map.
    for (const int area : {0, 1, 3}) {
        for (int column = 0; column < 5; ++column) {
            for (int row = 0; row < 5; ++row) {
                const std::string room = RoomId{area, column, row}.text();
                if (!files().exists(fmt::format("stage{}.tmx", room)))
                    continue;
                ++rooms;
                // Every entry builds a new hero, so the invulnerability has to be set again each
                // time.
                const auto enter = [&] {
                    startIn(room, 0);
                    // Beyond the reach of the monsters, whose blows would stun him.
                    hero().m_invulnerable = true;
                };
                enter();

                // The dungeon's mouth is entered from below, like a door at the top of the room.
                std::vector<std::pair<Vec2, Direction>> waysOut;
                // Positions are copied, not sprites, because entering the room again while the
                // plan runs replaces its doors.
                for (const Sprite* door : world().m_doors)
                    waysOut.emplace_back(door->position(), static_cast<Direction>(door->tag()));
                if (const Sprite* mouth = world().m_dungeonEntrance)
                    waysOut.emplace_back(mouth->position(), Direction::Up);
                std::vector<Move> plan;
                for (const auto& [at, side] : waysOut) {
                    const auto what = [&](std::string_view how, Direction way) {
                        return fmt::format("{}, the way out at {}, {}, {} {}", room, at.x, at.y, how,
                                           toInt(way));
                    };
                    // The tile just inside the door: for a left door centred at x = 8 it is 8 + 16
                    // = 24. From here he tries four ways, walking and dashing, and one of the four
                    // leads out.
                    const Vec2 doorway = at - stepOf(side) * kTileSize;
                    for (const Direction way : kWays) {
                        plan.push_back({doorway, {}, way, false, way == side, what("walking", way)});
                        plan.push_back({doorway, {}, way, true, way == side, what("dashing", way)});
                    }
                    // Pressed against the wall beside the doorway, then along it and past the door.
                    for (const int turn : {1, 3}) {
                        // Turning by one or three quarters gives the two directions along the
                        // wall: right and left for a door at the top.
                        const auto aside = static_cast<Direction>((toInt(side) + turn) % 4);
                        const Vec2 wall = at + stepOf(aside) * kTileSize;
                        const Vec2 from = wall - stepOf(side) * kTileSize;
                        // The lean needs solid wall beside the door and a free tile in front of
                        // it. Corners and double doors do not offer that and are passed over.
                        if (isDoor(wall) || !world().isWall(cellAt(wall)) || world().isWall(cellAt(from)))
                            continue;
                        const Direction back = opposite(aside);
                        alongTheWalls += 2;
                        plan.push_back(
                            {from, side, back, false, false, what("walking along the wall", back)});
                        plan.push_back({from, side, back, true, false, what("dashing along the wall", back)});
                    }
                }

                for (const Move& move : plan) {
                    // Loading a room is slow, so it is entered again just when the last move left
                    // it or an event has taken over.
                    if (savedRoom() != room || world().m_eventRunning)
                        enter();
                    // Both fields are set so that the target of the previous move does not carry
                    // over into this one.
                    hero().setPosition(move.from);
                    hero().m_desiredPosition = move.from;
                    if (move.leaning)
                        hold(keyOf(*move.leaning), 0.3);
                    if (move.dashes)
                        press(keyOf(move.way), 2);
                    else
                        hold(keyOf(move.way), 0.6);
                    // Back at once after leaving, before anything next door can hurt him.
                    waitUntil([&] { return savedRoom() != room; }, 0.3);
                    EXPECT_EQ(savedRoom() != room, move.leaves) << move.what;
                }
                moves += static_cast<int>(plan.size());
            }
        }
    }
    // With so much skipped, the loops could pass without having tried anything. These bounds make
    // sure that maps, doors and walls were really found.
    EXPECT_GT(rooms, 50);
    EXPECT_GT(moves, 2000);
    EXPECT_GT(alongTheWalls, 300);
}

TEST_F(Travel, TwoDoorsTouchedAtOnceBuildOneRoom) {
    m_options.addresses.storeUrl = "https://store.example/zorp";
    reopen();
    store().setInt(key::kReviewState, 3);
    writeRoom(room::kVillage, kCrossroads);
    play("###DD\n##.@.", {}, "0_2_1");
    // x = 64 is the border between the tiles of the two doors, columns 3 and 4, so he touches
    // both. Two rooms built would count two visits and leave 1 instead of 2.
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
        // A blow of his defence plus 7 costs exactly 7 health, so the wounds add up to 14 after
        // two entries and 21 after the third blow.
        world().hitPlayer(hero().m_dp + 7);
        return leaveBy(Key::Up);
    };

    // The dungeon's area depends on the room he comes from: the same entrance leads to area 3 from
    // here and to area 1 from 0_2_4.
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
    // The stored side is the top door. The portal must replace it, or he would not arrive at the
    // right one.
    store().setInt(key::kSpawnSide, toInt(Direction::Up));
    startIn(room::kAfterlife, 2);
    EXPECT_FALSE(find("grayLayer"));
    EXPECT_EQ(world().m_tileMap->parent(), world().m_gridNode.get());
    // Ten ticks a second with four circles each make 40 at a time once the first second is over;
    // the tolerance is one tick.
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
    // A map exists under this name, yet it is no ordinary room and must give way as well. The list
    // below also holds a broken file, a path, an empty name and a number that is too short.
    writeRoom("_colosseum", kCrossroads);
    writeAsset("stage7_7_7.tmx", "<map");
    expectMissing("stage7_7_7.tmx");
    expectMissing("stage8_8_8.tmx");
    for (const auto* room : {"8_8_8", "7_7_7", "_colosseum", "../0_2_2", "", "0_2"}) {
        startIn(room, 0.1);
        EXPECT_EQ(world().m_currentRoom, room::kVillage) << room;
        // The world in use must be the one on screen, not a leftover of the failed attempt.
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
    // The credits are still the pending mode when their map fails. The village has to be built as
    // a normal room and the game must keep running.
    game().m_nextGameMode = GameMode::Credits;
    show(GameMode::Credits);
    EXPECT_EQ(world().m_currentRoom, room::kVillage);
    EXPECT_FALSE(director().exitStatus());
}

TEST_F(Travel, WithoutTheVillageTheGameEnds) {
    // An empty file takes away the last resort: with no village to fall back on, the game stops
    // with status 1 and a reason.
    writeAsset("stage0_2_2.tmx", "");
    expectMissing("stage0_2_2.tmx");
    startIn("nowhere", 0.1);
    EXPECT_EQ(director().exitStatus(), 1);
    EXPECT_THAT(director().exitReason(), testing::HasSubstr("The village's map cannot be loaded"));
}

TEST_F(Travel, TheOpeningTitleAndCreditsPlayWithoutAHeroInSight) {
    play(kCrossroads);
    show(GameMode::Opening);
    EXPECT_FALSE(hero().isVisible());
    EXPECT_EQ(spritesOf("dragonBody.png").size(), 1u);
    // show() has already waited 0.1, so this reaches 23 seconds after the scene was set.
    wait(23 - 0.1);
    EXPECT_NEAR(hero().y(), 161 - 48, 0.2);

    show(GameMode::Title);
    EXPECT_FALSE(hero().isVisible() || hero().m_weaponSprite->isVisible());
    EXPECT_FLOAT_EQ(world().scale(), 2.6f);
    EXPECT_EQ(world().m_currentRoom, "");

    game().m_nextGameMode = GameMode::Credits;
    show(GameMode::Credits);
    EXPECT_FALSE(hero().isVisible() || world().m_snowEnabled);
    // The credits end in the saved room, which play() had set at the start.
    ASSERT_TRUE(waitUntil([] { return world().m_currentRoom == kRoom; }, 20));
    EXPECT_TRUE(hero().isVisible());
}

TEST_F(Travel, TheArenaIsEnteredAtFullHealth) {
    store().setInt(key::kHealth, 3);
    play(kCrossroads);
    show(GameMode::Arena);
    EXPECT_EQ(hero().m_hp, hero().m_maxHp);
    EXPECT_TRUE(world().m_colosseum);
    // The arena is not saved as a place, so the room before it is still the one to return to.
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
        // Set after play(), so that the walk belongs to the next scene and not to the entry play()
        // makes itself.
        game().m_mapWalkPending = true;
        show(GameMode::Play);
        const Weak<EnemyBase> figure = world().m_walkInFigure;
        EXPECT_THAT(figure->position(), IsAt(walk.start.x, walk.start.y));
        EXPECT_EQ(figure->opacity() < 255, walk.fadesIn);
        // The room is not built until the walk is over, so the pet that is switched on has to wait
        // too.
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
    // No room is drawn here, so these are the maps that come with the game. Whatever side is
    // stored, None included, he must not end up in a wall.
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
    // The view is four times enlarged: the hero at (40, 232) is brought to (375, 970.5) by moving
    // the world the other way.
    EXPECT_THAT(world().position(), IsAt(375 - 4 * 40, 970.5 - 4 * 232));
    world().m_cameraOffset = {25, 0};
    wait(2 * kFrame);
    // An offset of 25 moves the goal by 25 * 4 = 100. The first frame covers a tenth of it, 10,
    // and the second a tenth of the remaining 90, which is 9.
    EXPECT_NEAR(world().x(), 215 - 10 - 9, 0.01);
}

} // namespace
} // namespace zorp

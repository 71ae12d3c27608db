/*
 * Plays small rooms drawn as text, one character for each cell, and checks what happens as the
 * hero walks, dashes and touches things in them. A test usually builds its room with play(),
 * drives him with simulated keys, and then reads the hero, the world or the store. Where one
 * collision step has to be seen alone, it writes m_desiredPosition and m_velocity itself and calls
 * checkForAndResolveCollisions. A later startIn(kRoom) enters the room again, which shows what
 * outlasts a visit.
 */
#include "RoomFixture.h"

#include "game/core/LanguageManager.h"

namespace zorp {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Walking : public RoomFixture {
protected:
    // Lays the pickup on the hero's own position, so he touches it without taking a step. For a
    // coin the tag is its worth: tag 5 adds 5 to the purse.
    Movable* drop(PickupType type, int tag = 0) {
        Movable* pickup = world().m_batchNode->addChild(Movable::createMovable(type, 1, 0, "coin0.png"));
        pickup->setPosition(hero().position());
        pickup->setTag(tag);
        world().m_pickups.emplace_back(pickup);
        return pickup;
    }
    // The hold is itself the second press, so the pair starts a dash once dashing is learnt, and
    // the key stays down for half a second.
    void doubleTap(Key key) {
        press(key);
        hold(key, 0.5);
    }
    // Asks the collision rule rather than the sprites: true means that the blocker's cell stops
    // the hero now. The answers keep the order of m_blockers.
    static std::vector<bool> blockersInTheWay() {
        std::vector<bool> raised;
        for (const Sprite* blocker : world().m_blockers)
            raised.push_back(world().isWall(world().getCoordinateFromPosition(blocker->position())));
        return raised;
    }
};

TEST_F(Walking, WallsStopTheHerosFeetOnEverySide) {
    play("#####\n#####\n#...#\n#.@.#\n#...#");
    const auto feetAfter = [this](Key key) {
        hold(key, 1);
        return hero().collisionBoundingBox();
    };
    // Cells are 16 points and row 0 has its top at 256, so two wall rows end at 256 - 2 * 16 =
    // 224. The side walls leave 16 to 64 free, and the fifth row ends at 256 - 5 * 16 = 176, where
    // he stops as well.
    EXPECT_NEAR(feetAfter(Key::Up).top(), 224, 0.02);
    EXPECT_NEAR(feetAfter(Key::Right).right(), 64, 0.02);
    EXPECT_NEAR(feetAfter(Key::Down).bottom(), 176, 0.02);
    EXPECT_NEAR(feetAfter(Key::Left).left(), 16, 0.02);
}

TEST_F(Walking, NobodyLeavesARoomThatHasNoWalls) {
    play("...\n..@");
    hold(Key::Left, 1);
    hold(Key::Up, 1);
    // Here the whole picture counts, not just the feet: it is kept one point inside the map, at 0
    // + 1 and 256 - 1.
    EXPECT_NEAR(hero().boundingBox().left(), 1, 0.01);
    EXPECT_NEAR(hero().boundingBox().top(), 255, 0.01);
}

TEST_F(Walking, BridgesAndFlatDecoCarryHimAndObstaclesDoNot) {
    play("#\n#.@=,*o.x", {.deco = {{',', 122}, {'*', 28}, {'o', 92}}, .high = {{'=', 21}, {'x', 22}}});
    hold(Key::Right, 2);
    // He starts in cell 2, crosses the bridge in 3 and the flat deco in 4 and 5, and is stopped by
    // the obstacle in 6.
    EXPECT_EQ(heroCell(), (Cell{5, 1}));
    EXPECT_TRUE(world().isWall({8, 1})) << "not every high tile is a bridge";

    world().m_wayTileSet = 0;
    EXPECT_TRUE(world().isWall({2, 1})) << "the other set's ground is wall";
    EXPECT_FALSE(world().isWall({3, 1}));
    // x 56 is column 56 / 16 = 3 and y 232 is row (256 - 232) / 16 = 1, the bridge. The next line
    // reads left of the map, which gives a tile instead of failing.
    EXPECT_EQ(world().getTileAtPosition({56, 232}, LayerTag::StageHigh, world().m_tileMap), 21);
    EXPECT_EQ(world().getTileAtPosition({-1, 232}, LayerTag::Stage, world().m_tileMap), 5);
}

TEST_F(Walking, ACornerThatIsOnlyGrazedFromBelowDoesNotPushBack) {
    play("#\n##..\n#.@.");
    // The wall cell ends at x = 32. Centred at 30 he is pushed down the full 5 points; at 34 he
    // only grazes the corner and gets the position he wanted.
    for (const auto& [x, pushedDown] : {std::pair{30.0f, 5}, {34.0f, 0}}) {
        // Puts the top of the feet 5 points into the wall row that begins at 224. The feet reach 8
        // points above the picture's bottom, which is therefore at 224 + 5 - 8.
        const float y = 224 + 5 - 8 + hero().height() / 2;
        hero().m_desiredPosition = {x, y};
        hero().m_velocity = {0, 60};
        world().checkForAndResolveCollisions(&hero());
        EXPECT_THAT(hero().position(), IsAt(x, y - pushedDown));
    }
}

TEST_F(Walking, ADashAlongTheSeamOfTwoWallCellsDoesNotPierceThem) {
    markQuestDone(story::kDash);
    play("#....\n#####\n#....\n#....\n#.@..");
    // x = 48 is the seam between columns 2 and 3. The quarter-point starts vary where the steps of
    // the dash fall against a wall only one cell thick, with open floor behind it for a step that
    // got through.
    for (float y = 184; y < 189; y += 0.25f) {
        hero().setPosition({48, y});
        doubleTap(Key::Up);
        wait(0.5);
        ASSERT_LE(hero().collisionBoundingBox().top(), 224.01) << "from " << y;
    }
}

TEST_F(Walking, OnlyAQuickSecondPressOfTheSameWayDashes) {
    const auto dashes = [this](Key first, double pause) {
        play("#\n#......@......");
        press(first);
        wait(pause);
        down(Key::Right);
        // Read while the second press is still down, straight after it. The longest pause that
        // counts lies between 0.2 and 0.3 seconds.
        const bool dashing = hero().m_dashing;
        up(Key::Right);
        return dashing;
    };
    EXPECT_FALSE(dashes(Key::Right, 0.1)) << "not learnt yet";
    markQuestDone(story::kDash);
    EXPECT_TRUE(dashes(Key::Right, 0.2));
    EXPECT_FALSE(dashes(Key::Right, 0.3));
    EXPECT_FALSE(dashes(Key::Left, 0.1));
}

TEST_F(Walking, HeIsDrawnBehindWhatStandsLowerAndHidesHisWeaponWhenFacingUp) {
    play("#\n#.@.\n#.o.\n#...", {.deco = {{'o', 92}}});
    EXPECT_LT(hero().zOrder(), need("deco_2_2")->zOrder());
    EXPECT_GT(hero().m_weaponSprite->zOrder(), hero().zOrder());

    // From the cell below the obstacle he walks up against it, which turns him upwards while he
    // stays lower on the screen than the deco.
    hero().setPosition(world().getPositionFromTileCoordinate(2, 3));
    hold(Key::Up, 0.5);
    EXPECT_GT(hero().zOrder(), need("deco_2_2")->zOrder());
    EXPECT_LT(hero().m_weaponSprite->zOrder(), hero().zOrder());
}

TEST_F(Walking, ARoofTurnsSeeThroughWhileHeIsUnderIt) {
    play("#\n#.@^^.", {.cover = {{'^', 1}}});
    const Node* roof = need("stage_cover");
    EXPECT_EQ(roof->parent(), &world());
    // The roof covers cells 3 and 4, so the later second of walking brings him out into cell 5.
    ASSERT_TRUE(walkUntil(Key::Right, [] { return heroCell().x == 3; }));
    EXPECT_EQ(roof->opacity(), 167);
    EXPECT_EQ(roof->zOrder(), 100);
    hold(Key::Right, 1);
    EXPECT_EQ(roof->opacity(), 255);
    EXPECT_EQ(roof->zOrder(), 1);
}

TEST_F(Walking, ASwitchFlipsItsBlockerAndTheOneBeforeOncePerTouch) {
    play("#\n#0.@.1#2#3#4\n#\n#bbb",
         {.unit = {{'b', 61}, {'0', 62}, {'1', 62}, {'2', 62}, {'3', 62}, {'4', 62}}});
    EXPECT_THAT(blockersInTheWay(), ElementsAre(false, false, true));

    // Switch 1 flips blockers 1 and 0 and leaves 2 alone. The wall in cell 6 keeps him on the
    // switch for the rest of the hold, which must not flip them back.
    hold(Key::Right, 1.5);
    EXPECT_THAT(blockersInTheWay(), ElementsAre(true, true, true));
    EXPECT_TRUE(store().getBool("blocker_on_9_5_5_1"));
    // Switch 0 has no blocker before its own, so only the first one changes.
    hold(Key::Left, 2);
    EXPECT_THAT(blockersInTheWay(), ElementsAre(false, true, true));

    startIn(kRoom);
    EXPECT_THAT(blockersInTheWay(), ElementsAre(false, true, true)) << "the room remembers";
    EXPECT_TRUE(world().m_switches[1]->isFlippedX());

    // There are five switches for three blockers. Switch 4 would need blockers 4 and 3, and
    // neither exists, so the touch must do nothing.
    hero().setPosition(world().m_switches[4]->position());
    wait(0.1);
    EXPECT_THAT(blockersInTheWay(), ElementsAre(false, true, true)) << "that switch has no blocker";
}

TEST_F(Walking, ACoinIsAddedOnceToWhateverIsInThePurse) {
    play("#\n#.@");
    game().setCoin(100);
    startIn(kRoom);
    game().addCoin(-30);
    const Weak<Movable> coin = drop(PickupType::Coin, 5);
    wait(0.5);
    // 100 - 30 + 5.
    EXPECT_EQ(game().getCoin(), 75);
    EXPECT_EQ(game().m_runScore, 50);
    EXPECT_FALSE(coin);
    EXPECT_THAT(texts(&world()), ElementsAre("5"));
    EXPECT_THAT(sounds(), Contains("coin.wav"));
    wait(1.5);
    EXPECT_TRUE(spritesOf("coin0.png").empty());
}

TEST_F(Walking, TheRarerPickupsPayToo) {
    using enum PickupType;
    play("#\n#.@");
    game().setCoin(0);
    // Starting from a single hit point makes the heart's healing show.
    hero().m_hp = 1;
    for (const PickupType type : {CoinPack, Heart, Key, Star, Piece, Piece, Piece, Piece, Piece, Piece})
        drop(type);
    // The variant says which food it is, and the store counts each under its own number.
    drop(Food)->m_variant = 3;
    wait(0.1);
    EXPECT_EQ(game().getCoin(), 10 + 2);
    EXPECT_EQ(hero().m_hp, hero().m_maxHp);
    EXPECT_EQ(game().m_keyCount, 1);
    EXPECT_EQ(world().m_runStars, 1);
    EXPECT_EQ(store().getInt(key::food(3)), 1);
}

TEST_F(Walking, AWingBallIsTakenOnce) {
    play("#\n#.@.w", {.unit = {{'w', 64}}});
    ASSERT_EQ(world().m_pickups.size(), 1u);
    hold(Key::Right, 1);
    wait(2);
    EXPECT_EQ(store().getInt(key::kWingBallCount), 1);
    startIn(kRoom);
    EXPECT_TRUE(world().m_pickups.empty());
}

TEST_F(Walking, ADroppedItemIsNamedWhileHeStandsOnIt) {
    play("#\n#.@...");
    Movable* item = drop(PickupType::FieldItem);
    item->setName("wood");
    // drop() files the item under m_pickups. Moving the whole list leaves that one empty, so the
    // item is known only as a field item.
    world().m_fieldItems = std::exchange(world().m_pickups, {});
    const std::string caption = "[" + textOf("wood") + "]";
    wait(0.1);
    EXPECT_THAT(texts(), Contains(caption));
    EXPECT_EQ(world().m_touchedItem, item);
    hold(Key::Right, 1);
    EXPECT_THAT(texts(), testing::Not(Contains(caption)));
    EXPECT_FALSE(world().m_touchedItem);
}

TEST_F(Walking, HeStepsBackFromACharacterUnlessAWallIsBehindHim) {
    const struct {
        const char* drawing;
        Key key;
        // How far he ends from where the event caught him: one cell away from the character, or
        // nowhere if the cell behind him is wall.
        Vec2 step;
    } meetings[] = {
        {"#\n#.@.F", Key::Right, {-16, 0}},      {"#\n#F..@", Key::Left, {16, 0}},
        {"#\n##F\n##.\n#.@", Key::Up, {0, -16}}, {"#\n#.@\n##.\n##F", Key::Down, {0, 16}},
        {"#\n##@F", Key::Right, {0, 0}},
    };
    for (const auto& meeting : meetings) {
        SCOPED_TRACE(meeting.drawing);
        play(meeting.drawing, {.unit = {{'F', 127}}});
        hero().m_hp = 1;
        down(meeting.key);
        ASSERT_TRUE(waitUntil([] { return world().m_eventRunning; }));
        up(meeting.key);
        // Taken before the wait, because the step back follows the start of the event.
        const Vec2 end = hero().position() + meeting.step;
        EXPECT_TRUE(game().getHudLayer()->m_isBusy);
        wait(0.7);
        EXPECT_THAT(hero().position(), IsAt(end.x, end.y));
        EXPECT_EQ(hero().m_hp, hero().m_maxHp) << "the save disk has answered";
    }
}

TEST_F(Walking, BetweenTwoCharactersHeMeetsOne) {
    play("#\n#.FF.\n#....\n#.@..", {.unit = {{'F', 127}}});
    for (EnemyBase* disk : world().m_npcs)
        disk->setContentSize({16, 16});
    // The characters are a full cell wide and meet at x = 48. He is aimed at that line with the
    // top of his feet at 224, their lower edge, so one step reaches both.
    hero().m_desiredPosition = {48, 224 - 8 + hero().height() / 2};
    hero().m_velocity = {0, 60};
    world().checkForAndResolveCollisions(&hero());
    sounds();
    wait(0.7);
    EXPECT_EQ(std::ranges::count(sounds(), "retro_potion.wav"), 1);
}

} // namespace
} // namespace zorp

/*
 * Tries single rules of the world on the open field: how bodies bounce and swim, how a swipe, the
 * aim, the coin magnet and the arrows choose, and what several schedules do over time. The
 * collision tests give tables of Bump to expectBumps, which lends the world a made cave as its
 * tile map and sends a new body for each row through the rule. The other tests set the world's
 * fields or call its methods directly, then compare positions, lists and sprites.
 */
#include "game/stage/dormant/OldStageTest.h"

namespace zorp {
namespace {

// A body that wants to be at desired with velocity has to end at position with velocityAfter.
struct Bump {
    const char* what;
    Vec2 desired, velocity, position, velocityAfter;
};

/// Its collision box is the 8 by 8 points under its centre. A cave is open from 48 to 208 on both axes.
Movable* makeBody(const Bump& bump) {
    auto* body = make<Movable>();
    body->setContentSize({16, 16});
    // It stands where it was 1/25 of a second before: falling at 100 towards y 54, it starts from
    // 58.
    body->setPosition(bump.desired - bump.velocity / 25);
    body->m_desiredPosition = bump.desired;
    body->m_velocity = bump.velocity;
    return body;
}

class OldMovesTest : public OldStageTest {
protected:
    /// Resolves each bump in a cave with `tile` in the middle, by the given rule of the world.
    static void expectBumps(int tile, std::span<const Bump> bumps, void (HelloWorld::*resolve)(Movable*)) {
        TileMap* cave = makeCave();
        // With rows counted from the top, cell 8, 8 covers x 128 to 144 and y 112 to 128.
        cave->layer("stage")->setTile({8, 8}, tile);
        const Weak<TileMap> own = std::exchange(world().m_tileMap, cave);
        for (const Bump& bump : bumps) {
            Movable* body = makeBody(bump);
            (world().*resolve)(body);
            EXPECT_THAT(body->position(), IsNear(bump.position, 0.01)) << bump.what;
            EXPECT_THAT(body->m_velocity, IsNear(bump.velocityAfter, 0.01)) << bump.what;
        }
        // The field's map has to come back, since the test goes on in the same world.
        world().m_tileMap = own;
    }
};

TEST_F(OldMovesTest, ABouncingBodyLosesSpeedOnFloorsAndStopsAtSolidRock) {
    enterField();
    // The box hangs under the centre, so a body rests at 48 + 8 = 56 on the floor and at 208 under
    // the ceiling, and 4 points from either side wall. Landing turns -100 into 60 and slows 10
    // sideways to 8. The ledge's top is 128, so a falling body is lifted to 136, while a rising
    // one passes through.
    const Bump bumps[] = {
        {"floor", {104, 54}, {10, -100}, {104, 56}, {8, 60}},
        {"ceiling", {104, 210}, {0, 100}, {104, 208}, {0, 0}},
        {"left wall", {50, 104}, {-50, 0}, {52, 104}, {-50, 0}},
        {"right wall", {206, 104}, {50, 0}, {204, 104}, {50, 0}},
        {"up through a ledge", {136, 114}, {0, 100}, {136, 114}, {0, 100}},
        {"down onto a ledge", {136, 134}, {0, -100}, {136, 136}, {0, 60}},
    };
    expectBumps(kOneWay, bumps, &HelloWorld::checkForAndResolveCollisionsForBouncing);
}

TEST_F(OldMovesTest, ASwimmerIsPushedOutOfRockButNotOutOfWays) {
    enterField();
    // Floor and ceiling take the upward or downward speed away without a bounce, and the side
    // walls move the body but leave its speed. A swimmer already rising from the floor is not
    // lifted, even with its box 2 points inside the rock.
    const Bump bumps[] = {
        {"floor", {104, 54}, {0, -50}, {104, 56}, {0, 0}},
        {"rising off the floor", {104, 54}, {0, 25}, {104, 54}, {0, 25}},
        {"ceiling", {104, 209}, {0, 50}, {104, 208}, {0, 0}},
        {"left wall", {50, 108}, {-50, 0}, {52, 108}, {-50, 0}},
        {"right wall", {206, 108}, {50, 0}, {204, 108}, {50, 0}},
        {"way", {136, 134}, {0, -50}, {136, 134}, {0, -50}},
    };
    expectBumps(kWay, bumps, &HelloWorld::checkForAndResolveCollisionsForWater);
}

TEST_F(OldMovesTest, OnlyALongSteepSwipeAsksToGetDown) {
    enterField();
    const auto swipe = [](Vec2 by) {
        world().TouchesBegan({{0, {400, 900}}});
        world().TouchesMoved({{0, Vec2{400, 900} + by}});
        return hero().m_getDownY;
    };
    // -1 means no wish to get down. A drop of 350.9 is too short, 360 down with 360 sideways is
    // not steep enough, and the last swipe goes up. Below, 351 down with 350 sideways is just
    // enough.
    for (const Vec2 by : {Vec2{0, -350.9}, Vec2{-360, -360}, Vec2{0, 400}})
        EXPECT_EQ(swipe(by), -1);
    const float feet = hero().collisionBoundingBox().bottom();
    EXPECT_EQ(swipe({350, -351}), feet);
    moveHeroTo(kHome + Vec2{0, 30});
    // feet was measured before he was lifted by 30, so this swipe leaves the earlier value as it
    // was.
    EXPECT_EQ(swipe({0, -500}), feet);
    wait(0.6);
    EXPECT_EQ(world().m_touchStart, Vec2(0, world().m_winSize.height));
}

TEST_F(OldMovesTest, TheAimTheMagnetAndTheArrowsPickTheirOwnThings) {
    enterField();
    addRat({60, 60});
    addRat({40, 0})->m_untargetable = true;
    const EnemyBase* nearest = addRat({0, -100});
    // In a straight line the rat at 60, 60 is about 85 away and would win. That it loses, and is
    // not found within 100 either, fits a distance summed over both axes, 120 against 100. The
    // limit itself is excluded.
    EXPECT_EQ(world().findTarget(200), nearest);
    EXPECT_EQ(world().findTarget(100), nullptr);
    EXPECT_NEAR(world().autoTargeting(), -90, 0.1);
    // Without automatic aim the angle is simply the way he faces, and flipped means right.
    world().m_autoTarget = false;
    EXPECT_EQ(world().autoTargeting(), hero().m_flipped ? 0 : 180);

    Movable* near = addPickup(PickupType::Coin, {-40, 40});
    Movable* far = addPickup(PickupType::Coin, {120, 16});
    Movable* heart = addPickup(PickupType::Heart, {40, 0});
    far->setTag(toInt(PickupType::Star));
    // One call draws the near coin 2 points closer on each axis. The coin 120 points off and the
    // heart stay put.
    world().coinMagnet();
    EXPECT_EQ(near->position() - hero().position(), Vec2(-38, 38));
    EXPECT_EQ(far->position() - hero().position(), Vec2(120, 16));
    EXPECT_EQ(heart->position() - hero().position(), Vec2(40, 0));

    addPickup(PickupType::Star, {-50, 0});
    addPickup(PickupType::Door, {0, -300})->setVisible(false);
    addPickup(PickupType::Star, {0, 300});
    addPickup(PickupType::Key, {300, 0});
    addPickup(PickupType::Door, {-300, -100});
    world().updateIndicators();
    // The second call must replace the arrows, not add more. Of the five pickups just laid, the
    // hidden door and the star 50 points away get none.
    world().updateIndicators();
    const std::vector<Sprite*> arrows = spritesOf("blueArrow");
    ASSERT_EQ(arrows.size(), 3u);
    EXPECT_NEAR(arrows[0]->rotation(), -90, 1);
    EXPECT_THAT(arrows[1]->position(), IsNear(Vec2(696, 972), 4));
    shot("indicators");
}

TEST_F(OldMovesTest, QueuedTurretsAppearTwoSecondsAfterTheRoomIsBuilt) {
    enterField();
    RefList<EnemyBase> units;
    // The tag decides the lists: 87 stays out of m_turrets, 88 is a turret that also flies, and 1
    // is a turret that does not.
    for (const int tag : {87, 88, 1}) {
        units.emplace_back(EnemyBase::createEnemy(UnitType::Rat, 5, 0, "slime0.png"))->setTag(tag);
        units.back()->m_combatant = false;
    }
    world().m_queuedTurrets = units;
    world().m_spawnPoints = {{88, 168}, {184, 168}};
    world().setStage(world().m_tileMap);
    wait(1.9);
    EXPECT_TRUE(world().m_enemies.empty());
    wait(0.2);
    EXPECT_EQ(world().m_enemies, units);
    EXPECT_EQ(world().m_turrets, (RefList<EnemyBase>{units[1], units[2]}));
    EXPECT_EQ(world().m_flyingUnits, RefList<EnemyBase>{units[1]});
    EXPECT_FALSE(contains(world().m_movingUnits, units[1]));
    EXPECT_EQ(units[1]->position(), Vec2(184, 168));
    EXPECT_EQ(spritesOf("bombEffect0").size(), 3u);
    wait(0.5);
    EXPECT_TRUE(spritesOf("bombEffect0").empty());
    EXPECT_TRUE(world().m_queuedTurrets.empty());

    Movable* missile = plantShot({30, 30}, 1, true);
    missile->m_target = units[1].get();
    world().m_homingShots.emplace_back(missile);
    // Works on an enemy too. The lists shrink from 3 + 2 + 1 entries to 2 + 1 + 0, the missile
    // loses its target, and no kill is counted.
    world().removeHero(units[1]);
    EXPECT_EQ(world().m_enemies.size() + world().m_turrets.size() + world().m_flyingUnits.size(), 3u);
    EXPECT_EQ(missile->m_target, nullptr);
    EXPECT_EQ(game().m_runKills, 0);
    world().removeMeFromChasing(missile);
    EXPECT_TRUE(world().m_homingShots.empty());
    EXPECT_TRUE(contains(world().m_straightShots, missile));
}

TEST_F(OldMovesTest, MountsBobCloudsWrapAndTheMeterStartsOver) {
    enterField();
    float x = 60;
    for (const int kind : {23, 65, 67, 69, 1})
        world().addRide(kind, {x += 26, 160});
    shot("mounts");
    // One swing takes 2.4 seconds and goes 10 points to either side of the height it was given.
    for (const int y : {170, 160, 150, 160, 170}) {
        wait(0.6);
        EXPECT_NEAR(world().m_springs.back()->y(), y, 0.5);
    }

    Sprite* cloud = world().m_clouds.emplace_back(world().m_tileMap->add<Sprite>("bombEffect0.png"));
    cloud->setPosition({-1, 77});
    world().cloudSchedule(0);
    world().cloudSchedule(0);
    EXPECT_EQ(cloud->position(), Vec2(266, 77));

    world().m_powerMeter.power = 100;
    // 100 over 10 seconds gives 10 per second. The next call starts over from zero and does not
    // count its own tenth of a second.
    world().powerTestSchedule(10);
    EXPECT_EQ(world().m_powerMeter.perSecond, 10);
    world().powerTestSchedule(0.1f);
    EXPECT_EQ(world().m_powerMeter.power + world().m_powerMeter.seconds, 0);
}

TEST_F(OldMovesTest, TheHeroRunsUpToTheGreeterAndJumps) {
    enterField();
    moveHeroTo({60, 40});
    const float edge = world().addNPC({120, 120}, "nurse")->boundingBox().left();
    world().schedule(&HelloWorld::entranceSchedule);
    ASSERT_TRUE(waitUntil([] { return game().m_bHeld; }));
    EXPECT_FALSE(game().m_rightHeld);
    // Right is already let go when m_bHeld goes up, at about 11 points past the greeter's left
    // edge.
    EXPECT_NEAR(hero().x(), edge + 11, 1.5);
}

} // namespace
} // namespace zorp

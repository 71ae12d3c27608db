/*
 * Exercises shots, props and movements by building their actors by hand and putting them straight
 * into the world's lists. A queued shot reaches the stage through a turret, which launches it on
 * the next frame; from then on the world moves it, collides it and drops it from its list. Other
 * tests call an actor's own methods and compare the positions and flags that result.
 */
#include "game/actors/dormant/FireableBase.h"
#include "game/combat/CombatTest.h"

namespace zorp {
namespace {

using namespace testing;

class DormantCombat : public CombatTest {
protected:
    // Gives no legend, so the field holds nothing but what a test adds.
    void SetUp() override { enterField(); }

    /// Queues a shot on a new turret in the field's upper left and runs the frame that launches it.
    engine::Ref<Movable> fire(ShotTag kind, int angle, int variant = -1) {
        // The turret has to be in both the scene and m_turrets before the frame runs. The returned
        // Ref keeps the shot alive, so a test can still read its position after it has left the
        // scene.
        FireableBase* turret =
            world().m_batchNode->addChild(FireableBase::create(UnitType::Rat, 1, 0, "pot.png"));
        world().m_turrets.push_back(turret);
        Movable* shot = Movable::createMovable(kind, 12, 30, "arrow.png");
        shot->setPosition({72, 184});
        shot->m_flightAngle = angle;
        shot->m_variant = variant;
        turret->m_queuedShots.push_back(shot);
        wait(kFrame);
        return shot;
    }
};

TEST_F(DormantCombat, AHomingShotCurvesIntoTheHero) {
    // It starts 64 left of the hero and 64 above him and heads right, so without curving it would
    // pass over him. The hit costs 12 - 2 = 10 HP.
    const auto shot = fire(ShotTag::Homing, 0);
    shot->setTarget(&hero());
    EXPECT_TRUE(waitUntil([] { return hero().m_hp == 90; }, 2));
}

TEST_F(DormantCombat, AClusterShotBurstsOnAWallIntoShrapnel) {
    const auto shot = fire(ShotTag::Straight, 180, 96);
    ASSERT_TRUE(waitUntil([&] { return !shot->parent(); }, 2));
    EXPECT_NEAR(shot->x(), 16, 2);
    ASSERT_THAT(world().m_enemyShots, SizeIs(1));
    // The variant goes down by one, from 96 to 95, which tells the fragment from the shot that
    // burst.
    EXPECT_EQ(world().m_enemyShots[0]->m_variant, 95);
}

TEST_F(DormantCombat, APhysicsShotStopsAtTheWallThatItHits) {
    const auto shot = fire(ShotTag::Physics, 0);
    shot->move(Direction::Left);
    ASSERT_TRUE(waitUntil([] { return world().m_physicsShots.empty(); }, 2));
    EXPECT_FLOAT_EQ(shot->collisionBoundingBox().left(), 16);
}

TEST_F(DormantCombat, ADroppingHeroStompsUnharmed) {
    EnemyBase* rat = addRat({0, 0});
    // Puts the top of the rat's damage box 2 below the hero's position. If that top were 8 above
    // the rat's own position, the rat would go to 120 - 2 - 8 = 110.
    rat->setY(kHome.y - 2 - (rat->damageBoundingBox().top() - rat->y()));
    hero().onDropping();
    wait(0.3);
    EXPECT_EQ(rat->m_hp, 30 - 9);
    EXPECT_EQ(hero().m_hp, 100);
}

TEST_F(DormantCombat, StrawAndDebrisFlyAndAreSweptUp) {
    EnemyBase* target = addRat({60, 0});
    target->setTag(toInt(UnitType::StrawTarget));
    plantShot(target->position(), 5);
    EnemyBase* crate = world().m_batchNode->addChild(EnemyBase::createEnemy(UnitType::Pot, 0, 0, "pot.png"));
    crate->setPosition({40, 40});
    crate->m_variant = 7;
    // A shot finds the crate through this list; being in the batch node only draws it.
    world().m_destructables.push_back(crate);
    plantShot(crate->position(), 5);
    wait(0.1);
    EXPECT_THAT(spritesOf("straw"), SizeIs(1));
    EXPECT_THAT(spritesOf("destructable3_0"), SizeIs(3));
    wait(4.1);
    EXPECT_THAT(spritesOf("straw"), IsEmpty());
    EXPECT_THAT(spritesOf("destructable"), IsEmpty());
}

TEST_F(DormantCombat, ARouteIsWalkedPointByPointAfterItsWait) {
    Movable* walker = Movable::createMovable(UnitType::Rat, 1, 400, "coin0.png", "coin");
    walker->addRoute({6, 2});
    walker->addRoute({6, 5});
    walker->m_routeWait = 1;
    // The first move() is spent on the wait of 1, the second gets halfway to the first point, and
    // the next two reach one point each. The route counts as done only after the last.
    for (const Vec2 expected : {Vec2(0, 0), Vec2(3, 1), Vec2(6, 2), Vec2(6, 5)}) {
        EXPECT_FALSE(walker->m_routeDone);
        walker->move();
        EXPECT_EQ(walker->position(), expected);
    }
    EXPECT_TRUE(walker->m_routeDone);
}

TEST_F(DormantCombat, AnAirborneActorFallsAndAFrozenOneAimsAsItThaws) {
    EnemyBase* rat = addRat({0, 60});
    rat->setOnGround(false);
    rat->m_velocity = {10, 0};
    rat->updatePositionForBouncing(0.1f);
    // Sideways it covers 10 * 0.1 = 1. It drops 8.5 although its vertical speed began at zero.
    EXPECT_THAT(rat->m_desiredPosition, IsNear(rat->position() + Vec2(1, -8.5f), 0.001));

    rat->m_aimsOnRelease = true;
    rat->setTarget(&hero());
    rat->freezeForAWhile(0.2f);
    wait(0.16);
    EXPECT_TRUE(rat->m_busy && rat->m_jumpBanned);
    wait(3 * kFrame);
    EXPECT_FALSE(rat->m_busy);
    // The rat is straight above the hero, so its aim on thawing is straight down.
    EXPECT_EQ(rat->m_flightAngle, -90);
}

TEST_F(DormantCombat, ABalloonFollowsItsSpeakerAndFades) {
    hero().showTalk("Hello", 12, 1, 0.2f);
    wait(0.1);
    EXPECT_THAT(texts(&world()), IsEmpty());
    hold(Key::Left, 0.5);
    shot("balloon");
    EXPECT_THAT(texts(&world()), ElementsAre("Hello"));
    EXPECT_THAT(hero().m_talkBalloon->position(), IsNear(hero().position() + Vec2(0, 12), 0.01));
    wait(1.2);
    EXPECT_FALSE(hero().m_talkBalloon);
}

} // namespace
} // namespace zorp

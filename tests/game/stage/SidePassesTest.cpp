/*
 * Exercises per-frame work of the world beside the main flow: straight shots, fliers, bubbles and
 * the ammunition of weapon slots. The tests put objects into the world's own lists or fields and
 * let frames pass.
 */
#include "RoomFixture.h"

namespace zorp {
namespace {

using SidePasses = RoomFixture;

TEST_F(SidePasses, StraightShotsFlyUntilAWallAndFliersCloseIn) {
    play("#\n#.@.......");
    Movable* shot =
        world().m_batchNode->addChild(Movable::createMovable(ShotTag::Straight, 1, 50, "coin0.png"));
    shot->setPosition({80, 232});
    world().m_straightShots.emplace_back(shot);
    EnemyBase* flier =
        world().m_batchNode->addChild(EnemyBase::createEnemy(UnitType::Slime, 1, 0, "slime0.png"));
    flier->setPosition({140, 232});
    flier->m_moveType = MoveType::Fly;
    flier->setTarget(&hero());
    world().m_flyingUnits.emplace_back(flier);

    // The shot covers 50 units in half a second, so it passes the end of the drawn floor at 10 *
    // 16 = 160 during the second half. The flier moves left, towards the hero at x = 40.
    wait(0.5);
    EXPECT_NEAR(shot->x(), 130, 0.1);
    EXPECT_NEAR(flier->x(), 115, 0.1);
    wait(0.5);
    EXPECT_TRUE(world().m_straightShots.empty());
}

TEST_F(SidePasses, AUnitInWaterSendsUpBubblesThatPopAtTheSurface) {
    play("#\n#.\n#.~\n#.~\n#.~\n#.~\n#.@", {.high = {{'~', 21}}});
    world().m_highLayer->setTag(toInt(LayerTag::Water));
    wait(0.1);
    EXPECT_FALSE(hero().m_inWater);
    const Vec2 shore = hero().position();
    hero().placeAt(world().getPositionFromTileCoordinate(2, 5));
    ASSERT_TRUE(waitUntil([] { return !world().m_bubbles.empty(); }));
    EXPECT_TRUE(hero().m_inWater);
    // Out of the water he sends up no more bubbles, so the list can run empty.
    hero().placeAt(shore);
    const Weak<Movable> bubble = world().m_bubbles[0].get();

    ASSERT_TRUE(waitUntil([] { return world().m_bubbles.empty(); }));
    // The water's top row is row 2, whose upper edge is 256 - 2 * 16 = 224. The popped bubble has
    // left the list but still exists here, and is destroyed a little later.
    EXPECT_NEAR(bubble->y(), 224, 1.1);
    EXPECT_TRUE(waitUntil([&] { return !bubble; }));
    EXPECT_TRUE(world().m_unitsInWater.empty());
}

TEST_F(SidePasses, ChangingWeaponPutsTheOldAmmunitionAway) {
    play("#\n#.@");
    world().m_ammunition = {.reserve = 7, .loaded = 3};
    world().changeWeapon(1);
    EXPECT_EQ(world().m_weaponSlot, 0) << "an empty slot cannot be chosen";

    HelloWorld::setWeaponAtSlot(1, 13);
    HelloWorld::setLoadedBulletCountAtSlot(1, 42);
    world().changeWeapon(1);
    // The old slot's counts are written to the store before the new slot's 42 rounds replace them.
    EXPECT_EQ(store().getInt("BulletCountAtSlot0"), 7);
    EXPECT_EQ(store().getInt("LoadedBulletCountAtSlot0"), 3);
    EXPECT_EQ(world().m_ammunition.loaded, 42);
    EXPECT_EQ(world().m_maxAmmunition.reserve, 400);
    EXPECT_EQ(HelloWorld::getMaxTotalBulletCount(26), 40);
}

} // namespace
} // namespace zorp

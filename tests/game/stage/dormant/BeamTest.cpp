/*
 * Checks how far a laser and a lightning bolt reach and what they hit, on the open field with rats
 * as targets and rectangles as walls. Both get their targets and walls directly from the test; the
 * laser is then aimed again and again, while the bolt works out its path when it is created.
 */
#include "game/actors/dormant/Laser.h"
#include "game/actors/dormant/Lightning.h"
#include "game/stage/dormant/OldStageTest.h"

namespace zorp {
namespace {

using BeamTest = OldStageTest;

TEST_F(BeamTest, ALaserEndsAtTheFirstWallOrTarget) {
    enterField();
    EnemyBase* rat = addRat({60, 0});
    rat->setContentSize({21, 16});
    Laser* laser = world().m_batchNode->addChild(Laser::create("laserBeam.png", "laserTip.png", ""));
    laser->m_targets = {rat};
    laser->m_walls = {{kHome + Vec2{-8, -56.5}, {16, 16}}};
    const Sprite* beam = spritesOf("laserBeam").at(0);

    const struct {
        float angle, length;
        // The rat is 21 wide and centred 60 away, so its near edge is at 49.5 and the beam is 50
        // long. Angles turn clockwise: 90 points down at the wall, whose top is 40.5 below and
        // gives 41. Upwards nothing is in the way and the beam has its full 201.
        Movable* hit;
    } aims[] = {{0, 50, rat}, {90, 41, nullptr}, {-90, 201, nullptr}, {0, 50, rat}};
    for (const auto& aim : aims) {
        laser->setLaser(kHome, aim.angle);
        wait(0.2);
        EXPECT_FLOAT_EQ(beam->width() * beam->scaleX(), aim.length);
        EXPECT_EQ(laser->m_hitUnit, aim.hit);
        EXPECT_EQ(laser->rotation(), aim.angle);
        EXPECT_NEAR(beam->scaleY(), 1, 0.11);
    }
    shot("laser");

    laser->setVisible(false);
    laser->changeLook("", "", "shining");
    wait(0.5);
    EXPECT_EQ(laser->children().size(), 2u);
    EXPECT_EQ(spritesOf("shining").size(), 1u);
    world().m_laser = laser;
    world().removeLaser();
    EXPECT_TRUE(findAll<Laser>().empty());
}

TEST_F(BeamTest, ABoltZigzagsThroughItsTargetsToAWallAndFades) {
    enterField();
    EnemyBase *struck = addRat({40, 0}), *behindWall = addRat({100, 0}), *aside = addRat({40, 40});
    Lightning* bolt =
        Lightning::create("lightningSegment.png", "lightningCap.png", kHome, 0,
                          {struck, behindWall, aside, struck}, {{kHome + Vec2{70, -8}, {16, 16}}});
    world().m_batchNode->addChild(bolt);

    // The rat behind the wall and the one off the line are left out, and the one listed twice is
    // hit once.
    EXPECT_EQ(bolt->m_hitUnits, RefList<Movable>{struck});
    const std::vector<Vec2>& joints = bolt->m_joints;
    EXPECT_EQ(joints.front(), kHome);
    EXPECT_EQ(joints.back(), kHome + Vec2(70, 0));
    for (std::size_t index = 1; index + 1 < joints.size(); ++index) {
        EXPECT_NEAR(joints[index].x - joints[index - 1].x, 7, 2);
        EXPECT_NEAR(joints[index].y - kHome.y, -0.5, 4.5);
    }
    const std::vector<Sprite*> segments = spritesOf("lightningSegment");
    ASSERT_EQ(segments.size(), joints.size() - 1);
    for (std::size_t index = 0; index < segments.size(); ++index) {
        // The middle of a segment's right edge, taken into its parent's space, has to fall on the
        // next joint, so the drawn chain has no gaps.
        const Vec2 end =
            segments[index]->toParent().apply(Vec2{segments[index]->width(), segments[index]->height() / 2});
        EXPECT_THAT(end, IsNear(joints[index + 1], 0.05));
    }
    wait(3 * kFrame);
    shot("lightning");
    wait(0.6);
    EXPECT_TRUE(bolt->children().empty());
}

} // namespace
} // namespace zorp

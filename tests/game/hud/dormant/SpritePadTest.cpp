/*
 * Mounts three sprite buttons on the HUD, a rocker and two for A and B, and drives them by touch
 * alone. Pressing shows up in the held flags or the hero's direction, and in the look of the
 * button. The fixture keeps plain pointers to the buttons, while the HUD has them as children and
 * in its own list, so the pointers are good only as long as that HUD lives.
 */
#include "game/hud/dormant/GlimmerkinButton.h"
#include "game/hud/dormant/OldStage.h"

namespace zorp {
namespace {

class SpritePadTest : public OldStage {
protected:
    void SetUp() override {
        // The room comes first, for without it there is no HUD to mount the buttons on.
        OldStage::SetUp();
        // Takes the HUD's own listener away, so that the mounted buttons are the ones to answer a
        // touch.
        hud().removeListener();
        hud().m_glimmerkinButtonA = m_rocker = mount(GlimmerkinButton::kRocker);
        hud().m_glimmerkinButtonB = m_fire = mount(VirtualButton::A);
        hud().m_glimmerkinButtonC = m_guard = mount(VirtualButton::B);
        // Comes after mounting, because the size is applied to the buttons that are there.
        game().setButtonSize(0.4f);
    }
    static GlimmerkinButton* mount(VirtualButton type) {
        auto* button = hud().addChild(GlimmerkinButton::buttonWithTexture(pictures().get("btnA.png"), type));
        button->addListener();
        return hud().m_glimmerkinButtons.emplace_back(button);
    }

    GlimmerkinButton* m_rocker = nullptr;
    GlimmerkinButton* m_fire = nullptr;
    GlimmerkinButton* m_guard = nullptr;
};

TEST_F(SpritePadTest, TheRockerFollowsAFingerFromSideToSide) {
    // Ten points left of the middle is the left half, and the rocker tilts to the side that is
    // pressed.
    touch(TouchPhase::Began, m_rocker->position() - Vec2{10, 0});
    EXPECT_EQ(world().m_player->m_direction, Direction::Left);
    EXPECT_EQ(m_rocker->rotation(), -3);

    touch(TouchPhase::Moved, m_rocker->position() + Vec2{10, 0});
    EXPECT_EQ(world().m_player->m_direction, Direction::Right);
    // Sliding over to the other half must let go of the first; the finger never lifted.
    EXPECT_FALSE(game().m_leftHeld);

    touch(TouchPhase::Cancelled, m_rocker->position());
    EXPECT_EQ(world().m_player->m_direction, Direction::None);
    EXPECT_EQ(m_rocker->rotation(), 0);
}

TEST_F(SpritePadTest, AButtonSwellsWhileItHoldsItsOwnKey) {
    touch(TouchPhase::Began, m_fire->position());
    EXPECT_TRUE(game().m_aHeld);
    EXPECT_FALSE(game().m_bHeld || game().m_rightHeld);
    // A tenth larger than at rest: 0.9 * 1.1 = 0.99.
    EXPECT_FLOAT_EQ(m_fire->scale(), 0.99f);
    touch(TouchPhase::Ended, {});
    EXPECT_FALSE(game().m_aHeld);
    EXPECT_FLOAT_EQ(m_fire->scale(), 0.9f);

    // Measured from the middle, so the reach goes beyond the picture, whose edge is at 0.5 of the
    // width. With a width of 100 it is 65: 64 is a hit, 66 a miss.
    const float reach = m_fire->boundingBox().width * 0.65f;
    EXPECT_TRUE(m_fire->containsTouchLocation({0, m_fire->position() + Vec2{reach - 1, 0}}));
    EXPECT_FALSE(m_fire->containsTouchLocation({0, m_fire->position() + Vec2{reach + 1, 0}}));

    // After this the button no longer answers, even to a touch in its middle.
    hud().removeUsedAssets();
    touch(TouchPhase::Began, m_fire->position());
    EXPECT_FALSE(game().m_aHeld);
}

TEST_F(SpritePadTest, AtEverySizeTheButtonsLieApartInsideTheWindow) {
    // At size 0 the buttons are invisible but keep their places. From left to right they are
    // rocker, guard and fire, and they must not overlap at the largest size either.
    for (const float size : {0.f, 0.4f, 0.9f}) {
        game().setButtonSize(size);
        EXPECT_EQ(GameManager::getButtonSize(), size);
        EXPECT_EQ(m_fire->opacity(), size == 0 ? 0 : 255);
        EXPECT_GT(m_rocker->boundingBox().left(), 0);
        EXPECT_LT(m_rocker->boundingBox().right(), m_guard->boundingBox().left());
        EXPECT_LT(m_guard->boundingBox().right(), m_fire->boundingBox().left());
        EXPECT_LT(m_fire->boundingBox().right(), kDesignSize.width);
    }
}

TEST_F(SpritePadTest, AMessageBoxLetsGoOfThePadAndHoldsTheWorldUntilItCloses) {
    const Vec2 leftHalf = m_rocker->position() - Vec2{10, 0};
    touch(TouchPhase::Began, leftHalf);
    hud().showDialog("title", "text", "ok");
    // The finger from before the dialog moves on, and a second one comes down; neither may press
    // anything while the box is open.
    touch(TouchPhase::Moved, leftHalf);
    touch(TouchPhase::Began, m_guard->position(), 1);
    EXPECT_TRUE(world().m_paused);
    EXPECT_FALSE(game().m_leftHeld || game().m_bHeld);

    hud().messageBoxClosed(&hud());
    // A third finger, since the first two have not lifted.
    touch(TouchPhase::Began, m_fire->position(), 2);
    EXPECT_FALSE(world().m_paused);
    EXPECT_TRUE(game().m_aHeld && hud().m_touchListener);
}

} // namespace
} // namespace zorp

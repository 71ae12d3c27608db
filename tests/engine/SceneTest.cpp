/*
 * Steps a real runtime frame by frame and checks how nodes, scenes, schedules and actions behave
 * over time. A frame hands the schedules 0.02 s, so durations turn into exact frame counts and the
 * tests look just before and just after the frame that matters. Weak references show when a node
 * or scene is really gone, since they don't keep it alive.
 */
#include "SceneFixture.h"

namespace engine {
namespace {

// Gives the scheduler member functions to call while each test supplies the bodies. A body must be
// set before its method first runs, because calling an empty std::function throws.
struct Ticking : Node {
    void first(float dt) { onFirst(dt); }
    void second(float dt) { onSecond(dt); }
    std::function<void(float)> onFirst;
    std::function<void(float)> onSecond;
};

using SceneTest = SceneFixture;

TEST_F(SceneTest, ChildrenDrawByOrderThenArrival) {
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 1}, {"d", 0}})
        scene->addChild(make<Node>(), z)->setName(name);
    // Moving a away and back must not make it a newcomer: it arrived before c, so it still comes
    // first among those at 1.
    scene->child("a")->setZOrder(5);
    scene->child("a")->setZOrder(1);

    std::string order;
    for (Node* child : scene->children())
        order += child->name();
    EXPECT_EQ(order, "bdac");
}

TEST_F(SceneTest, BoxesFollowAnchorScaleClockwiseRotationAndPivot) {
    Node* node = scene->add<Node>();
    node->setContentSize({20, 10});
    node->setPosition({100, 100});
    node->setScale(-2, 2);
    // A negative scale mirrors the box across the position: 20 * 2 = 40 wide, it reaches from 60
    // to 100 instead of from 100 to 140.
    EXPECT_EQ(node->boundingBox(), Rect(60, 100, 40, 20));

    node->setScale(0.5f);
    node->setPivot({10, 5});
    // The pivot stays where it is while the box shrinks around it. It lies at (110, 105), and half
    // of its offset (10, 5) leads back to the corner (105, 102.5).
    EXPECT_EQ(node->boundingBox(), Rect(105, 102.5f, 10, 5));

    Node* arm = scene->add<Node>();
    arm->setRotation(90);
    // A point straight above the origin swings to its right, which is clockwise with y pointing
    // up.
    EXPECT_NEAR(arm->toScreen().apply(Vec2(0, 10)).x, 10, 1e-4);
}

TEST_F(SceneTest, ARemovedNodeLastsUntilTheEndOfTheFrameAndAListKeepsItLonger) {
    const Weak<Node> dropped = scene->add<Node>();
    const Weak<Node> grandchild = dropped->add<Node>();
    // The strong reference is what lets this node outlive the frame. It loses its parent all the
    // same.
    const Ref<Node> kept = scene->add<Node>();
    scene->removeAllChildren();
    EXPECT_TRUE(dropped);

    frames(1);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(kept->parent(), nullptr);
}

TEST_F(SceneTest, ACallbackMayRemoveItsParentAndNothingOfItRunsAfterwards) {
    auto* node = scene->add<Node>()->add<Ticking>();
    const Weak<Node> watched = node;
    int late = 0;
    node->onFirst = [&](float) { ++late; };
    // The schedule counts as late too, so the removal has to happen before the schedules of the
    // first frame run.
    node->schedule(&Ticking::first);
    node->runAction(sequence(call([node] { node->parent()->removeFromParent(); }), call([&] { ++late; })));
    node->runAction(call([&] { ++late; }));

    frames(2);
    EXPECT_EQ(late, 0);
    EXPECT_FALSE(watched);
}

TEST_F(SceneTest, AReplacedSceneStopsAtOnceAndGoesBetweenFrames) {
    auto* node = scene->add<Ticking>();
    const Weak<Scene> old = scene;
    Weak<Scene> next;
    node->onFirst = [&](float) {
        // The request only marks the change: the old scene is still the running one inside the
        // callback, yet its second schedule must not fire in this frame.
        director().replaceScene(next = make<Scene>());
        EXPECT_EQ(director().runningScene(), old.get());
    };
    node->onSecond = [](float) { ADD_FAILURE() << "the old scene ticked on"; };
    node->schedule(&Ticking::first);
    node->schedule(&Ticking::second);

    frames(1);
    // The old scene is freed by now and the fixture's scene pointer leads nowhere, so only the
    // weak reference may be asked.
    EXPECT_EQ(director().runningScene(), next.get());
    EXPECT_FALSE(old);
}

TEST_F(SceneTest, AFadeChangesScenesAtItsDarkest) {
    director().replaceScene(make<Scene>(), 1);
    // The darkest moment of a fade of 1 s is at 0.5 s, which is frame 25. After 24 frames the old
    // scene must still run.
    frames(24);
    EXPECT_EQ(director().runningScene(), scene);
    frames(1);
    EXPECT_FALSE(director().isChangingScene());
}

TEST_F(SceneTest, IntervalsAreCountedInWholeFramesWithoutDrift) {
    struct Case {
        float interval;
        float timeScale;
        int frames;
        int calls;
    };
    // An interval need not be a whole number of frames: 0.07 s is 3.5 of them, and 350 frames, or
    // 7 s, must still give exactly 100 calls. Under time scale 0.3, 50 frames pass only 0.3 s.
    for (const Case& c : {Case{0, 1, 7, 7},
                          {0.1f, 1, 4, 0},
                          {0.1f, 1, 5, 1},
                          {0.1f, 1, 5000, 1000},
                          {0.07f, 1, 350, 100},
                          {0.3f, 0.3f, 50, 1}}) {
        director().setTimeScale(c.timeScale);
        auto* node = scene->add<Ticking>();
        int calls = 0;
        double received = 0;
        node->onFirst = [&](float dt) { ++calls, received += dt; };
        node->schedule(&Ticking::first, c.interval);
        // Scheduling the same method again must not add a second run, or the count would double.
        node->schedule(&Ticking::first, c.interval);
        frames(c.frames);
        // The callback refers to locals of this round, so the node has to stop before the next
        // round runs frames.
        node->removeFromParent();
        EXPECT_EQ(calls, c.calls) << "every " << c.interval << " s for " << c.frames << " frames";
        // A call receives the time since the one before it, not the interval or a single step, so
        // the parts add up to the scaled time that passed.
        EXPECT_NEAR(received, calls > 0 ? c.frames * kStep * c.timeScale : 0, 1e-3);
    }
}

TEST_F(SceneTest, SchedulesRunInOrderOfRegistrationAndWaitWhilePaused) {
    auto* a = scene->add<Ticking>();
    auto* b = scene->add<Ticking>();
    std::string calls;
    a->onFirst = [&](float) { calls += 'a'; };
    b->onFirst = [&](float) { calls += 'b'; };
    b->onSecond = [&](float) { calls += '!'; };
    b->schedule(&Ticking::first);
    a->schedule(&Ticking::first);
    b->scheduleOnce(&Ticking::second, 0.04f);

    frames(1);
    b->pause();
    frames(2);
    b->resume();
    frames(2);
    // By frames: "ba", "a", "a", "ba!", "ba". The one-shot needs two frames of 0.02 s and gets one
    // on either side of the pause, so paused time doesn't count. It comes after a, having been
    // registered last.
    EXPECT_EQ(calls, "baaaba!ba");
}

TEST_F(SceneTest, ASequenceCarriesSpareTimeIntoItsNextStep) {
    Node* node = scene->add<Node>();
    bool done = false;
    // Ten moves of 0.03 s and 0.2 s of fading take 0.5 s, or 25 frames. A move lasts 1.5 frames,
    // so rounding each up to two would finish 5 frames late.
    node->runAction(sequence(repeat(10, moveBy(0.03f, {3, 0})), together(delay(0.1f), fadeOut(0.2f)),
                             call([&] { done = true; })));
    frames(24);
    EXPECT_FALSE(done);
    frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->position(), Vec2(30, 0));
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(SceneTest, MovesAddUpWithEachOtherAndWithTheCamera) {
    Node* node = scene->add<Node>();
    node->runAction(moveBy(0.2f, {10, 0}).easeInOut(2));
    node->runAction(jumpBy(0.2f, {0, 5}, 30));
    frames(5);
    // The jolt halfway must survive to the end. The actions therefore have to add their own share
    // to the position instead of writing one worked out from the start.
    node->setPosition(node->position() + Vec2(100, 100));
    frames(5);
    EXPECT_NEAR(node->x(), 110, 1e-3);
    EXPECT_NEAR(node->y(), 105, 1e-3);
}

TEST_F(SceneTest, AStoppedBlinkLeavesItsNodeVisibleAndAnInstantLoopDoesNotHang) {
    Node* node = scene->add<Node>();
    int rounds = 0;
    node->runAction(forever(blink(1, 2)), 7);
    node->runAction(forever(call([&] { ++rounds; })));
    frames(2);
    EXPECT_FALSE(node->isVisible());
    // The blink is in a dark phase here, and stopping it has to undo that. The 7 is the number it
    // was started with.
    node->stopAction(7);
    EXPECT_TRUE(node->isVisible());
    frames(1);
    // One round per frame: a loop of steps that take no time has to yield until the next frame.
    EXPECT_EQ(rounds, 3);
}

} // namespace
} // namespace engine

/*
 * Sends made-up touches and keys through the engine's input and checks who hears them. The
 * listeners write into one shared log, so a single comparison covers both the order of the calls
 * and the silence of those left out. The node a listener hangs on decides how long it lives and,
 * unless a fixed priority is given, its place in the order.
 */
#include "SceneFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public SceneFixture {
protected:
    void listenAs(const std::string& name, Node* node, bool swallows, int priority = Input::kSceneOrder) {
        const auto note = [this, name](const char* what) {
            // The handler keeps its own finished line, because the caller's name may be gone when
            // a touch arrives.
            return [this, line = name + what](const Touch&) { return heard.push_back(line), true; };
        };
        input().listen(node, TouchHandlers{note(""), {}, note(" up"), note(" cancelled"), swallows},
                       priority);
    }

    static void tap(Vec2 down, Vec2 up) {
        input().touch(TouchPhase::Began, {0, down});
        input().touch(TouchPhase::Ended, {0, up});
    }

    std::vector<std::string> heard;
};

TEST_F(InputTest, TouchesGoFrontToBackThenByFixedPriorityUntilSwallowed) {
    // From back to front this draws floor, behind, panel, button: 5 lifts the panel's whole
    // subtree above the floor, and -1 puts a child beneath its own parent. "30" swallows the
    // touch, so "40" hears nothing.
    Node* panel = scene->addChild(make<Node>(), 5);
    listenAs("30", scene, true, 30);
    listenAs("40", scene, true, 40);
    listenAs("1", scene, false, 1);
    listenAs("behind", panel->addChild(make<Node>(), -1), false);
    listenAs("panel", panel, false);
    listenAs("floor", scene->add<Node>(), false);
    listenAs("button", panel->add<Node>(), false);

    input().touch(TouchPhase::Began, {});
    EXPECT_THAT(heard, ElementsAre("button", "panel", "behind", "floor", "1", "30"));
}

TEST_F(InputTest, AListenerEndsWithItsNodeEvenInTheMiddleOfATouch) {
    Node* node = scene->add<Node>();
    listenAs("fixed", node, true, 30);
    input().touch(TouchPhase::Began, {});
    node->removeFromParent();
    frames(1);
    input().touch(TouchPhase::Ended, {});
    tap({}, {});
    EXPECT_THAT(heard, ElementsAre("fixed"));
}

TEST_F(InputTest, RepeatsAreIgnoredAndLosingFocusReleasesEverything) {
    listenAs("finger", scene, true);
    input().listen(
        scene, KeyHandlers{[&](Key) { heard.emplace_back("down"); }, [&](Key) { heard.emplace_back("up"); }});
    input().keyDown(Key::J);
    input().keyDown(Key::J);
    input().touch(TouchPhase::Began, {3, {}});
    // The held key comes up before the finger is cancelled. The keyUp that follows finds nothing
    // held and adds no second "up".
    input().releaseAll();
    input().keyUp(Key::J);
    EXPECT_THAT(heard, ElementsAre("down", "finger", "up", "finger cancelled"));
}

TEST_F(InputTest, AButtonClicksOnlyWhenShownEnabledUncoveredAndReleasedInside) {
    auto* button = scene->add<Node>()->add<Button>();
    // Ten units at scale 4 span 40 around the origin, so 19 lies inside and 21 outside.
    button->setContentSize({10, 10});
    button->setScale(4);
    int clicks = 0;
    button->onClick([&] { ++clicks; });

    tap({19, 19}, {-19, 0});
    EXPECT_EQ(clicks, 1);

    tap({0, 0}, {21, 0});
    // Each obstacle is lifted before the next is set up, so that one cause alone stops each tap.
    button->setEnabled(false);
    tap({}, {});
    button->setEnabled(true);
    button->parent()->setVisible(false);
    tap({}, {});
    button->parent()->setVisible(true);
    director().setOverlay(make<Node>());
    tap({}, {});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine

#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Node;
struct Animation;

/// Something that a node does over time. Actions are values: copy one to run it on several nodes.
///
///     label->runAction(sequence(moveBy(0.3f, {0, 80}).easeOut(2), delay(2), removeSelf()));
class Action {
public:
    /// Called with the progress, from 0 to 1.
    using Apply = std::function<void(Node&, float)>;
    /// Looks at the node as the action starts.
    using Begin = std::function<Apply(Node&)>;

    static constexpr int kForever = -1;

    static Action tween(float seconds, Begin begin);
    static Action inTurn(std::vector<Action> steps, int times = 1);
    static Action atOnce(std::vector<Action> strands);

    /// Easing bends the progress of a single timed action, such as a move or a fade.
    Action easeIn(float rate) &&;
    Action easeOut(float rate) &&;
    Action easeInOut(float rate) &&;
    Action easeElasticOut(float period) &&;
    /// For a timed action that must not leave its node halfway, such as a blink.
    Action finishingWhenStopped() &&;

    /// Spends up to `seconds` on the node and leaves the rest in it. True when the action has ended.
    /// A callback that sets `stopped` halts everything after it.
    bool advance(Node& node, double& seconds, const bool& stopped);
    /// The action is being stopped before its end.
    void abandon(Node& node);

private:
    enum class Kind { Tween, InTurn, AtOnce };
    using Curve = float (*)(float progress, float shape);

    Action eased(Curve curve, float shape);
    bool advanceTween(Node& node, double& seconds);
    bool advanceInTurn(Node& node, double& seconds, const bool& stopped);
    bool advanceAtOnce(Node& node, double& seconds, const bool& stopped);
    void rewind();

    Kind m_kind = Kind::Tween;
    float m_seconds = 0;
    Begin m_begin;
    Curve m_curve = nullptr;
    float m_curveShape = 0;
    std::vector<Action> m_parts;
    int m_times = 1;
    bool m_finishesWhenStopped = false;

    Apply m_apply;
    double m_elapsed = 0;
    std::size_t m_currentPart = 0;
    int m_round = 0;
    bool m_ended = false;
};

template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

/// One after the other.
template <class... Actions>
Action sequence(Action first, Actions... rest) {
    return Action::inTurn(listOf(std::move(first), std::move(rest)...));
}

/// Side by side, until the longest ends.
template <class... Actions>
Action together(Action first, Actions... rest) {
    return Action::atOnce(listOf(std::move(first), std::move(rest)...));
}

/// The steps in turn, over and over.
template <class... Actions>
Action forever(Action first, Actions... rest) {
    return Action::inTurn(listOf(std::move(first), std::move(rest)...), Action::kForever);
}

Action repeat(int times, Action action);

Action delay(float seconds);
/// The callback may remove its node, the node's parent or the scene.
Action call(std::function<void()> callback);
Action removeSelf();
Action show();
Action hide();

// Moves add up with each other and with any other change of the node's position.
Action moveBy(float seconds, Vec2 offset);
Action moveTo(float seconds, Vec2 target);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action resizeTo(float seconds, Size size);
Action rotateBy(float seconds, float degrees);
/// Turns through the plain difference, so 0 to 720 is two whole turns.
Action rotateTo(float seconds, float degrees);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hidden, then shown, in each blink. The node is visible afterwards, even when the action is stopped.
Action blink(float seconds, int blinks);

/// Shows the frames once on a `Sprite` and stays on the last. A missing animation is reported and ends at
/// once.
Action animate(std::string_view name);
Action animate(std::shared_ptr<const Animation> animation);

} // namespace engine

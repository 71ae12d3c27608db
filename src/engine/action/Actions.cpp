// The actions that can be written in a script.

#include "engine/action/Action.h"

#include "engine/base/Files.h"
#include "engine/draw/Sprite.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;

template <class Value>
Value between(Value from, Value to, float progress) {
    // The end value is returned as it is, because from + (to - from) can miss it by a rounding
    // error.
    return progress == 1 ? to : from + (to - from) * progress;
}

/// An action that needs to know nothing of how the node stood at its start.
Action over(float seconds, Action::Apply apply) {
    // Each start hands out a fresh copy of apply. Callbacks that keep state, such as the distance
    // covered in follow, therefore begin anew in every round of a repeat.
    return Action::tween(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

/// Moves a node along a path of offsets. Only each frame's difference is applied, which is how moves add up.
template <class Path>
Action::Apply follow(Path path) {
    return [path, covered = Vec2()](Node& node, float progress) mutable {
        const Vec2 offset = path(progress);
        // The exchange stores the new offset and yields the previous one. Offsets of 10 and then
        // 25 move the node by 10 and then 15, whatever else has moved it in between.
        node.setPosition(node.position() + (offset - std::exchange(covered, offset)));
    };
}

/// `follow` in a straight line, but with no rounding errors piling up while nothing else moves the node.
Action::Apply slide(const Node& node, Vec2 offset) {
    return [offset, start = node.position(), last = node.position()](Node& moved, float progress) mutable {
        // Any gap between the node's position and the one set last came from elsewhere, and shifts
        // the whole line. With an offset of 100 from 0, the node stands at 50 halfway; if
        // something pushes it to 57, start becomes 7 and the move ends at 107.
        start += moved.position() - last;
        last = start + offset * progress;
        moved.setPosition(last);
    };
}

Action::Apply scaling(const Node& node, Vec2 target) {
    return [from = Vec2(node.scaleX(), node.scaleY()), target](Node& scaled, float progress) {
        const Vec2 scale = between(from, target, progress);
        scaled.setScale(scale.x, scale.y);
    };
}

Action::Apply turning(const Node& node, float target) {
    return [from = node.rotation(), target](Node& turned, float progress) {
        turned.setRotation(between(from, target, progress));
    };
}

} // namespace

Action repeat(int times, Action action) {
    // Negative counts become 0, which ends at once without running the action; a bare -1 would be
    // taken for kForever.
    return Action::inTurn(listOf(std::move(action)), std::max(times, 0));
}

Action delay(float seconds) {
    // Without a begin function there is nothing to apply, so the tween only uses up time.
    return Action::tween(seconds, nullptr);
}

Action call(std::function<void()> callback) {
    // A tween of zero length ends on its first advance, so the callback runs once per round and
    // the frame's time passes on untouched.
    return over(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

Action removeSelf() {
    return over(0, [](Node& node, float) { node.removeFromParent(); });
}

Action show() {
    return over(0, [](Node& node, float) { node.setVisible(true); });
}

Action hide() {
    return over(0, [](Node& node, float) { node.setVisible(false); });
}

Action moveBy(float seconds, Vec2 offset) {
    return Action::tween(seconds, [offset](Node& node) { return slide(node, offset); });
}

Action moveTo(float seconds, Vec2 target) {
    // The distance is measured when the move starts. Other moves running alongside still add up,
    // so the node then ends beside the target by as much as they moved it.
    return Action::tween(seconds, [target](Node& node) { return slide(node, target - node.position()); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return over(seconds, follow([=](float progress) {
                    // The remainder is the progress within the current jump, and 4x(1 - x) peaks
                    // at 1 in its middle. With two jumps and a height of 40, a progress of 0.25 is
                    // the top of the first jump, 40 up. At the end the remainder is 0 for whole
                    // jumps, so the node lands on the plain offset.
                    const float inJump = std::fmod(progress * static_cast<float>(jumps), 1.f);
                    return offset * progress + Vec2(0, 4 * height * inJump * (1 - inJump));
                }));
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    return Action::tween(seconds, [=](Node& node) {
        const Vec2 start = node.position();
        // The points are made relative to the start because follow works in offsets. The curve's
        // first point is then zero, and its term drops out of the sum below.
        return follow([a = control1 - start, b = control2 - start, c = target - start](float t) {
            const float s = 1 - t;
            return a * (3 * s * s * t) + b * (3 * s * t * t) + c * (t * t * t);
        });
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return Action::tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    // The factor applies to the scale found at the start: a node at 2 with a factor of 1.5 grows
    // to 3, and repeating the action multiplies again.
    return Action::tween(
        seconds, [factor](Node& node) { return scaling(node, Vec2(node.scaleX(), node.scaleY()) * factor); });
}

Action resizeTo(float seconds, Size size) {
    return Action::tween(seconds, [size](Node& start) -> Action::Apply {
        return [from = start.contentSize(), size](Node& node, float progress) {
            node.setContentSize(
                {between(from.width, size.width, progress), between(from.height, size.height, progress)});
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return Action::tween(seconds, [degrees](Node& node) {
        // Keeps an endless spin from losing its precision.
        node.setRotation(std::fmod(node.rotation(), kFullTurn));
        // The target may pass a full turn: 350 plus 90 runs to 440, and the next round wraps that
        // to 80 before it goes on.
        return turning(node, node.rotation() + degrees);
    });
}

Action rotateTo(float seconds, float degrees) {
    return Action::tween(seconds, [degrees](Node& node) { return turning(node, degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return Action::tween(seconds, [opacity](Node& start) -> Action::Apply {
        return [from = static_cast<float>(start.opacity()), opacity](Node& node, float progress) {
            // Blending is done in floats and rounded only here, so slow fades do not lose their
            // small steps. Halfway from 255 to 0 is 127.5, which becomes 128.
            node.setOpacity(
                static_cast<int>(std::lround(between(from, static_cast<float>(opacity), progress))));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return Action::tween(seconds, [color](Node& start) -> Action::Apply {
        return [from = start.color(), color](Node& node, float progress) {
            node.setColor(mix(from, color, progress));
        };
    });
}

Action blink(float seconds, int blinks) {
    const auto apply = [blinks](Node& node, float progress) {
        // Each blink is hidden in its first half and shown in its second: with two blinks, a
        // progress of 0.1 hides the node and 0.3 shows it. The end needs its own test, since the
        // remainder there is 0 and would hide it.
        node.setVisible(progress == 1 || std::fmod(progress * static_cast<float>(blinks), 1.f) >= 0.5f);
    };
    return over(seconds, apply).finishingWhenStopped();
}

Action animate(std::string_view name) {
    // The name is looked up while the action is being built, not when it runs. A missing one stays
    // null and becomes a delay of zero below.
    auto animation = pictures().findAnimation(name);
    if (!animation)
        files().reportMissing(name, "there is no such animation");
    return animate(std::move(animation));
}

Action animate(std::shared_ptr<const Animation> animation) {
    if (!animation)
        return delay(0);
    const auto count = static_cast<float>(animation->frames.size());
    // Both numbers are worked out before the lambda takes the pointer over.
    const float seconds = animation->frameSeconds * count;
    return over(seconds,
                [animation = std::move(animation), count, shown = -1](Node& node, float progress) mutable {
                    // A progress of 1 would index one past the last frame, hence the cap. With no
                    // frames the cap gives -1, which equals the initial shown, so no frame is
                    // touched.
                    const int due = static_cast<int>(std::min(progress * count, count - 1));
                    // The picture is set only when the due frame changes; other kinds of node just
                    // let the time pass.
                    if (std::exchange(shown, due) != due)
                        if (auto* sprite = dynamic_cast<Sprite*>(&node))
                            sprite->setPicture(animation->frames[due]);
                });
}

} // namespace engine

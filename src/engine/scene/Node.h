#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <string>
#include <string_view>

namespace engine {

class Canvas;
struct Timer;

/// One thing in the scene tree. Create nodes with `make<T>(...)` or `parent->add<T>(...)`.
///
/// A node's own space has its origin at the bottom left of its content; the anchor is the point of the
/// content that sits at the node's position, and about which it turns and scales.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    ~Node() override;

    // Identity

    const std::string& name() const { return m_nodeName; }
    void setName(std::string_view name) { m_nodeName = name; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The tree

    Node* parent() const { return m_parent; }
    /// By z-order, then by arrival. Copy the list before a loop that adds, removes or reorders children.
    const RefList<Node>& children() const;

    /// A child that already has a parent leaves it first.
    template <class T>
    T* addChild(T* child, int z) {
        child->setZOrder(z);
        return addChild(child);
    }
    template <class T>
    T* addChild(T* child) {
        attach(*child);
        return child;
    }
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Also ends the actions and schedules of the node and of everything in it.
    void removeFromParent();
    /// Leaves the parent but keeps actions and schedules, which wait until the node is in a scene again.
    void detach();
    void removeAllChildren();
    /// Nothing happens when there is no such child.
    void removeChild(std::string_view name);
    void removeChildByTag(int tag);

    /// The first direct child of that name or tag; null when there is none or it is no T.
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// A direct child that a layout must have. Never null: a missing one is reported and gets a hidden
    /// stand-in.
    template <class T = Node>
    T* need(std::string_view name) {
        T* found = child<T>(name);
        return found ? found : static_cast<T*>(standIn(name, make<T>()));
    }

    /// Negative orders draw behind the parent.
    int zOrder() const { return m_z; }
    void setZOrder(int z);

    // Placement

    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }

    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    float scale() const { return m_scale.x; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float x) { m_scale.x = x; }
    void setScaleY(float y) { m_scale.y = y; }

    /// Clockwise, in degrees.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    /// As a fraction of the content size.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    /// A point of the node's own space to scale and turn about instead of the anchor. The position keeps its
    /// meaning.
    void setPivot(Vec2 pivot) { m_pivot = pivot, m_hasPivot = true; }

    virtual Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    float width() const { return contentSize().width; }
    float height() const { return contentSize().height; }

    /// The content's upright box in the parent's space.
    Rect boundingBox() const;
    /// The same on the screen, in design points.
    Rect screenBox() const;
    Transform toParent() const;
    Transform toScreen() const;
    Vec2 fromScreen(Vec2 point) const { return toScreen().inverse().apply(point); }

    // Appearance

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so is everything above it.
    bool isShown() const;

    /// The tint, without the opacity.
    Color color() const { return {m_tint.r, m_tint.g, m_tint.b}; }
    void setColor(Color color) { m_tint = {color.r, color.g, color.b, m_tint.a}; }
    int opacity() const { return m_tint.a; }
    void setOpacity(int opacity) { m_tint.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)); }
    /// Whether the children take on this node's tint and opacity. On for widgets and layouts.
    void setCascading(bool cascading) { m_cascading = cascading; }

    // Time. Actions and schedules begin with the next frame, and advance only while the node is in the
    // running scene and not paused.

    void runAction(Action action, int tag = kNoTag);
    /// Stops every action with that tag.
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const;

    /// Calls a member function with the time elapsed: every frame, or at an interval. Scheduling it again
    /// only changes the interval.
    template <class T>
    void schedule(void (T::*tick)(float), float interval = 0) {
        startTimer(static_cast<Tick>(tick), interval, true);
    }
    /// Scheduling it again restarts the wait.
    template <class T>
    void scheduleOnce(void (T::*tick)(float), float wait) {
        startTimer(static_cast<Tick>(tick), wait, false);
    }
    template <class T>
    void unschedule(void (T::*tick)(float)) {
        stopTimer(static_cast<Tick>(tick));
    }
    template <class T>
    bool isScheduled(void (T::*tick)(float)) const {
        return findTimer(static_cast<Tick>(tick)) != nullptr;
    }
    void unscheduleAll();

    /// Holds this node's own actions and schedules, not its children's.
    void pause() { m_onHold = true; }
    void resume() { m_onHold = false; }
    bool isRunning() const { return m_running; }

    // Drawing

    /// Draws the node and its children under the parent's transform and tint.
    virtual void visit(Canvas& canvas, const Transform& parentTransform, Color parentTint);

protected:
    /// Draws the node's own content.
    virtual void draw(Canvas&, const Transform&, Color /*tint*/) {}
    /// The node has joined the running scene, and any fade out of the scene before is over.
    virtual void onEnterTransitionDidFinish() {}

private:
    friend class Director;
    friend class Ticker;
    friend struct Timer;
    using Tick = void (Node::*)(float);
    struct RunningAction;

    void attach(Node& child);
    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;
    Node* standIn(std::string_view name, Node* node);
    void setRunning(bool running);
    void stopEverything();
    bool isTicking() const { return m_running && !m_onHold; }
    void advanceActions(double seconds, std::uint64_t frame);
    void startTimer(Tick tick, float seconds, bool repeats);
    void stopTimer(Tick tick);
    Timer* findTimer(Tick tick) const;

    std::string m_nodeName;
    int m_tag = kNoTag;
    Node* m_parent = nullptr;
    mutable RefList<Node> m_children;
    mutable bool m_childrenSorted = true;
    int m_z = 0;
    std::uint64_t m_arrival = 0;

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Vec2 m_anchor;
    Vec2 m_pivot;
    Size m_contentSize;
    Color m_tint;
    bool m_hasPivot = false;
    bool m_visible = true;
    bool m_cascading = false;

    bool m_running = false;
    bool m_onHold = false;
    bool m_knownToTicker = false;
    std::vector<std::shared_ptr<RunningAction>> m_actions;
    std::vector<std::shared_ptr<Timer>> m_timers;
};

} // namespace engine

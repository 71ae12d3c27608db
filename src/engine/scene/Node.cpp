/*
 * Keeps a tree in which a parent holds references to its children and a child has a plain pointer
 * back. A new child or a changed z-order only marks the parent's list as unsorted; children()
 * sorts it when a search or a drawing next asks for it. The running flag passes down from parent
 * to child. Transforms and visibility are worked out from the chain of parents on demand, so
 * moving or hiding a node needs no update of its children.
 */
#include "engine/scene/Node.h"

#include "engine/base/Files.h"

#include <numbers>

namespace engine {
namespace {

constexpr float kHalfTurn = 180;

} // namespace

Node::~Node() {
    unscheduleAll();
    // A child that is also referenced elsewhere outlives its parent and must not keep a pointer to
    // it.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

const RefList<Node>& Node::children() const {
    if (!m_childrenSorted) {
        // An insertion sort: from one frame to the next only a few actors change places.
        const auto place = [](const Ref<Node>& node) { return std::pair(node->m_z, node->m_arrival); };
        // An element out of place is rotated into its slot in the sorted part before it: with
        // z-orders 0, 2, 1 the last finds its slot after the 0, which gives 0, 1, 2.
        for (auto it = m_children.begin(); it != m_children.end(); ++it)
            if (it != m_children.begin() && place(*it) < place(*(it - 1)))
                std::rotate(std::ranges::upper_bound(m_children.begin(), it, place(*it), {}, place), it,
                            it + 1);
        m_childrenSorted = true;
    }
    return m_children;
}

void Node::attach(Node& child) {
    // One count for the whole program, so a child that is attached again comes after its siblings
    // of equal z-order.
    static std::uint64_t arrivals = 0;
    child.detach();
    child.m_parent = this;
    child.m_arrival = ++arrivals;
    m_children.emplace_back(&child);
    m_childrenSorted = false;
    child.setRunning(m_running);
}

void Node::detach() {
    if (!m_parent)
        return;
    removeFrom(std::exchange(m_parent, nullptr)->m_children, this);
    setRunning(false);
}

void Node::removeFromParent() {
    stopEverything();
    detach();
}

void Node::removeAllChildren() {
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

void Node::removeChild(std::string_view name) {
    if (Node* found = findChild(name))
        found->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* found = findChild(tag))
        found->removeFromParent();
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find(
        children(), name, [](const Ref<Node>& node) -> std::string_view { return node->name(); });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children(), tag, [](const Ref<Node>& node) { return node->tag(); });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::standIn(std::string_view name, Node* node) {
    files().reportMissing(name, "the layout has no such widget");
    node->setName(name);
    node->setVisible(false);
    // First among its siblings, so that the next search finds it before a namesake of the wrong type.
    return addChild(node, std::numeric_limits<int>::min());
}

void Node::setZOrder(int z) {
    if (std::exchange(m_z, z) != z && m_parent)
        m_parent->m_childrenSorted = false;
}

void Node::setRunning(bool running) {
    // Nothing is passed on without a change, so the hook below runs once for each start.
    if (std::exchange(m_running, running) == running)
        return;
    // A copy, since a child's hook may add or remove siblings during the loop. The children hear
    // of the start before the node's own hook runs.
    for (const auto& child : RefList<Node>(m_children))
        child->setRunning(running);
    if (running)
        onEnterTransitionDidFinish();
}

void Node::stopEverything() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : m_children)
        child->stopEverything();
}

Transform Node::toParent() const {
    const Size size = contentSize();
    const Vec2 anchorPoint{m_anchor.x * size.width, m_anchor.y * size.height};
    const Vec2 pivot = m_hasPivot ? m_pivot : anchorPoint;

    Transform transform{m_scale.x, 0, 0, m_scale.y};
    if (m_rotation != 0) {
        // Negated because this matrix turns anticlockwise for a positive angle, while the rotation
        // is kept clockwise.
        const float radians = -m_rotation * std::numbers::pi_v<float> / kHalfTurn;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        transform = {cos * m_scale.x, sin * m_scale.x, -sin * m_scale.y, cos * m_scale.y};
    }
    // Puts the pivot where it would lie without scale or turn. For a 100 by 40 node with anchor
    // (0.5, 0.5), scale 2 and position (200, 100), the pivot (50, 20) scales to (100, 40), so the
    // origin is (100, 60).
    const Vec2 origin = m_position + (pivot - anchorPoint) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toScreen() const {
    return m_parent ? m_parent->toScreen() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent().apply(Rect({}, contentSize()));
}

Rect Node::screenBox() const {
    return toScreen().apply(Rect({}, contentSize()));
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::visit(Canvas& canvas, const Transform& parentTransform, Color parentTint) {
    if (!m_visible)
        return;
    const Transform transform = parentTransform * toParent();
    const Color tint = parentTint * m_tint;
    // Without cascading the children start from white again, which also cuts off the tints from
    // further up.
    const Color childTint = m_cascading ? tint : kWhite;

    auto child = children().begin();
    // Relies on the sorted order: it stops at the first child that belongs in front, and the loop
    // after the node's own drawing goes on from there.
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->visit(canvas, transform, childTint);
    // Only the node's own content is skipped when fully transparent; its children may still be
    // opaque.
    if (tint.a > 0)
        draw(canvas, transform, tint);
    for (; child != m_children.end(); ++child)
        (*child)->visit(canvas, transform, childTint);
}

} // namespace engine

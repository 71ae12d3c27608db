/*
 * Turns rectangles and line segments into pairs of triangles, which stay in one list until cleared
 * and go to the canvas at each draw.
 */
#include "engine/draw/DrawNode.h"

#include "engine/draw/Canvas.h"

namespace engine {

void DrawNode::fillRect(const Rect& rect, Color color) {
    addQuad(rect.origin(), {rect.right(), rect.bottom()}, {rect.right(), rect.top()},
            {rect.left(), rect.top()}, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float thickness, Color color) {
    // A segment of no length has no direction, and the division below would be by zero.
    if (from == to)
        return;
    const Vec2 along = (to - from) / (to - from).length();
    // Square to the segment and half the thickness long: from (0, 0) to (10, 0) at thickness 4 it
    // is (0, 2), so the quad spans y from -2 to 2.
    const Vec2 aside = Vec2(-along.y, along.x) * (thickness / 2);
    addQuad(from - aside, to - aside, to + aside, from + aside, color);
}

// The corners must follow the outline in order, because the two triangles share the diagonal from
// `a` to `c`.
void DrawNode::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
    m_shapes.push_back({{a, b, c, a, c, d}, color});
}

Rect DrawNode::extent() const {
    if (m_shapes.empty())
        return {};
    // Starting from a real corner keeps the origin out of the box when no shape reaches it.
    Vec2 low = m_shapes.front().corners.front();
    Vec2 high = low;
    for (const Shape& shape : m_shapes) {
        for (const Vec2 corner : shape.corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void DrawNode::draw(Canvas& canvas, const Transform& transform, Color tint) {
    for (const Shape& shape : m_shapes)
        canvas.fillTriangles(transform, shape.corners, shape.color * tint);
}

} // namespace engine

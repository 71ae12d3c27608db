#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {

/// Plain shapes, in the node's own space.
class DrawNode : public Node {
public:
    void clear() { m_shapes.clear(); }
    void fillRect(const Rect& rect, Color color);
    void drawSegment(Vec2 from, Vec2 to, float thickness, Color color);

    /// The upright box around everything drawn.
    Rect extent() const;

protected:
    void draw(Canvas& canvas, const Transform& transform, Color tint) override;

private:
    struct Shape {
        std::array<Vec2, 6> corners;
        Color color;
    };
    void addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color);

    std::vector<Shape> m_shapes;
};

} // namespace engine

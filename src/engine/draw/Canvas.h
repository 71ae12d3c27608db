#pragma once

#include "engine/draw/Texture.h"

#include <array>
#include <functional>
#include <span>

namespace engine {

/// Named for the effect; the factors are (source, destination).
enum class Blend {
    Normal,   ///< (source alpha, 1 - source alpha)
    Additive, ///< (source alpha, 1)
    Lighten,  ///< (destination colour, 1)
    Glaze,    ///< (destination colour, destination alpha)
};

enum class Filter { Nearest, Smooth };

/// A piece of a texture, laid over a rectangle.
struct Quad {
    /// In the space that the transform maps to the screen's design points.
    Rect target;
    /// In texels from the texture's top left. A negative width or height mirrors.
    Rect source;
    Color color;
};

/// Where a frame is drawn, back to front, in design points with y up.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawQuads(Texture& texture, const Transform& transform, std::span<const Quad> quads,
                           Blend blend, Filter filter) = 0;
    /// Three corners for each triangle.
    virtual void fillTriangles(const Transform& transform, std::span<const Vec2> corners, Color color) = 0;
    void fillRect(const Transform& transform, const Rect& rect, Color color) {
        const Vec2 a = rect.origin(), b{rect.right(), rect.bottom()}, c{rect.right(), rect.top()},
                   d{rect.left(), rect.top()};
        fillTriangles(transform, std::array{a, b, c, a, c, d}, color);
    }

    /// Calls `draw`, keeping what it draws inside a rectangle of the screen.
    virtual void clip(const Rect& area, const std::function<void()>& draw) = 0;

    /// Calls `draw` and shows the result on a screen-sized mesh whose every corner is moved by `shift`.
    virtual void warp(int columns, int rows, const std::function<Vec2(Vec2 corner)>& shift,
                      const std::function<void()>& draw) = 0;

    virtual float pixelsPerPoint() const = 0;

    /// Lets the graphics card have its copy of a texture before a frame draws it, so that the frame need not
    /// wait for it.
    virtual void prepare(Texture& /*texture*/) {}
};

} // namespace engine

/*
 * Maps rectangles through affine transforms, composes and inverts those transforms, and blends
 * colours; nothing here keeps state.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

// The edge vectors are mapped without the translation, and their negative parts pull the corner
// left or down. A quarter turn (a 0, b 1, c -1, d 0) of a 10 by 4 box at the origin gives across
// (0, 10) and up (-4, 0), so the result starts at (-4, 0), 4 wide and 10 high.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 origin = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            origin.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner translation is a point to this map, so it is turned and scaled as well as shifted.
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    // A node scaled to nothing has no inverse; the result then maps every point to one that nothing contains.
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, -INFINITY, -INFINITY};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

float Transform::magnification() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

Color mix(Color from, Color to, float progress) {
    const auto channel = [progress](float a, float b) {
        // Halves round away from zero: halfway from 0 to 255 is 127.5, which gives 128.
        return static_cast<int>(std::lround(std::lerp(a, b, progress)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine

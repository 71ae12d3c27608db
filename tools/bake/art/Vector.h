#pragma once

#include "bake/art/Arguments.h"

#include <algorithm>
#include <cmath>

namespace bake {

/// A place on a picture, between pixels if need be: the top left pixel spans (0, 0) to (1, 1).
struct Vector {
    double x = 0, y = 0;

    static Vector read(Arguments& arguments) { return {arguments.number(), arguments.number()}; }
    static Vector centreOfPixel(int x, int y) { return {x + 0.5, y + 0.5}; }

    Vector operator+(Vector other) const { return {x + other.x, y + other.y}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y}; }
    Vector operator*(double factor) const { return {x * factor, y * factor}; }
    double dot(Vector other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }

    /// How far along a segment, 0 to 1, its nearest point lies.
    double shareAlong(Vector from, Vector to) const {
        const Vector way = to - from;
        return way.dot(way) == 0 ? 0 : std::clamp((*this - from).dot(way) / way.dot(way), 0.0, 1.0);
    }
};

} // namespace bake

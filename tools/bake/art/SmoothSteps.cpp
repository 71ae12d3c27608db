/*
 * Paints shapes with soft edges, and text. A shape becomes a path, and `paintAround` turns each
 * pixel's distance from it into a share of cover. Open shapes go through `paintStroke`; filled
 * ones go through `paintPlate`, where the distance is negative inside. Text is lettered into an
 * image of its own and placed by the middle of its ink.
 */
#include "bake/art/Lettering.h"
#include "bake/art/Steps.h"
#include "bake/art/Vector.h"

#include <limits>

namespace bake {
namespace {

using Path = std::vector<Vector>;

// Reads at least two points, because `distanceTo` needs a segment: for a single point it would
// give infinity.
Path readPath(Arguments& arguments) {
    Path path{Vector::read(arguments)};
    do
        path.push_back(Vector::read(arguments));
    while (arguments.atNumber());
    return path;
}

double distanceTo(const Path& path, Vector point) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < path.size(); ++i) {
        // The nearest point of the segment. If both ends are the same, the share is 0 and the foot
        // is that point, which `disc` relies on.
        const Vector foot = path[i - 1] + (path[i] - path[i - 1]) * point.shareAlong(path[i - 1], path[i]);
        nearest = std::min(nearest, (point - foot).length());
    }
    return nearest;
}

// Counts the edges to the right of the point; an odd number means inside. The loop must end on its
// first point, or the closing edge is not counted.
bool encloses(const Path& loop, Vector point) {
    bool inside = false;
    for (std::size_t i = 1; i < loop.size(); ++i) {
        const Vector from = loop[i - 1];
        const Vector to = loop[i];
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y))
            inside = !inside;
    }
    return inside;
}

/// Paints everything within `radius` of a core, which lies among the points of `hull` and whose signed
/// distance `distance` gives. The transparent colour cuts the shape out.
template <class Distance>
void paintAround(Image& image, const Path& hull, double radius, Colour colour, Distance distance) {
    const auto [left, right] = std::ranges::minmax(hull, {}, &Vector::x);
    const auto [top, bottom] = std::ranges::minmax(hull, {}, &Vector::y);
    // Clamping before the cast keeps the loops within the picture, and keeps places far outside it
    // from overflowing an int.
    const auto pixel = [](double place, int side) {
        return static_cast<int>(std::clamp<double>(place, 0, side));
    };
    // The extra pixel leaves room for the half pixel of soft edge beyond the radius and for
    // rounding down.
    for (int y = pixel(top.y - radius - 1, image.height()); y < pixel(bottom.y + radius + 1, image.height());
         ++y)
        for (int x = pixel(left.x - radius - 1, image.width());
             x < pixel(right.x + radius + 1, image.width()); ++x) {
            // Cover falls from 1 to 0 over one pixel, centred on the edge: with radius 3,
            // distances of 2.5, 3 and 3.5 give 1, 0.5 and 0.
            const double cover = std::clamp(radius + 0.5 - distance(Vector::centreOfPixel(x, y)), 0.0, 1.0);
            if (colour.a == 0)
                image.set(x, y, image.at(x, y).faded(1 - cover));
            else
                image.blend(x, y, colour.faded(cover));
        }
}

void paintStroke(Image& image, const Path& path, double width, Colour colour) {
    paintAround(image, path, width / 2, colour, [&](Vector point) { return distanceTo(path, point); });
}

void paintPlate(Image& image, Path loop, double radius, Colour colour) {
    // `loop` is taken by value so that it can be closed here for both the distance and the inside
    // test.
    loop.push_back(loop.front());
    paintAround(image, loop, radius, colour,
                [&](Vector point) { return distanceTo(loop, point) * (encloses(loop, point) ? -1 : 1); });
}

void box(Image& image, Arguments& arguments) {
    const Vector corner = Vector::read(arguments);
    const Vector size = Vector::read(arguments);
    const double radius = arguments.number();
    // The core is the box shrunk by the radius, which the plate then adds back with round corners.
    // A box of 20 by 10 at (0, 0) with radius 3 has a core from (3, 3) to (17, 7).
    const Vector near = corner + Vector{radius, radius};
    const Vector far = corner + size - Vector{radius, radius};
    paintPlate(image, {near, {far.x, near.y}, far, {near.x, far.y}}, radius, arguments.colour());
}

void disc(Image& image, Arguments& arguments) {
    const Vector centre = Vector::read(arguments);
    const double radius = arguments.number();
    // A disc is a stroke of no length. `paintStroke` halves the width, hence the doubled radius.
    paintStroke(image, {centre, centre}, 2 * radius, arguments.colour());
}

void plate(Image& image, Arguments& arguments) {
    const double radius = arguments.number();
    const Colour colour = arguments.colour();
    paintPlate(image, readPath(arguments), radius, colour);
}

void stroke(Image& image, Arguments& arguments) {
    const double width = arguments.number();
    const Colour colour = arguments.colour();
    paintStroke(image, readPath(arguments), width, colour);
}

void curve(Image& image, Arguments& arguments) {
    constexpr int kSegments = 24;
    const double width = arguments.number();
    const Colour colour = arguments.colour();
    Path path{Vector::read(arguments)};
    do {
        // This has to be a copy, because `push_back` below may move the path's points. Each
        // further pair of points carries on from where the last curve ended.
        const Vector from = path.back();
        const Vector pull = Vector::read(arguments);
        const Vector to = Vector::read(arguments);
        for (int segment = 1; segment <= kSegments; ++segment) {
            const double t = static_cast<double>(segment) / kSegments;
            // A quadratic Bézier curve in straight pieces: halfway, `from`, `pull` and `to` weigh
            // 0.25, 0.5 and 0.25. Counting starts at 1 because `from` is already in the path.
            path.push_back(from * ((1 - t) * (1 - t)) + pull * (2 * t * (1 - t)) + to * (t * t));
        }
    } while (arguments.atNumber());
    paintStroke(image, path, width, colour);
}

/// Twice the middle of the ink, so that it stays a whole number. A font's line is taller than its letters.
std::pair<int, int> doubledInkCentre(const Image& image) {
    // The limits start inside out, so the first inked pixel sets all four. Without ink the result
    // is the width and height, which centres the whole image.
    int left = image.width(), top = image.height(), right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y).a > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                // The right and bottom limits lie one past the ink: columns 2 to 5 give 2 + 6 = 8,
                // twice the middle at 4.
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    return {left + right, top + bottom};
}

void text(Image& image, Arguments& arguments) {
    const int x = arguments.integer();
    const int y = arguments.integer();
    const int size = arguments.extent();
    const Colour colour = arguments.colour();
    const Image letters = letter(arguments.word(), size, colour);
    const auto [inkX, inkY] = doubledInkCentre(letters);
    image.blit(letters, x - inkX / 2, y - inkY / 2);
}

constexpr NamedStep kSteps[] = {
    {"box", box}, {"disc", disc}, {"plate", plate}, {"stroke", stroke}, {"curve", curve}, {"text", text},
};

} // namespace

std::span<const NamedStep> smoothSteps() {
    return kSteps;
}

} // namespace bake

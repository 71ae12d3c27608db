/*
 * Changes pictures pixel by pixel, without smoothing edges. Steps that move or recolour the whole
 * picture build a new image from the old one, while the shapes give `paintShape` a test that says
 * which pixels they cover. `line` and `polygon` share `onLine`, so a polygon's edges look like
 * lines drawn between its corners.
 */
#include "bake/art/Steps.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

struct Point {
    int x, y;
};

struct Box {
    int x, y, width, height;
};

// Items in braces are evaluated from left to right, so x is read before y. Arguments of a plain
// function call would have no such order. `readBox` relies on this too.
Point readPoint(Arguments& arguments) {
    return {arguments.integer(), arguments.integer()};
}

Box readBox(Arguments& arguments) {
    return {arguments.integer(), arguments.integer(), arguments.extent(), arguments.extent()};
}

void mirror(Image& image, Arguments&) {
    image = image.mirrored();
}

void flip(Image& image, Arguments&) {
    image = image.flipped();
}

void turn(Image& image, Arguments& arguments) {
    const int degrees = arguments.integer();
    if (degrees != 90 && degrees != 180 && degrees != 270)
        arguments.line().fail("a turn is 90, 180 or 270 degrees");
    for (int turned = 0; turned < degrees; turned += 90)
        image = image.turnedClockwise();
}

void scale(Image& image, Arguments& arguments) {
    image = image.scaled(arguments.extent());
}

void pad(Image& image, Arguments& arguments) {
    const int side = arguments.extent();
    // Centres the picture in a square, or crops it to one. A width of 10 in a side of 16 starts at
    // -3, which leaves 3 empty columns on each side. An odd difference rounds towards zero: a
    // width of 11 gets 2 columns on the left and 3 on the right.
    image = image.cropped((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

void symmetric(Image& image, Arguments& arguments) {
    // A half that is 4 wide becomes 8 wide, or 7 with "odd", where its last column is the middle
    // and appears once.
    const int width = image.width() * 2 - (arguments.accept("odd") ? 1 : 0);
    image = generateImage(width, image.height(),
                          [&](int x, int y) { return image.at(std::min(x, width - 1 - x), y); });
}

void outline(Image& image, Arguments& arguments) {
    const Colour colour = arguments.colour();
    // Only fully opaque pixels attract an outline; translucent ones do not.
    const auto solid = [&](int x, int y) { return image.at(x, y).a == Colour::kOpaque; };
    // The old image is read while the new one is built, so the outline cannot grow from itself and
    // stays one pixel thick. Diagonal neighbours do not count, and the picture does not get
    // larger.
    image = generateImage(image.width(), image.height(), [&](int x, int y) {
        const bool touches = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
        return image.at(x, y).a == 0 && touches ? colour : image.at(x, y);
    });
}

void recolour(Image& image, Arguments& arguments) {
    const auto from = arguments.colours();
    const auto to = arguments.colours();
    if (from.size() != to.size())
        arguments.line().fail("recolour needs as many new colours as old ones");
    // Each pixel is looked up once by its old colour, so two colours can be swapped. The whole
    // colour must match, alpha included.
    image = generateImage(image.width(), image.height(), [&](int x, int y) {
        const auto found = std::ranges::find(from, image.at(x, y));
        return found == from.end() ? image.at(x, y) : to[found - from.begin()];
    });
}

void erase(Image& image, Arguments& arguments) {
    const Box box = readBox(arguments);
    image.fill(box.x, box.y, box.width, box.height, {});
}

/// The transparent colour cuts its shape out; any other is laid on top.
template <class Covers>
void paintShape(Image& image, Colour colour, Covers covers) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!covers(x, y))
                continue;
            if (colour.a == 0)
                image.set(x, y, {});
            else
                image.blend(x, y, colour);
        }
}

void rect(Image& image, Arguments& arguments) {
    const Box box = readBox(arguments);
    paintShape(image, arguments.colour(), [&](int x, int y) {
        return x >= box.x && y >= box.y && x < box.x + box.width && y < box.y + box.height;
    });
}

void ellipse(Image& image, Arguments& arguments) {
    const Box box = readBox(arguments);
    paintShape(image, arguments.colour(), [&](int x, int y) {
        // Pixel centres are mapped to -1 to 1 across the box: in a box 4 wide, the columns give
        // -0.75, -0.25, 0.25 and 0.75.
        const double across = (2.0 * (x - box.x) + 1) / box.width - 1;
        const double down = (2.0 * (y - box.y) + 1) / box.height - 1;
        return across * across + down * down <= 1;
    });
}

/// A line has one pixel for each step along its longer side.
bool onLine(Point from, Point to, int x, int y) {
    // A steep line is solved with x and y swapped, or it would have gaps between its rows. The
    // comparison is strict, so the swapped call does not swap again.
    if (std::abs(to.y - from.y) > std::abs(to.x - from.x))
        return onLine({from.y, from.x}, {to.y, to.x}, y, x);
    if (x < std::min(from.x, to.x) || x > std::max(from.x, to.x))
        return false;
    // From (0, 0) to (4, 2), x = 1 lies 0.25 along and 0.5 down, which `lround` takes to row 1. A
    // line of a single column here is a single point, and 0 avoids dividing by zero.
    const double along = from.x == to.x ? 0 : static_cast<double>(x - from.x) / (to.x - from.x);
    return y == from.y + std::lround(along * (to.y - from.y));
}

void line(Image& image, Arguments& arguments) {
    const Point from = readPoint(arguments);
    const Point to = readPoint(arguments);
    paintShape(image, arguments.colour(), [&](int x, int y) { return onLine(from, to, x, y); });
}

void polygon(Image& image, Arguments& arguments) {
    const Colour colour = arguments.colour();
    std::vector<Point> corners;
    // Reads on until there are three corners, even where no number follows.
    while (arguments.atNumber() || corners.size() < 3)
        corners.push_back(readPoint(arguments));

    paintShape(image, colour, [&](int x, int y) {
        bool inside = false;
        // Starting at the last corner closes the shape.
        Point from = corners.back();
        for (const Point to : corners) {
            if (onLine(from, to, x, y))
                return true;
            // Counts the edges to the right of the pixel; an odd number means inside. The unequal
            // comparisons count a corner shared by two edges going the same way once, and skip
            // level edges, which would divide by zero.
            if ((from.y > y) != (to.y > y) &&
                x < from.x + 1.0 * (y - from.y) * (to.x - from.x) / (to.y - from.y))
                inside = !inside;
            from = to;
        }
        return inside;
    });
}

constexpr NamedStep kSteps[] = {
    {"mirror", mirror},     {"flip", flip},           {"turn", turn},
    {"scale", scale},       {"symmetric", symmetric}, {"outline", outline},
    {"recolour", recolour}, {"erase", erase},         {"rect", rect},
    {"ellipse", ellipse},   {"line", line},           {"polygon", polygon},
    {"pad", pad},
};

} // namespace

std::span<const NamedStep> pixelSteps() {
    return kSteps;
}

} // namespace bake

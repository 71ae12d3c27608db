/*
 * Lights and shades a picture that is already drawn. Each step reads its operands from its line in
 * the order they are written and then changes the image in place; the table at the end gives the
 * word that calls it. `shadow` and `rim` start from the same moved and blurred silhouette, while
 * the steps that lay colour over the picture go through `glaze`, which puts each pixel's alpha
 * back afterwards.
 */
#include "bake/art/Steps.h"
#include "bake/art/Vector.h"

#include <random>

namespace bake {
namespace {

/// Averages each pixel's alpha with that of its neighbours along one axis. Outside is empty.
Image smeared(const Image& image, int reach, int stepX, int stepY) {
    const int count = 2 * reach + 1;
    return generateImage(image.width(), image.height(), [&](int x, int y) {
        int sum = 0;
        for (int i = -reach; i <= reach; ++i)
            sum += image.at(x + i * stepX, y + i * stepY).a;
        // Adding `reach` first rounds to the nearest whole number: with reach 1, a sum of 254
        // gives 255 / 3 = 85 instead of 84.
        return Colour{.a = static_cast<std::uint8_t>((sum + reach) / count)};
    });
}

/// Reads "DX DY BLUR" and gives the picture's silhouette, moved and blurred by that much, as alpha.
Image silhouette(const Image& image, Arguments& arguments) {
    const int dx = arguments.integer();
    const int dy = arguments.integer();
    const int blur = arguments.integer();
    if (blur < 0)
        arguments.line().fail("a blur cannot be negative");
    // Cropping from (-dx, -dy) moves the shape by (dx, dy) within a frame of the same size. A blur
    // of 3 then runs with reaches 2 and 1, and a blur of 0 leaves the alpha as it is.
    Image shape = image.cropped(-dx, -dy, image.width(), image.height());
    // Two even averages in a row look as soft as a bell curve.
    for (const int reach : {(blur + 1) / 2, blur / 2})
        shape = smeared(smeared(shape, reach, 1, 0), reach, 0, 1);
    return shape;
}

/// Lays `colourAt(x, y)` over every pixel without changing how solid it is.
template <class ColourAt>
void glaze(Image& image, ColourAt colourAt) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Colour below = image.at(x, y);
            if (below.a == 0)
                continue;
            // The blend runs against an opaque copy of the pixel, so that its own alpha has no say
            // in the mix; the old solidity is applied again afterwards.
            image.set(x, y, {below.r, below.g, below.b, Colour::kOpaque});
            image.blend(x, y, colourAt(x, y));
            image.set(x, y, image.at(x, y).faded(below.solidity()));
        }
}

void shadow(Image& image, Arguments& arguments) {
    const Colour colour = arguments.colour();
    const Image shape = silhouette(image, arguments);
    Image result = generateImage(image.width(), image.height(),
                                 [&](int x, int y) { return colour.faded(shape.at(x, y).solidity()); });
    result.blit(image, 0, 0);
    image = std::move(result);
}

void rim(Image& image, Arguments& arguments) {
    const Colour colour = arguments.colour();
    const Image shape = silhouette(image, arguments);
    // The colour is strongest where the moved silhouette is missing: with "1 1 0", an opaque
    // square lights up along its top and left edges.
    glaze(image, [&](int x, int y) { return colour.faded(1 - shape.at(x, y).solidity()); });
}

void tint(Image& image, Arguments& arguments) {
    const Colour colour = arguments.colour();
    glaze(image, [&](int, int) { return colour; });
}

void shade(Image& image, Arguments& arguments) {
    const Colour colour = arguments.colour();
    const Vector from = Vector::read(arguments);
    const Vector to = Vector::read(arguments);
    glaze(image,
          [&](int x, int y) { return colour.faded(Vector::centreOfPixel(x, y).shareAlong(from, to)); });
}

void fade(Image& image, Arguments& arguments) {
    const Vector from = Vector::read(arguments);
    const Vector to = Vector::read(arguments);
    // This changes alpha, so it cannot use `glaze`. Pixels level with `from` or before it keep
    // theirs, and those at `to` or beyond lose it all.
    image = generateImage(image.width(), image.height(), [&](int x, int y) {
        return image.at(x, y).faded(1 - Vector::centreOfPixel(x, y).shareAlong(from, to));
    });
}

void grain(Image& image, Arguments& arguments) {
    constexpr int kStrengths = 4;
    const Colour colour = arguments.colour();
    // A default-seeded engine repeats its sequence in each run, so the same picture gets the same
    // grain. `glaze` draws a number only for pixels that are not fully transparent.
    std::mt19937 sameEveryBake;
    glaze(image, [&](int, int) {
        // The remainders 0 to 3 become strengths of 0, 1/3, 2/3 and 1.
        return colour.faded(static_cast<double>(sameEveryBake() % kStrengths) / (kStrengths - 1));
    });
}

constexpr NamedStep kSteps[] = {
    {"shadow", shadow}, {"rim", rim}, {"tint", tint}, {"shade", shade}, {"fade", fade}, {"grain", grain},
};

} // namespace

std::span<const NamedStep> lightingSteps() {
    return kSteps;
}

} // namespace bake

/*
 * Packs the gallery's frames onto shelves, left to right and top to bottom, then cuts the unused
 * height away. The places point into the gallery, which must therefore outlive the atlas and keep
 * its pictures where they are.
 */
#include "bake/art/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace bake {
namespace {

constexpr int kWidth = 1024;
/// The largest texture that every graphics card takes.
constexpr int kMaxHeight = 2048;
/// Each frame's edge is repeated this far outward, so that filtering never picks up its neighbour.
constexpr int kRim = 1;

std::vector<const Picture*> framesTallestFirst(const Gallery& gallery) {
    std::vector<const Picture*> frames;
    for (const Picture& picture : gallery.pictures())
        if (picture.kind == Picture::Kind::Frame)
            frames.push_back(&picture);
    // Stable, so frames of equal height stay in gallery order and the same content gives the same
    // atlas.
    std::ranges::stable_sort(frames, std::greater{},
                             [](const Picture* frame) { return frame->image.height(); });
    return frames;
}

// A 16x16 frame becomes 18x18; clamping makes each rim pixel a copy of the nearest edge pixel.
Image withRim(const Image& image) {
    return generateImage(image.width() + 2 * kRim, image.height() + 2 * kRim, [&](int x, int y) {
        return image.at(std::clamp(x - kRim, 0, image.width() - 1),
                        std::clamp(y - kRim, 0, image.height() - 1));
    });
}

} // namespace

Atlas packAtlas(const Gallery& gallery) {
    Atlas atlas{Image(kWidth, kMaxHeight)};
    int x = 0;
    int shelfTop = 0;
    int shelfBottom = 0;
    for (const Picture* frame : framesTallestFirst(gallery)) {
        const Image image = withRim(frame->image);
        // The next shelf starts below the tallest frame of this one, which is its first because of
        // the sorting.
        if (x + image.width() > kWidth) {
            x = 0;
            shelfTop = shelfBottom;
        }
        shelfBottom = std::max(shelfBottom, shelfTop + image.height());
        // Checked after the wrap, so a frame wider than a whole shelf, more than 1022 pixels
        // without its rim, fails here.
        if (image.width() > kWidth || shelfBottom > kMaxHeight)
            frame->heading.fail(
                fmt::format("\"{}\" overflows the {}x{} atlas: make large pictures \"image\"s", frame->name,
                            kWidth, kMaxHeight));
        atlas.image.blit(image, x, shelfTop);
        // The place is that of the frame itself, inside the rim.
        atlas.places.push_back({frame, x + kRim, shelfTop + kRim});
        x += image.width();
    }
    // Rounded up to a power of two: 300 used rows give a height of 512, and no frames at all give
    // 1.
    atlas.image = atlas.image.cropped(0, 0, kWidth, static_cast<int>(std::bit_ceil<unsigned>(shelfBottom)));
    return atlas;
}

} // namespace bake

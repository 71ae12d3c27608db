/*
 * Keeps pixels row by row in one vector. Reads go through at and writes through set, which do the
 * clipping, so the other methods may run past the edges. The reshaping methods build a new image
 * by asking, for each target pixel, which source pixel lands there.
 */
#include "bake/art/Image.h"

namespace bake {

Image::Image(int width, int height, Colour fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height, fill) {}

void Image::set(int x, int y, Colour colour) {
    if (contains(x, y))
        m_pixels[y * m_width + x] = colour;
}

void Image::fill(int x, int y, int width, int height, Colour colour) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            set(column, row, colour);
}

void Image::blend(int x, int y, Colour colour) {
    if (colour.a == 0)
        return;
    const Colour below = at(x, y);
    // Nothing shows through an opaque colour, and nothing lies under it on a clear pixel, so the
    // colour is stored exactly, without rounding.
    if (colour.a == Colour::kOpaque || below.a == 0)
        return set(x, y, colour);
    // Both weights are in units of 1/255 of an alpha step. White at alpha 128 over opaque black
    // weighs 32640 against 32385, which gives grey 128 at alpha 255. The total is above 0 here, as
    // both alphas are.
    const int topWeight = colour.a * Colour::kOpaque;
    const int belowWeight = below.a * (Colour::kOpaque - colour.a);
    const int total = topWeight + belowWeight;
    const auto mix = [&](int top, int bottom) {
        return static_cast<std::uint8_t>((top * topWeight + bottom * belowWeight + total / 2) / total);
    };
    set(x, y,
        {mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b),
         static_cast<std::uint8_t>((total + Colour::kOpaque / 2) / Colour::kOpaque)});
}

void Image::blit(const Image& top, int x, int y) {
    for (int row = 0; row < top.height(); ++row)
        for (int column = 0; column < top.width(); ++column)
            blend(x + column, y + row, top.at(column, row));
}

// The area may reach outside the picture; that part comes out transparent.
Image Image::cropped(int x, int y, int width, int height) const {
    return generateImage(width, height, [&](int column, int row) { return at(x + column, y + row); });
}

Image Image::scaled(int factor) const {
    return generateImage(m_width * factor, m_height * factor,
                         [&](int x, int y) { return at(x / factor, y / factor); });
}

Image Image::mirrored() const {
    return generateImage(m_width, m_height, [&](int x, int y) { return at(m_width - 1 - x, y); });
}

Image Image::flipped() const {
    return generateImage(m_width, m_height, [&](int x, int y) { return at(x, m_height - 1 - y); });
}

Image Image::turnedClockwise() const {
    // Width and height swap. In a picture 3 wide and 2 high, the new top left pixel comes from (0,
    // 1), the old bottom left.
    return generateImage(m_height, m_width, [&](int x, int y) { return at(y, m_height - 1 - x); });
}

} // namespace bake

#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Straight (not premultiplied) alpha.
struct Colour {
    /// The alpha of a solid pixel, and the most that any channel holds.
    static constexpr std::uint8_t kOpaque = 255;

    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Its alpha as a share, 0 to 1.
    double solidity() const { return a / double{kOpaque}; }

    /// With only that share, 0 to 1, of its alpha.
    Colour faded(double share) const { return {r, g, b, static_cast<std::uint8_t>(std::lround(a * share))}; }
    bool operator==(const Colour&) const = default;
};

/// A picture in memory, with (0, 0) at the top left. Drawing outside it is clipped.
class Image {
public:
    Image() = default;
    Image(int width, int height, Colour fill = {});

    /// Empty when the bytes are not a PNG.
    static std::optional<Image> fromPng(std::string_view bytes);
    std::string toPng() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    /// Transparent outside the picture.
    Colour at(int x, int y) const { return contains(x, y) ? m_pixels[y * m_width + x] : Colour{}; }
    void set(int x, int y, Colour colour);
    void fill(int x, int y, int width, int height, Colour colour);

    /// Lays a colour over a pixel, letting what is there show through by the colour's alpha.
    void blend(int x, int y, Colour colour);
    /// Lays a whole picture over this one in the same way.
    void blit(const Image& top, int x, int y);

    Image cropped(int x, int y, int width, int height) const;
    Image scaled(int factor) const;
    Image mirrored() const;
    Image flipped() const;
    Image turnedClockwise() const;

    bool operator==(const Image&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Colour> m_pixels;
};

/// A picture whose every pixel is `colourAt(x, y)`.
template <class ColourAt>
Image generateImage(int width, int height, ColourAt colourAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.set(x, y, colourAt(x, y));
    return image;
}

} // namespace bake
